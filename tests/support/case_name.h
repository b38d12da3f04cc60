// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: names a parameterized test's case after its table row, so
// that a failure names the row ("Cases/CsvCell.quoted_comma", not ".../3").
// INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(kRows), test::CaseName{})
#include <gtest/gtest.h>

#include <string>

namespace wirecalc::test {

struct CaseName {
    template<class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

}  // namespace wirecalc::test
