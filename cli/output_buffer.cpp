// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

#include "platform/standard_streams.h"

namespace wirecalc::cli {

namespace {
constexpr std::size_t kBlockBytes = 1 << 18;
}  // namespace

OutputBuffer::OutputBuffer(int fd, std::string name) : fd_(fd), name_(std::move(name))
{
    held_.reserve(kBlockBytes);
}

void OutputBuffer::Append(std::string_view text)
{
    held_.append(text);
    if (held_.size() >= kBlockBytes)
        Flush();
}

void OutputBuffer::Flush()
{
    // Cleared also when the write fails, so that a later flush does not repeat it.
    try {
        platform::WriteAll(fd_, held_, "cannot write " + name_);
    } catch (...) {
        held_.clear();
        throw;
    }
    held_.clear();
}

}  // namespace wirecalc::cli
