// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

// Starts a child with posix_spawn and waits for it, turning its wait status into one number. The
// three standard streams are opened by file actions that run in the child, so this process's own
// descriptors stay as they are.
extern char** environ;

namespace wirecalc::test {

namespace {

// The pointers lead into the strings' own buffers, so `texts` must outlive the list and stay
// unchanged. The null at the end is how posix_spawn finds where the list stops.
std::vector<char*> PointerList(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool LocaleFollowsEnvironment()
{
    return true;
}

bool ArgumentsCarryAnyBytes()
{
    return true;
}

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry)
        result.emplace_back(*entry);
    return result;
}

int SpawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
    const std::filesystem::path& in, const std::filesystem::path& out, const std::filesystem::path& err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    // Copies, since posix_spawn wants pointers to mutable characters and the parameters are const.
    std::vector<std::string> argumentTexts = argv;
    std::vector<std::string> environmentTexts = environment;
    std::vector<char*> arguments = PointerList(argumentTexts);
    std::vector<char*> envp = PointerList(environmentTexts);

    pid_t child = 0;
    const int spawnError = posix_spawn(&child, argv[0].c_str(), &actions, nullptr, arguments.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + argv[0]);

    int status = 0;
    // A signal handled by this process can interrupt the wait, which then starts over.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("waitpid failed");
    }
    // Exit code 3 gives 3; an end by signal 9 gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace wirecalc::test
