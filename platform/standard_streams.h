// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line tool's standard streams carry its bytes unchanged.

namespace wirecalc::platform {

// Makes standard input, output and error binary (no line-end or end-of-file
// translation) and a console show the UTF-8 the program writes.
void PrepareStandardStreams();

}  // namespace wirecalc::platform
