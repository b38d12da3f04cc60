// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports how long it took until it mapped its first
// top-level window on the X display, the processor time its threads had
// used by then (less disturbed by other load on the machine than the wall
// clock), and its peak resident memory.
// Usage: map_timer PROGRAM [ARGUMENTS...]
// Prints: <microseconds to map> <processor microseconds to map> <peak resident KiB>
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// After the map, the program gets this long to paint and settle before
// its memory is read; a window is not done starting when it maps.
constexpr auto kSettle = std::chrono::milliseconds(400);

// The time on the processor of every thread of `pid` so far, from the
// scheduler's own nanosecond account.
long long ProcessorMicros(pid_t pid)
{
    long long nanos = 0;
    std::error_code error;
    const auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long running = 0;
        if (schedstat >> running)
            nanos += running;
    }
    return nanos / 1000;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("map_timer: exec");
        _exit(127);
    }
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            break;
    }
    const auto mapped = std::chrono::steady_clock::now();
    const long long processor = ProcessorMicros(child);

    std::this_thread::sleep_for(kSettle);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {}
    XCloseDisplay(display);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count();
    std::printf("%lld %lld %ld\n", static_cast<long long>(micros), processor, usage.ru_maxrss);
    return 0;
}
