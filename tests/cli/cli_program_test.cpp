// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on descriptors the test controls: a read error in the
// middle of a batch still lets every row computed before it out.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

#include "cli/program.h"

namespace wirecalc::cli {
namespace {

class MemoryFile {
public:
    MemoryFile() : fd_(memfd_create("output", 0)) {}
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    int fd() const { return fd_; }
    std::string Contents() const
    {
        std::string text(static_cast<std::size_t>(lseek(fd_, 0, SEEK_END)), '\0');
        EXPECT_EQ(pread(fd_, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
        return text;
    }

private:
    int fd_;
};

// A stream socket whose reader gets `text`, then ECONNRESET: the peer closes
// while data it was sent is still unread.
int InputFailingAfter(std::string_view text)
{
    std::array<int, 2> ends{};
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()), 0);
    EXPECT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    EXPECT_EQ(write(ends[0], "x", 1), 1);
    close(ends[1]);
    return ends[0];
}

TEST(ProgramTest, ReadErrorComesAfterTheRowsComputedBeforeIt)
{
    const int input =
        InputFailingAfter("length,voltage,current,section,entry,material,conductors\n,,,,,,\n100,,,,,,\n");
    MemoryFile out;
    MemoryFile err;
    const std::array<const char*, 1> arguments = {"--batch"};
    const int status = RunProgram(arguments, input, out.fd(), err.fd());
    close(input);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(out.Contents(),
        "length,voltage,current,section,entry,material,conductors,resistance,drop,load_voltage,drop_percent,"
        "power_loss,error\r\n"
        ",,,,,,,35.000,0.350,11.650,2.917,0.003,\r\n"
        "100,,,,,,,\"3,500.000\",35.000,-23.000,291.667,0.350,\r\n");
    EXPECT_EQ(err.Contents(), "wirecalc-cli: cannot read the input: Connection reset by peer\n");
}

}  // namespace
}  // namespace wirecalc::cli
