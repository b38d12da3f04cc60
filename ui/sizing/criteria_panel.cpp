// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/criteria_panel.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/sizing/criteria_panel_accessible.h"
#include "ui/sizing/margin_bar.h"
#include "ui/sizing/verdict_colours.h"

namespace wirecalc::ui::sizing {
namespace {

// The minimum is the floor for minimumSizeHint() and for painting; the preferred width only goes
// into sizeHint().
constexpr int kMinimumBarWidth = 80;
constexpr int kPreferredBarWidth = 160;

// The text laid out once in the font it is painted with.
QStaticText Prepared(const QString& text, const QFont& font)
{
    // The layout belongs to the font given here, so a text must be prepared again when that font
    // changes; measure() does so.
    QStaticText painted(text);
    painted.setTextFormat(Qt::PlainText);
    painted.prepare(QTransform(), font);
    return painted;
}

int Width(const QStaticText& text)
{
    // Rounded up, so that a text 41.2 pixels wide gets a column of 42 and is not elided for a
    // fraction.
    return int(std::ceil(text.size().width()));
}

// Draws the text at the left of the cell, elided when the cell is too narrow.
void DrawCell(QPainter& painter, const QStaticText& text, const QRect& cell)
{
    if (text.text().isEmpty())
        return;
    // The painter must already have the font the text was prepared with, as both the height and
    // the elided text are taken from it.
    const QFontMetrics metrics = painter.fontMetrics();
    const int top = cell.top() + (cell.height() - metrics.height()) / 2;
    if (Width(text) <= cell.width()) {
        // drawStaticText() takes the top left corner and not the baseline, so the centred top can
        // be used as it is.
        painter.drawStaticText(cell.left(), top, text);
        return;
    }
    painter.drawText(QRect(cell.left(), top, cell.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(text.text(), Qt::ElideRight, cell.width()));
}

}  // namespace

// The names fix the number of rows for the panel's lifetime, and each index passed to setRow()
// must be below it.
CriteriaPanel::CriteriaPanel(const QStringList& names, QWidget* parent) : QWidget(parent)
{
    // Its rows, painted, have an accessible item each (criteria_panel_accessible.h).
    static const bool accessibleRows = (QAccessible::installFactory(CriteriaPanelAccessibleFactory), true);
    // The static is initialised once, so the factory is installed once however many panels are
    // made.
    Q_UNUSED(accessibleRows);
    for (const QString& name : names)
        rows_.push_back({QStaticText(name), {}, {}, {}, {}});
    // measure() and paintEvent() use these headers by position, so their order must be that of the
    // columns.
    for (const QString& header : {tr("Criterion"), tr("Figure"), tr("Limit"), tr("Margin"), tr("Verdict")})
        headers_.emplace_back(header);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Criteria"));
    setAccessibleDescription(tr("Each criterion with its figure, its limit and whether it is met"));
    // Comes last as it lays out the names and headers stored above.
    measure();
}

QFont CriteriaPanel::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

// A row equal to the one shown returns at once, with no repaint and no event to a screen reader.
// Otherwise only the texts that differ are laid out again.
void CriteriaPanel::setRow(std::size_t index, const Row& row)
{
    PaintedRow& painted = rows_[index];
    if (painted.shown == row)
        return;
    const auto reset = [](QStaticText& text, const QString& now, const QFont& font) {
        if (text.text() != now)
            text = Prepared(now, font);
    };
    reset(painted.figure, row.figure, font());
    reset(painted.limit, row.limit, font());
    reset(painted.verdict, row.verdict, boldFont());
    // Must be set before widenColumns(), which looks at the stored verdict to decide whether the
    // row counts.
    painted.shown = row;
    widenColumns();
    update();
    // The row is painted and not a widget, so a screen reader has to be told of its new words
    // through the row's own accessible item.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* item = QAccessible::queryAccessibleInterface(this)->child(int(index))) {
            QAccessibleEvent changed(item, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

// A row reads like "Voltage drop, 2.4 %, at most 3 %, met"; empty texts are left out so that no
// stray commas are spoken.
QString CriteriaPanel::rowWords(std::size_t index) const
{
    const PaintedRow& row = rows_[index];
    QStringList words{row.name.text()};
    for (const QString& text : {row.shown.figure, row.shown.limit, row.shown.verdict}) {
        if (!text.isEmpty())
            words << text;
    }
    return words.join(QStringLiteral(", "));
}

QRect CriteriaPanel::rowRect(std::size_t index) const
{
    // The header takes the first line, so with rows 24 high the row of index 2 starts at 72.
    // paintEvent() places its rows the same way.
    return {0, int(index + 1) * rowHeight_, width(), rowHeight_};
}

// Lays out every text again in the current font and derives the columns from them. It runs at
// construction and after a change of font, and is the only place where columns can become
// narrower.
void CriteriaPanel::measure()
{
    const QFont bold = boldFont();
    for (QStaticText& header : headers_)
        header = Prepared(header.text(), bold);
    columns_ = {};
    columns_.gap = fontMetrics().horizontalAdvance(QStringLiteral("MM"));
    columns_.name = Width(headers_[0]);
    columns_.figure = Width(headers_[1]);
    columns_.limit = Width(headers_[2]);
    // The header at index 3 is left out, since the margin's column has the bar's width and not a
    // text's.
    columns_.verdict = Width(headers_[4]);
    // Room is kept for the widest verdict from the start, so the column does not move when a
    // verdict changes.
    for (const QString& verdict : {tr("met"), tr("not met"), tr("not checked")})
        columns_.verdict = std::max(columns_.verdict, Width(Prepared(verdict, bold)));
    for (PaintedRow& row : rows_) {
        row.name = Prepared(row.name.text(), font());
        row.figure = Prepared(row.figure.text(), font());
        row.limit = Prepared(row.limit.text(), font());
        row.verdict = Prepared(row.verdict.text(), bold);
        columns_.name = std::max(columns_.name, Width(row.name));
    }
    rowHeight_ = fontMetrics().height() + 8;
    widenColumns();
    // Called in any case, since widenColumns() reports a new size only when the figure or limit
    // column grew, while the names and the row height may have changed too.
    updateGeometry();
}

// Starts from the present widths and only widens, so columns do not jump back and forth while the
// user types. Its layout is told only when a width has changed.
void CriteriaPanel::widenColumns()
{
    int figure = columns_.figure;
    int limit = columns_.limit;
    for (const PaintedRow& row : rows_) {
        if (!row.shown.met)
            continue;  // an unchecked row's words span the figure, the limit and the bar
        figure = std::max(figure, Width(row.figure));
        limit = std::max(limit, Width(row.limit));
    }
    if (figure == columns_.figure && limit == columns_.limit)
        return;
    columns_.figure = figure;
    columns_.limit = limit;
    updateGeometry();
}

// Five columns have four gaps between them, and the header adds one line to the rows.
QSize CriteriaPanel::sizeHint() const
{
    const Columns& c = columns_;
    return {
        c.name + c.figure + c.limit + kPreferredBarWidth + c.verdict + 4 * c.gap, int(rows_.size() + 1) * rowHeight_};
}

QSize CriteriaPanel::minimumSizeHint() const
{
    const Columns& c = columns_;
    return {c.name + c.figure + c.limit + kMinimumBarWidth + c.verdict + 4 * c.gap, int(rows_.size() + 1) * rowHeight_};
}

void CriteriaPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Columns& c = columns_;
    const int height = rowHeight_;
    // The bar takes what the texts leave: in 600 pixels with 400 for texts and gaps it gets 200.
    // It never gets less than the minimum, even if the verdict then runs past the right edge.
    const int barWidth = std::max(kMinimumBarWidth, width() - (c.name + c.figure + c.limit + c.verdict + 4 * c.gap));
    const int figureAt = c.name + c.gap;
    const int limitAt = figureAt + c.figure + c.gap;
    const int barAt = limitAt + c.limit + c.gap;
    const int verdictAt = std::max(barAt + barWidth + c.gap, width() - c.verdict);
    // An unchecked row's hint may run up to here, over the figure, the limit and the bar.
    const int spanEnd = verdictAt - c.gap;
    const QFont bold = boldFont();

    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    const int headerAt[] = {0, figureAt, limitAt, barAt, verdictAt};
    // Header cells reach to the right edge, so a header wider than its column is not elided there.
    for (std::size_t i = 0; i < headers_.size(); ++i)
        DrawCell(painter, headers_[i], QRect(headerAt[i], 0, width() - headerAt[i], height));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height - 1, width(), height - 1);

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const PaintedRow& row = rows_[i];
        const int top = int(i + 1) * height;
        // The stripe is painted before the row's texts, which it would otherwise cover.
        if (i % 2 == 1)
            painter.fillRect(QRect(0, top, width(), height), palette().color(QPalette::AlternateBase));
        // Set again for each row, because the previous one left the painter with the bold font and
        // its verdict's colour.
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        DrawCell(painter, row.name, QRect(0, top, c.name, height));
        // Without a verdict only the hint and the words of the verdict are painted, in the muted
        // colour, and the rest of the loop, which reads the verdict, is skipped.
        if (!row.shown.met) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            DrawCell(painter, row.limit, QRect(figureAt, top, spanEnd - figureAt, height));
            painter.setFont(bold);
            DrawCell(painter, row.verdict, QRect(verdictAt, top, width() - verdictAt, height));
            continue;
        }
        DrawCell(painter, row.figure, QRect(figureAt, top, c.figure, height));
        DrawCell(painter, row.limit, QRect(limitAt, top, c.limit, height));
        if (row.shown.share) {
            // Four pixels stay free above and below the bar, matching the 8 that measure() adds to
            // the font's height.
            PaintMarginBar(
                painter, QRectF(barAt, top + 4, barWidth, height - 8), *row.shown.share, *row.shown.met, palette());
        }
        painter.setPen(VerdictColour(*row.shown.met));
        painter.setFont(bold);
        DrawCell(painter, row.verdict, QRect(verdictAt, top, width() - verdictAt, height));
    }
}

// The prepared texts and the widths hold for one font only, so a new one needs a full measure().
void CriteriaPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        measure();
    QWidget::changeEvent(event);
}

}  // namespace wirecalc::ui::sizing
