// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/window_settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace wirecalc::ui::sizing {
namespace {

// Stores the window's state in QSettings and reads it back under the same keys. NameTheProgram
// must run first, because each QSettings here is default-constructed and finds its store by the
// application's names. Reading and writing both walk the input columns through ColumnKey, so a
// column's text returns to the same index as long as its name is unchanged.
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kTabKey = QStringLiteral("window/tab");
const QString kScheduleKey = QStringLiteral("schedule/file");
// The circuit's texts, each under its column's name as a batch's header
// names it, so that a later version's columns keep the texts they know.
const QString kCircuitGroup = QStringLiteral("circuit");
const QString kNameKey = QStringLiteral("name");
const QString kFromKey = QStringLiteral("from");

// `column` must be below kInputColumnCount, as it is not checked. The length is passed along
// because a string_view need not end in a null.
QString ColumnKey(std::size_t column)
{
    const std::string_view name = schedule::kInputColumnNames[column];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void NameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("wirecalc"));
    QCoreApplication::setApplicationName(QStringLiteral("wirecalc-sizing"));
}

WindowSettings ReadWindowSettings()
{
    QSettings store;
    WindowSettings settings;
    settings.geometry = store.value(kGeometryKey).toByteArray();
    // A missing or non-numeric entry gives 0, the first tab.
    settings.currentTab = store.value(kTabKey, 0).toInt();
    settings.scheduleFile = store.value(kScheduleKey).toString();
    store.beginGroup(kCircuitGroup);
    settings.circuit.name = store.value(kNameKey).toString().toStdString();
    settings.circuit.from = store.value(kFromKey).toString().toStdString();
    for (std::size_t column = 0; column < schedule::kInputColumnCount; ++column)
        settings.circuit.inputs[column] = store.value(ColumnKey(column)).toString().toStdString();
    store.endGroup();
    return settings;
}

void WriteWindowSettings(const WindowSettings& settings)
{
    QSettings store;
    store.setValue(kGeometryKey, settings.geometry);
    store.setValue(kTabKey, settings.currentTab);
    if (settings.scheduleFile.isEmpty())
        store.remove(kScheduleKey);
    else
        store.setValue(kScheduleKey, settings.scheduleFile);
    // Only the texts given: an empty one is the column's start value.
    store.remove(kCircuitGroup);
    // The group is emptied before it is entered, since inside it the same key would mean
    // "circuit/circuit". Without the removal, a name cleared since the last run would come back,
    // as keep skips empty texts.
    store.beginGroup(kCircuitGroup);
    const auto keep = [&store](const QString& key, const std::string& text) {
        if (!text.empty())
            store.setValue(key, QString::fromStdString(text));
    };
    keep(kNameKey, settings.circuit.name);
    keep(kFromKey, settings.circuit.from);
    for (std::size_t column = 0; column < schedule::kInputColumnCount; ++column)
        keep(ColumnKey(column), settings.circuit.inputs[column]);
    store.endGroup();
}

void ForgetScheduleFile()
{
    // The temporary QSettings passes the removal on to the store when it is destroyed at the end
    // of the statement.
    QSettings().remove(kScheduleKey);
}

}  // namespace wirecalc::ui::sizing
