// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/spawn.h"

#include <windows.h>

#include <stdexcept>

namespace wirecalc::test {

namespace {

// One argument quoted so that the child's C runtime splits it back out
// unchanged: backslashes double only before a quote.
std::wstring Quoted(const std::wstring& argument)
{
    // An empty argument must go on to be written as "", or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // A run of backslashes is held back until the character after it is known. Before a quote,
        // n of them become 2n + 1, the last one escaping the quote: one backslash and a quote come
        // out as three backslashes and a quote. Before anything else the run is copied as it is.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // A run at the end stands before the closing quote, so it doubles too, or its last backslash
    // would escape that quote.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L'"';
}

std::wstring Wide(const std::string& utf8)
{
    // The conversion call reports failure for a length of zero, so empty text is answered here.
    if (utf8.empty())
        return {};
    // The first call, with no buffer, only measures; the second fills the string. As the length is
    // passed explicitly, no terminator is counted.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(const std::wstring& wide)
{
    if (wide.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// An inheritable handle the child gets as one of its standard streams.
class StreamFile {
public:
    StreamFile(const std::filesystem::path& path, bool write)
    {
        // TRUE makes the handle inheritable, without which the child could not use it as a stream.
        SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ = CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open " + path.string());
    }
    ~StreamFile() { CloseHandle(handle_); }
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;
    HANDLE Handle() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

bool LocaleFollowsEnvironment()
{
    return false;
}

bool ArgumentsCarryAnyBytes()
{
    return false;
}

std::vector<std::string> CurrentEnvironment()
{
    std::vector<std::string> result;
    wchar_t* block = GetEnvironmentStringsW();
    // The block is a row of zero-terminated strings closed by an empty one; the + 1 steps over
    // each terminator.
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
        if (entry[0] != L'=')
            result.push_back(Utf8(entry));  // "=C:=C:\..." are per-drive folders
    }
    FreeEnvironmentStringsW(block);
    return result;
}

int SpawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
    const std::filesystem::path& in, const std::filesystem::path& out, const std::filesystem::path& err)
{
    const StreamFile input(in, false);
    const StreamFile output(out, true);
    const StreamFile error(err, true);

    std::wstring commandLine;
    for (const std::string& argument : argv)
        commandLine += (commandLine.empty() ? L"" : L" ") + Quoted(Wide(argument));
    std::wstring environmentBlock;
    for (const std::string& variable : environment)
        environmentBlock += Wide(variable) + L'\0';
    // One more zero after the last entry's own marks the end of the block.
    environmentBlock += L'\0';

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Handle();
    startup.hStdOutput = output.Handle();
    startup.hStdError = error.Handle();
    PROCESS_INFORMATION process{};
    const std::wstring program = Wide(argv[0]);
    // The command line is passed as a mutable buffer because CreateProcessW may write to it. The
    // TRUE lets the child inherit the three stream handles, and the flag says that the environment
    // block is UTF-16.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
            environmentBlock.data(), nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + argv[0]);
    // The exit code is final only once the process has ended, so the wait comes before reading it.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

}  // namespace wirecalc::test
