// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the circuit tab's tests share: the guard against boxes, and typing
// and choosing in the form as a user does.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "schedule/circuit_row.h"
#include "ui/sizing/circuit_form.h"
#include "ui/sizing/circuit_page.h"
#include "ui_sizing/box_guard.h"

namespace wirecalc::test {

using Column = schedule::InputColumn;

// A row from the tool's column names and texts.
inline schedule::CircuitRow RowOf(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    schedule::CircuitRow row;
    for (const auto& [name, text] : cells) {
        for (std::size_t i = 0; i < schedule::kInputColumnCount; ++i) {
            if (schedule::kInputColumnNames[i] == name)
                row.inputs[i] = text;
        }
    }
    return row;
}

// Replaces the field's text by typing it, key by key.
inline void Type(ui::sizing::CircuitPage& page, Column column, const QString& text)
{
    QWidget* editor = page.form()->editorOf(column);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        line = combo->lineEdit();
    QVERIFY(line);
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// Chooses the item that reads `text` in a combo box, as a click on it would.
inline void Choose(QComboBox* combo, const QString& text)
{
    QVERIFY(combo);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace wirecalc::test
