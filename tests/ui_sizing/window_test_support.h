// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test support for the sizing window's frame: the settings and the home in
// a folder of the test's own, and answers for Qt's file dialog.
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <functional>

#include "ui_sizing/box_guard.h"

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
