// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A design report written to a file: the HTML as wirecalc-cli writes it, or
// that document rendered into an A4 PDF, a printed page per report page.
#include <QString>
#include <optional>

#include "report/document.h"

namespace wirecalc::ui::sizing {

enum class ReportFormat { Pdf, Html };

// The format a file name asks for by its suffix: .html or .htm is HTML,
// .pdf is PDF; none of them leaves the choice to the caller.
std::optional<ReportFormat> ReportFormatOfName(const QString& path);

// Replaces the file only once the whole report is written: false with the
// reason in `error` ("cannot write the report '/r/x.pdf': Permission
// denied"), and the file as it was.
bool WriteReport(const report::Document& document, const QString& path, ReportFormat format, QString& error);

}  // namespace wirecalc::ui::sizing
