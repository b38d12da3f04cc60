// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_streams.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace wirecalc::platform {

// Linux streams are binary already, and terminals take the locale's UTF-8.
void PrepareStandardStreams()
{}

std::size_t ReadSome(int fd, char* buffer, std::size_t size, std::string_view failure)
{
    for (;;) {
        // May return fewer bytes than asked for, so a short count is not the end of the input;
        // only 0 is.
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), std::string(failure));
    }
}

// Empty text makes no system call.
void WriteAll(int fd, std::string_view text, std::string_view failure)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // The system may take just part of the text; the next pass goes on from the first
        // unwritten byte. An interrupted call wrote nothing, so done stays as it is.
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), std::string(failure));
        }
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace wirecalc::platform
