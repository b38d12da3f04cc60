// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report as a small document of plain texts: pages of sections, each of
// paragraphs and tables. A writer (report/html_writer.h) gives it its form;
// every text here is plain, whatever characters a user's input brings.
#include <string>
#include <variant>
#include <vector>

namespace wirecalc::report {

// How a verdict cell reads beside its words, for a colour or a mark.
enum class Verdict { None, Met, NotMet };

struct Cell {
    std::string text;
    Verdict verdict = Verdict::None;
};

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<Cell>> rows;
};

struct Paragraph {
    std::string text;
};

using Block = std::variant<Paragraph, Table>;

struct Section {
    std::string heading;
    std::vector<Block> blocks;
};

// Each page after the first begins a printed page.
struct Page {
    std::string heading;
    std::vector<Section> sections;
};

struct Document {
    std::string title;
    std::vector<std::string> notes;  // under the title: the program and the date
    std::vector<Page> pages;
};

}  // namespace wirecalc::report
