// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: routes the application's error display into a list instead
// of a modal box, and fails the test when a box of any kind opens anyway.
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace wirecalc::test {

class ModalGuard {
public:
    ModalGuard();
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

    // The texts the error box would have shown, oldest first.
    const QStringList& errors() const { return errors_; }
    void clear() { errors_.clear(); }

    // Forgets the errors and any box seen: a fresh start for the next test.
    void reset()
    {
        errors_.clear();
        unexpectedModal_ = false;
        sawRealBox_ = false;
    }

    // Set when a real modal window opened; the guard closes it.
    bool sawUnexpectedModal() const { return unexpectedModal_; }

    // Lets the next error reach a real message box: `inspect` receives the
    // box while it is open, then the guard presses its OK button and
    // routes errors into the list again.
    void expectRealBox(std::function<void(QWidget* box)> inspect);
    bool sawRealBox() const { return sawRealBox_; }

private:
    void watch();
    void routeErrorsHere();

    QStringList errors_;
    bool unexpectedModal_ = false;
    bool sawRealBox_ = false;
    std::function<void(QWidget*)> inspect_;
    QTimer watchdog_;
};

}  // namespace wirecalc::test
