// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/html_writer.h"

namespace wirecalc::report {
namespace {

// On paper: black on white, tables that do not break inside a row, and a
// new sheet for every page but the first. The words of a verdict say it; the
// colour only repeats them.
constexpr std::string_view kStyle = R"(body { font-family: sans-serif; font-size: 10.5pt; color: #000; background: #fff;
  margin: 2em auto; max-width: 50em; line-height: 1.35; }
h1 { font-size: 16pt; margin: 0 0 0.2em; }
h2 { font-size: 13pt; margin: 0.6em 0 0.3em; border-bottom: 1px solid #000; }
h3 { font-size: 11pt; margin: 1em 0 0.3em; }
p { margin: 0.3em 0; }
.notes p { margin: 0; color: #333; }
table { border-collapse: collapse; margin: 0.3em 0 0.6em; }
th, td { border: 1px solid #777; padding: 0.15em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.met { color: #064; font-weight: bold; }
td.not-met { color: #a00; font-weight: bold; }
section.page + section.page { margin-top: 3em; }
@media print {
  body { margin: 0; max-width: none; font-size: 10pt; }
  section.page + section.page { break-before: page; page-break-before: always; margin-top: 0; }
  tr, h3 { break-inside: avoid; page-break-inside: avoid; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  thead { display: table-header-group; }
}
)";

// kStyle's rules on paper, each on the element it applies to.
constexpr std::string_view kPrintStyle =
    R"(body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; }
h1 { font-size: 16pt; margin: 0 0 0.2em; }
h2 { font-size: 13pt; margin: 0.6em 0 0.3em; }
h3 { font-size: 11pt; margin: 1em 0 0.3em; page-break-after: avoid; }
p { margin: 0.3em 0; }
.notes p { margin: 0; color: #333; }
table { border-collapse: collapse; margin: 0.3em 0 0.6em; font-size: 8pt; }
th, td { border: 1px solid #777; padding: 0.1em 0.3em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.met { color: #064; font-weight: bold; }
td.not-met { color: #a00; font-weight: bold; }
)";

// Chooses both the style sheet and the way a page break is asked for in WriteDocument: by a rule
// of the sheet, or by a style on the heading itself.
enum class Medium { ScreenAndPrint, PrintOnly };

// Texts of the document go through here, so that "R < 1" in a cell cannot open a tag. Markup is
// added to html directly, since its own brackets would come out escaped here.
void Append(std::string& html, std::string_view text)
{
    html += EscapeHtml(text);
}

// The tag is written unescaped and again in the closing tag, so it must be a bare element name.
// One with attributes would repeat them after the slash, which is why the styled h2 in
// WriteDocument is written by hand.
void Element(std::string& html, std::string_view tag, std::string_view text)
{
    html += '<';
    html += tag;
    html += '>';
    Append(html, text);
    html += "</";
    html += tag;
    html += ">\n";
}

// Rows are written with the cells they have: a short one is not filled up to the width of the
// header. A table without rows still gets its empty tbody.
void WriteTable(std::string& html, const Table& table)
{
    html += "<table>\n";
    // An empty header writes no thead at all. Where there is one, kStyle's table-header-group lets
    // a browser repeat it on each sheet that a long table runs over.
    if (!table.header.empty()) {
        html += "<thead><tr>";
        for (const std::string& heading : table.header) {
            html += "<th>";
            Append(html, heading);
            html += "</th>";
        }
        html += "</tr></thead>\n";
    }
    html += "<tbody>\n";
    for (const std::vector<Cell>& row : table.rows) {
        html += "<tr>";
        for (const Cell& cell : row) {
            // The verdict only picks the class that both style sheets colour; the cell's text is
            // written the same way in all three cases.
            if (cell.verdict == Verdict::Met) {
                html += "<td class=\"met\">";
            } else if (cell.verdict == Verdict::NotMet) {
                html += "<td class=\"not-met\">";
            } else {
                html += "<td>";
            }
            Append(html, cell.text);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
}

void WriteSection(std::string& html, const Section& section)
{
    Element(html, "h3", section.heading);
    for (const Block& block : section.blocks) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            Element(html, "p", paragraph->text);
        } else {
            // A block that is not a Paragraph has to be a Table, as std::get throws
            // std::bad_variant_access on anything else. A new kind of block needs its own branch
            // before this one.
            WriteTable(html, std::get<Table>(block));
        }
    }
}

}  // namespace

// One pass over the source, so the & of a reference just written is not escaped again. Calling it
// twice does escape twice: "<" becomes "&lt;" and then "&amp;lt;". The bytes of a multi-byte UTF-8
// character match none of the cases and pass unchanged.
std::string EscapeHtml(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

namespace {

// Bytes are copied without conversion under a utf-8 charset declaration, so the document's texts
// must already be UTF-8.
std::string WriteDocument(const Document& document, Medium medium)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    Element(html, "title", document.title);
    html += "<style>\n";
    // Added without escaping, since HTML does not decode character references inside a style
    // element.
    html += medium == Medium::PrintOnly ? kPrintStyle : kStyle;
    html += "</style>\n</head>\n<body>\n<header>\n";
    Element(html, "h1", document.title);
    html += "<div class=\"notes\">\n";
    for (const std::string& note : document.notes)
        Element(html, "p", note);
    html += "</div>\n</header>\n";
    for (const Page& page : document.pages) {
        html += "<section class=\"page\">\n";
        // Compares addresses, not contents, so a later page equal to the first still gets its
        // break. The loop must keep taking pages by reference: the address of a copy would never
        // match, and the first page would ask for a new sheet too.
        if (medium == Medium::PrintOnly && &page != &document.pages.front()) {
            html += "<h2 style=\"page-break-before: always\">";
            Append(html, page.heading);
            html += "</h2>\n";
        } else {
            Element(html, "h2", page.heading);
        }
        for (const Section& section : page.sections)
            WriteSection(html, section);
        html += "</section>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace

// Here the breaks come from kStyle's rule for a section.page that follows another, so the class
// names written above must stay in step with the selectors of the sheets.
std::string WriteHtml(const Document& document)
{
    return WriteDocument(document, Medium::ScreenAndPrint);
}

std::string WritePrintHtml(const Document& document)
{
    return WriteDocument(document, Medium::PrintOnly);
}

}  // namespace wirecalc::report
