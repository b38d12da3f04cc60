// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdlib.h>

#include "support/scoped_environment.h"

namespace wirecalc::test {

// Overwrites an existing value; null removes the variable, while an empty string leaves it set but
// empty.
void SetEnvironmentVariable(const std::string& name, const char* value)
{
    if (value)
        setenv(name.c_str(), value, 1);
    else
        unsetenv(name.c_str());
}

}  // namespace wirecalc::test
