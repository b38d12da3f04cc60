// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support for the sizing window's tests: the settings and the home in
// a folder of the test's own; and a guard to which every modal window that
// opens is handed: to the answer the test gave for it, in order, or, when
// the test expected none, closed and counted. A test ends with
// QVERIFY(guard.settled()).
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace wirecalc::test {

// The program's settings and Qt's own (its file dialog's last folder) in
// `folder`, never the user's, as files in the INI format on every platform;
// and `folder` the home where a file dialog starts.
inline void KeepUserFilesIn(const QString& folder)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
    qputenv("HOME", folder.toLocal8Bit());
}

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

    // Every expected window came and no other did.
    bool settled() const { return answers_.empty() && unexpected_ == 0; }
    int unexpected() const { return unexpected_; }

    void reset()
    {
        answers_.clear();
        unexpected_ = 0;
    }

private:
    void look()
    {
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

// An answer for a file dialog of Qt's own (Qt::AA_DontUseNativeDialogs):
// `path` chosen with the name filter `filter` (or the dialog's own).
inline std::function<void(QWidget*)> ChooseFile(QString path, QString filter = {})
{
    return [path = std::move(path), filter = std::move(filter)](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            QFAIL("a file dialog was expected");
        }
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        // The name typed, as a user types it: selectFile() leaves a name
        // field that has the focus as it is.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            modal->close();
            QFAIL("the file dialog has no name field");
        }
        name->setText(file.fileName());
        static_cast<QDialog*>(dialog)->accept();
    };
}

}  // namespace wirecalc::test
