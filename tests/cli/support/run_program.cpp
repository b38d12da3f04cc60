// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_program.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "support/spawn.h"

namespace wirecalc::test {

namespace {

namespace fs = std::filesystem;

// Feeds a child process through files: the input text is written into a fresh folder, the child's
// standard streams are pointed at files, and what it wrote is read back once it has ended.
// RunProgram sets that order, ChildEnvironment works out the variables to pass and SpawnAndWait
// does the platform's part. The folder object lives for the whole call, so its files go only after
// their contents were copied into strings.
std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Keeps the inherited entries whose name no override has, then appends the overrides. With
// "LANG=C" inherited and "LANG=de_DE" given, the names up to "=" match, so the child sees the
// second alone.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    for (const std::string& entry : CurrentEnvironment()) {
        const std::string_view variable = entry;
        const std::string_view name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const std::string& override : overrides) {
            if (std::string_view(override).substr(0, override.find('=')) == name)
                replaced = true;
        }
        if (!replaced)
            result.emplace_back(variable);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// A fresh folder for one run's files, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device seed;
        std::mt19937_64 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = fs::temp_directory_path() / ("wirecalc-cli-test-" + std::to_string(random()));
            // A false result means the name is already taken, so another random name is tried.
            if (fs::create_directory(path_))
                return;
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

ProgramRun RunProgram(const std::string& program, const ProgramInput& input)
{
    const TemporaryFolder folder;
    const fs::path inPath = folder.Path() / "in";
    const fs::path outPath = input.stdoutPath.empty() ? folder.Path() / "out" : fs::path(input.stdoutPath);
    const fs::path errPath = folder.Path() / "err";
    // The stream is a temporary: it is flushed and closed at the semicolon, before the child opens
    // the file.
    std::ofstream(inPath, std::ios::binary) << input.stdinText;

    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), input.arguments.begin(), input.arguments.end());
    ProgramRun run;
    run.exitStatus = SpawnAndWait(argv, ChildEnvironment(input.environment), inPath, outPath, errPath);
    if (input.stdoutPath.empty())
        run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    return run;
}

}  // namespace wirecalc::test
