// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report document as one self-contained HTML file in UTF-8: its own style
// sheet, for the screen and for print, each page after the first on a new
// printed page, and every text escaped.
#include <string>
#include <string_view>

#include "report/document.h"

namespace wirecalc::report {

// The text with &, <, >, " and ' written as character references, so that
// it reads as text in an element or in a quoted attribute.
// Example: EscapeHtml("a<b & \"c\"") == "a&lt;b &amp; &quot;c&quot;".
std::string EscapeHtml(std::string_view text);

std::string WriteHtml(const Document& document);

// The same document for a renderer of paged output that reads neither media
// rules nor selectors of neighbours (Qt's rich text into a PDF): the print
// style alone, and each page's heading after the first asking for a new
// sheet itself.
std::string WritePrintHtml(const Document& document);

}  // namespace wirecalc::report
