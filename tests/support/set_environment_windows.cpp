// SPDX-License-Identifier: GPL-3.0-or-later
#include <stdlib.h>

#include "support/scoped_environment.h"

namespace wirecalc::test {

// An empty value removes the variable from the C runtime's environment.
void SetEnvironmentVariable(const std::string& name, const char* value)
{
    _putenv_s(name.c_str(), value ? value : "");
}

}  // namespace wirecalc::test
