// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support: routes the application's error display into a list instead
// of a modal box, and fails the test when a box of any kind opens anyway.
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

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

    // The errors the running test must have reported by its end, oldest
    // first: none unless it says which.
    void expectErrors(QStringList texts) { expectedErrors_ = std::move(texts); }
    const QStringList& expectedErrors() const { return expectedErrors_; }

    // Forgets the errors, the expected ones and any box seen: a fresh start
    // for the next test.
    void reset()
    {
        errors_.clear();
        expectedErrors_.clear();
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
    QStringList expectedErrors_;
    bool unexpectedModal_ = false;
    bool sawRealBox_ = false;
    std::function<void(QWidget*)> inspect_;
    QTimer watchdog_;
};

}  // namespace wirecalc::test
