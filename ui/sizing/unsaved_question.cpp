// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/unsaved_question.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wirecalc::ui::sizing {

// Shows a modal box about unsaved edits and turns the button that closed it into an UnsavedAnswer,
// blocking the caller in exec() until then.
UnsavedAnswer AskAboutUnsavedChanges(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("UnsavedQuestion", "wirecalc-sizing"),
        QCoreApplication::translate("UnsavedQuestion", "The schedule has changes that are not saved."),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    box.setInformativeText(QCoreApplication::translate("UnsavedQuestion", "Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    // Closing the box from its title bar also counts as this button.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    // Whatever is neither Save nor Discard ends as Cancel, so edits are given up only on an
    // explicit Discard.
    default:
        return UnsavedAnswer::Cancel;
    }
}

}  // namespace wirecalc::ui::sizing
