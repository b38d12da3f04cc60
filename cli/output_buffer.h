// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Output to a file descriptor in large blocks, so that a batch of a million
// rows makes a few hundred writes instead of millions.
#include <string>
#include <string_view>

namespace wirecalc::cli {

class OutputBuffer {
public:
    // name says what the output is in the error of a failed write ("the output").
    OutputBuffer(int fd, std::string name);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Append(std::string_view text);
    // Writes everything held. Throws std::system_error when the write fails:
    // "cannot write the output: No space left on device".
    void Flush();

private:
    int fd_;
    std::string name_;
    std::string held_;
};

}  // namespace wirecalc::cli
