#pragma once
// Test support: routes the application's error display into a list instead
// of a modal box, and fails the test when a box of any kind opens anyway.
#include <QStringList>
#include <QTimer>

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

    // Set when a real modal window opened; the guard closes it.
    bool sawUnexpectedModal() const { return unexpectedModal_; }

private:
    QStringList errors_;
    bool unexpectedModal_ = false;
    QTimer watchdog_;
};

}  // namespace wirecalc::test
