// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scoped_environment.h"

#include <cstdlib>
#include <utility>

namespace wirecalc::test {

// Copies the variable's value on construction and writes it back on destruction, or removes the
// variable if it was unset. The copy is needed because a later change may invalidate getenv()'s
// pointer.
ScopedEnvironment::ScopedEnvironment(std::string name) : name_(std::move(name))
{
    if (const char* saved = std::getenv(name_.c_str()))
        saved_ = saved;
}

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value) : ScopedEnvironment(std::move(name))
{
    set(value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    SetEnvironmentVariable(name_, saved_ ? saved_->c_str() : nullptr);
}

void ScopedEnvironment::set(const char* value)
{
    SetEnvironmentVariable(name_, value);
}

}  // namespace wirecalc::test
