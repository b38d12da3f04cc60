// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One circuit of a schedule as the user typed it: its own references and the
// texts of its input columns, owned, so that a table or a form can keep it.
#include <array>
#include <string>

#include "schedule/line_calculation.h"

namespace wirecalc::schedule {

struct CircuitRow {
    std::string name;  // the user's own reference ("DB1/3 kitchen ring")
    std::string from;  // what it is fed from ("DB1")
    std::array<std::string, kInputColumnCount> inputs;
    // Why the row's line of the file it came from is not valid CSV or has
    // too few or too many cells, as the batch says it ("line 4: expected 5
    // cells, found 6"); empty otherwise. Kept until the row is edited.
    std::string fault;

    std::string& operator[](InputColumn column) { return inputs[static_cast<std::size_t>(column)]; }
    const std::string& operator[](InputColumn column) const { return inputs[static_cast<std::size_t>(column)]; }

    // Views of the inputs, valid while the row lives unchanged.
    LineTexts Texts() const
    {
        LineTexts texts{};
        for (std::size_t i = 0; i < kInputColumnCount; ++i)
            texts[i] = inputs[i];
        return texts;
    }

    bool operator==(const CircuitRow&) const = default;
};

}  // namespace wirecalc::schedule
