// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: an environment variable set (or removed) for one scope and
// restored at its end, also when a failed assertion ends the test early.
#include <optional>
#include <string>

namespace wirecalc::test {

class ScopedEnvironment {
public:
    // Only keeps the variable's value, to restore it after set().
    explicit ScopedEnvironment(std::string name);
    // `value` nullptr: the variable is removed for the scope.
    ScopedEnvironment(std::string name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // Changes the variable again within the scope; nullptr removes it.
    void set(const char* value);

private:
    std::string name_;
    std::optional<std::string> saved_;
};

// The platform's own way to change the process environment.
void SetEnvironmentVariable(const std::string& name, const char* value);

}  // namespace wirecalc::test
