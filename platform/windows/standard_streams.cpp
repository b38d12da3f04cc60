// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <initializer_list>

namespace wirecalc::platform {

void PrepareStandardStreams()
{
    for (int stream : {0, 1, 2})
        _setmode(stream, _O_BINARY);
    // Only a console has a code page; redirected output stays bytes.
    SetConsoleOutputCP(CP_UTF8);
}

}  // namespace wirecalc::platform
