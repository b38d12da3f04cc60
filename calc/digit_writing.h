// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Digits written backwards into a text's room, for the number writers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wirecalc::digits {

// "00" .. "99": two digits a division.
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes n's digits (none for 0) so that they end at `end`.
inline void PutDigitsBefore(char* end, std::uint64_t n)
{
    while (n >= 100) {
        end -= 2;
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
        n /= 100;
    }
    if (n >= 10) {
        end[-2] = kDigitPairs[2 * n];
        end[-1] = kDigitPairs[2 * n + 1];
    } else if (n > 0) {
        end[-1] = static_cast<char>('0' + n);
    }
}

// n's last digit, which it then drops.
inline char TakeLastDigit(std::uint64_t& n)
{
    const auto digit = static_cast<char>('0' + n % 10);
    n /= 10;
    return digit;
}

// Writes the three digits of `group` (below 1000) so that they end at `end`.
inline void PutGroupBefore(char* end, std::uint64_t group)
{
    const auto pair = static_cast<std::size_t>(group % 100) * 2;
    end[-3] = static_cast<char>('0' + group / 100);
    end[-2] = kDigitPairs[pair];
    end[-1] = kDigitPairs[pair + 1];
}

// Writes `part` so that it ends at `end`; returns where it starts.
inline char* PutBefore(char* end, std::string_view part)
{
    if (part.size() == 1) {
        *--end = part[0];
        return end;
    }
    end -= part.size();
    for (std::size_t i = 0; i < part.size(); ++i)
        end[i] = part[i];
    return end;
}

// Writes the digits of n, whose last digit lies at `place` (0 or more), into
// the whole part that ends at `wholeEnd`, leaving room for separators of
// `separatorSize` bytes between groups of three.
inline void PutWholeDigits(char* wholeEnd, int place, std::uint64_t n, std::size_t separatorSize)
{
    // Where n's last digit lies inside a group, digit by digit up to the
    // group's end; then three digits at a time.
    char* out = wholeEnd - place - static_cast<std::ptrdiff_t>(static_cast<std::size_t>(place / 3) * separatorSize);
    while (place % 3 != 0 && n != 0) {
        *--out = TakeLastDigit(n);
        if (++place % 3 == 0)
            out -= separatorSize;
    }
    for (; n >= 1000; n /= 1000) {
        out -= 3;
        PutGroupBefore(out + 3, n % 1000);
        out -= separatorSize;
    }
    PutDigitsBefore(out, n);
}

}  // namespace wirecalc::digits
