// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_buffer.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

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
    std::size_t done = 0;
    while (done < held_.size()) {
        const ssize_t written = ::write(fd_, held_.data() + done, held_.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            held_.clear();
            throw std::system_error(error, std::generic_category(), "cannot write " + name_);
        }
        done += static_cast<std::size_t>(written);
    }
    held_.clear();
}

}  // namespace wirecalc::cli
