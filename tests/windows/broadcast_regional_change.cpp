// SPDX-License-Identifier: GPL-3.0-or-later
// Tells every top-level window that the user changed the regional settings,
// as Windows' regional settings dialog does once it has written them.
#include <windows.h>

int main()
{
    DWORD_PTR result = 0;
    const LRESULT sent = SendMessageTimeoutW(
        HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000, &result);
    return sent ? 0 : 1;
}
