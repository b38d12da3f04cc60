// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of a schedule's rows by one column: numbers by their value,
// before other texts, which go by the user's collation; empty cells last
// either way; rows of equal cells keep their order.
#include <QString>
#include <Qt>

#include <string_view>
#include <vector>

#include "calc/locale_separators.h"

namespace wirecalc::ui::sizing {

struct SortKey {
    bool empty = true;
    bool isNumber = false;
    double number = 0.0;
    QString text;
};

// An input cell as the batch reads it: "," or "." as the decimal point.
SortKey InputSortKey(std::string_view text);
// A result cell as written with `separators`.
SortKey ResultSortKey(std::string_view text, const LocaleSeparators& separators);
// Any other text.
SortKey TextSortKey(std::string_view text);

// The rows' old indices in their new order. Example: keys "10", "", "2,5",
// "abc" ascending give {2, 0, 3, 1}.
std::vector<int> SortedOrder(const std::vector<SortKey>& keys, Qt::SortOrder order);

}  // namespace wirecalc::ui::sizing
