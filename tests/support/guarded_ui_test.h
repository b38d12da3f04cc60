// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: the base of a Qt Test class for the window and its controls.
// Errors go into guard_'s list instead of a modal box; after each test
// function no box of any kind may have opened, and the errors reported are
// exactly those the function expects (guard_.expectErrors; none unless it
// says so). A class with its own init() or cleanup() calls these from it.
#include <QObject>

#include "support/modal_guard.h"

namespace wirecalc::test {

class GuardedUiTest : public QObject {
    Q_OBJECT
protected:
    ModalGuard guard_;

protected slots:
    void init();
    void cleanup();
};

}  // namespace wirecalc::test
