// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizing window's tests' guard against boxes: every modal window that
// opens is handed to the answer the test gave for it, in order; one the test
// did not expect, and any dialog shown without a modal loop, is closed and
// counted. The window says what went wrong in its fields, cells and status
// bar; the question about unsaved edits is its only box. A test ends with
// QVERIFY(guard.settled()).
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace wirecalc::test {

class BoxGuard {
public:
    BoxGuard()
    {
        watchdog_.setInterval(20);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] { look(); });
        watchdog_.start();
    }

    // The next modal window goes to `answer`, which closes it (a button's
    // click, accept() or reject()).
    void expect(std::function<void(QWidget* modal)> answer) { answers_.push_back(std::move(answer)); }

    // Every expected window came and no other did (looking once more now).
    bool settled()
    {
        look();
        return answers_.empty() && unexpected_ == 0;
    }
    int unexpected() const { return unexpected_; }

    void reset()
    {
        answers_.clear();
        unexpected_ = 0;
    }

    // settled(), and the guard ready for the next test case.
    bool takeSettled()
    {
        const bool wasSettled = settled();
        reset();
        return wasSettled;
    }

private:
    void look()
    {
        // A box or dialog shown without a modal loop of its own is never
        // the test's to answer.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !window->isModal() && qobject_cast<QDialog*>(window)) {
                ++unexpected_;
                window->close();
            }
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_)
            return;
        answered_ = modal;
        if (answers_.empty()) {
            ++unexpected_;
            modal->close();
            return;
        }
        const std::function<void(QWidget*)> answer = std::move(answers_.front());
        answers_.pop_front();
        answer(modal);
    }

    std::deque<std::function<void(QWidget*)>> answers_;
    int unexpected_ = 0;
    QPointer<QWidget> answered_;  // a window answered but not yet gone
    QTimer watchdog_;
};

}  // namespace wirecalc::test
