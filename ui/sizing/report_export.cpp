// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/report_export.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include "report/html_writer.h"

namespace wirecalc::ui::sizing {
namespace {

// Margins of an A4 sheet that any office printer prints within.
constexpr QMarginsF kPageMarginsMm{15, 15, 15, 15};

QByteArray PdfOf(const report::Document& document)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(kPageMarginsMm, QPageLayout::Millimeter);
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(QStringLiteral("wirecalc-sizing " WIRECALC_VERSION));

    // Laid out on the writer's own page, within its margins: a document
    // without a page size of its own would print in a narrower column of
    // Qt's own margins.
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&writer);
    text.setDocumentMargin(0);
    text.setHtml(QString::fromStdString(report::WritePrintHtml(document)));
    text.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
    text.print(&writer);
    return pdf;
}

}  // namespace

std::optional<ReportFormat> ReportFormatOfName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return ReportFormat::Pdf;
    if (suffix == u"html" || suffix == u"htm")
        return ReportFormat::Html;
    return std::nullopt;
}

bool WriteReport(const report::Document& document, const QString& path, ReportFormat format, QString& error)
{
    const QByteArray content =
        format == ReportFormat::Pdf ? PdfOf(document) : QByteArray::fromStdString(report::WriteHtml(document));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit())
        return true;
    error = QCoreApplication::translate("ReportExport", "cannot write the report '%1': %2")
                .arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

}  // namespace wirecalc::ui::sizing
