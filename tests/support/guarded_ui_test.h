// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: the base of a Qt Test class for the window and its controls.
// Errors go into guard_'s list instead of a modal box; after each test no box
// of any kind may have opened and, unless the class expects errors, none was
// reported. A class with its own init() or cleanup() calls these from it.
#include <QObject>

#include "support/modal_guard.h"

namespace wirecalc::test {

enum class ReportedErrors { MustBeNone, MayOccur };

class GuardedUiTest : public QObject {
    Q_OBJECT
protected:
    explicit GuardedUiTest(ReportedErrors errors = ReportedErrors::MustBeNone) : errors_(errors) {}

    ModalGuard guard_;

protected slots:
    void init();
    void cleanup();

private:
    ReportedErrors errors_;
};

}  // namespace wirecalc::test
