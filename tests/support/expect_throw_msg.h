// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: EXPECT_THROW_MSG(statement, exception, message) passes when
// `statement` throws `exception` (or one derived from it) whose what() is
// exactly `message`; it fails when nothing is thrown or the text differs.
// Another exception escapes to the test, which fails with its text.
#include <gtest/gtest.h>

#define EXPECT_THROW_MSG(statement, exception, message)                                                                \
    do {                                                                                                               \
        try {                                                                                                          \
            statement;                                                                                                 \
            ADD_FAILURE() << "Expected: " #statement " throws " #exception "\n  Actual: it throws nothing";            \
        } catch (const exception& thrown) {                                                                            \
            EXPECT_STREQ(thrown.what(), message) << "the text of " #exception " from " #statement;                     \
        }                                                                                                              \
    } while (false)
