// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/schedule_page.h"

#include <QUndoStack>

namespace wirecalc::ui::sizing {

SchedulePage::SchedulePage(QWidget* parent) : QWidget(parent), undoStack_(new QUndoStack(this))
{}

std::vector<schedule::CircuitRow> SchedulePage::rows() const
{
    return {};
}

void SchedulePage::clear()
{
    undoStack_->clear();
}

bool SchedulePage::openFile(const QString&, QString& error)
{
    error = tr("schedules cannot be opened yet");
    return false;
}

bool SchedulePage::saveFile(const QString&, QString& error)
{
    error = tr("schedules cannot be saved yet");
    return false;
}

}  // namespace wirecalc::ui::sizing
