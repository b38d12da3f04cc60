// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <initializer_list>
#include <string>
#include <system_error>

namespace wirecalc::platform {

namespace {
// _read and _write count in int.
constexpr std::size_t kMostBytes = INT_MAX;
}  // namespace

// Belongs before the first read or write: bytes that pass while a stream is in text mode are
// already translated.
void PrepareStandardStreams()
{
    for (int stream : {kStandardInput, kStandardOutput, kStandardError})
        _setmode(stream, _O_BINARY);
    // Only a console has a code page; redirected output stays bytes.
    SetConsoleOutputCP(CP_UTF8);
}

std::size_t ReadSome(int fd, char* buffer, std::size_t size, std::string_view failure)
{
    for (;;) {
        // A request above INT_MAX is cut down to it, so the count fits the int returned. The
        // caller just sees a short read, as it may at other times.
        const int n = _read(fd, buffer, static_cast<unsigned int>(std::min(size, kMostBytes)));
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), std::string(failure));
    }
}

void WriteAll(int fd, std::string_view text, std::string_view failure)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // Text longer than INT_MAX goes out in several calls, and a partial write is continued
        // from its first unwritten byte. An interrupted call leaves done unchanged, so the same
        // piece is tried again.
        const int written =
            _write(fd, text.data() + done, static_cast<unsigned int>(std::min(text.size() - done, kMostBytes)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), std::string(failure));
        }
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace wirecalc::platform
