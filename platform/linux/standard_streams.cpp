// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/standard_streams.h"

namespace wirecalc::platform {

// Linux streams are binary already, and terminals take the locale's UTF-8.
void PrepareStandardStreams()
{}

}  // namespace wirecalc::platform
