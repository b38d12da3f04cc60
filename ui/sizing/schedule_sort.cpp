// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_sort.h"

#include <QCollator>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace wirecalc::ui::sizing {
namespace {

// Takes off spaces alone, not tabs or other blanks. The result points into `text` and is valid
// only as long as that is.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `shown` decides whether the cell is empty and gives the text; `plain` is tried as a number with
// "." as its point, whatever the locale. It has to be used up whole: "10 m" stops at the space and
// stays text.
SortKey KeyOf(std::string_view shown, const std::string& plain)
{
    SortKey key;
    if (Trimmed(shown).empty())
        return key;
    key.empty = false;
    double value = 0.0;
    const char* const end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (!plain.empty() && error == std::errc() && stop == end) {
        key.isNumber = true;
        key.number = value;
    } else {
        key.text = QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
    }
    return key;
}

}  // namespace

// "2,5" becomes 2.5, while "1,234.5" becomes "1.234.5", which stops at the second point and is
// sorted as text.
SortKey InputSortKey(std::string_view text)
{
    std::string plain(Trimmed(text));
    std::replace(plain.begin(), plain.end(), ',', '.');
    return KeyOf(text, plain);
}

SortKey ResultSortKey(std::string_view text, const LocaleSeparators& separators)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        // An empty separator has to be passed over: every text starts with it, and i would then
        // never advance. With "." for thousands and "," as the point, "1.234,5" gives "1234.5".
        if (!separators.thousands.empty() && rest.starts_with(separators.thousands)) {
            i += separators.thousands.size();
        } else if (!separators.decimal.empty() && rest.starts_with(separators.decimal)) {
            plain += '.';
            i += separators.decimal.size();
        } else {
            plain += text[i++];
        }
    }
    return KeyOf(text, plain);
}

SortKey TextSortKey(std::string_view text)
{
    // An empty `plain` keeps even "10" a text.
    return KeyOf(text, {});
}

std::vector<int> SortedOrder(const std::vector<SortKey>& keys, Qt::SortOrder order)
{
    QCollator collator;
    // Digits within texts compare by value, so "C2" goes before "C10".
    collator.setNumericMode(true);
    // Negative when a goes before b ascending; empty cells are left out.
    auto compare = [&](const SortKey& a, const SortKey& b) -> int {
        if (a.isNumber != b.isNumber)
            return a.isNumber ? -1 : 1;
        if (a.isNumber)
            return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
        return collator.compare(a.text, b.text);
    };
    std::vector<int> indices(keys.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::stable_sort(indices.begin(), indices.end(), [&](int left, int right) {
        const SortKey& a = keys[static_cast<std::size_t>(left)];
        const SortKey& b = keys[static_cast<std::size_t>(right)];
        // Decided before the direction is looked at, which keeps empty cells last both ways.
        if (a.empty || b.empty)
            return !a.empty && b.empty;
        const int sign = compare(a, b);
        // Turning the sign, not the finished list, lets equal rows keep their order when
        // descending too.
        return order == Qt::AscendingOrder ? sign < 0 : sign > 0;
    });
    return indices;
}

}  // namespace wirecalc::ui::sizing
