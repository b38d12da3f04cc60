// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line tool's standard streams: they carry its bytes unchanged,
// and are read and written through the system's own calls, unbuffered.
#include <cstddef>
#include <string_view>

namespace wirecalc::platform {

inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Makes standard input, output and error binary (no line-end or end-of-file
// translation) and a console show the UTF-8 the program writes.
void PrepareStandardStreams();

// Reads at most size bytes of fd into buffer, again when a signal interrupts
// the read; returns the count, 0 at the end of the input. Throws
// std::system_error with `failure` as its text: "cannot read the input: ...".
std::size_t ReadSome(int fd, char* buffer, std::size_t size, std::string_view failure);

// Writes all of text to fd, or throws std::system_error as ReadSome does.
void WriteAll(int fd, std::string_view text, std::string_view failure);

}  // namespace wirecalc::platform
