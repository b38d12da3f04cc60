// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing window in Russian, its own texts and those of Qt's dialogs,
// from the translations built into the program; a language it has none for
// keeps the English texts. Each case runs in a program of its own state:
// installed translations stay for the rest of the run, so the English cases
// come first.
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoCommand>
#include <QUndoStack>

#include "ui/sizing/program_translations.h"
#include "ui/sizing/schedule_page.h"
#include "ui/sizing/sizing_window.h"
#include "ui_sizing/window_test_support.h"

using wirecalc::ui::sizing::InstallTranslations;
using wirecalc::ui::sizing::SizingWindow;

namespace {

QStringList MenuTitles(const SizingWindow& window)
{
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles << action->text();
    return titles;
}

QStringList TabTexts(const SizingWindow& window)
{
    const auto* tabs = window.findChild<QTabWidget*>();
    QStringList texts;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

class StandInEdit : public QUndoCommand {
public:
    void undo() override {}
    void redo() override {}
};

// The buttons of the unsaved-changes box, read while it is open, then
// Cancel.
QStringList UnsavedBoxButtons(SizingWindow& window, wirecalc::test::BoxGuard& guard)
{
    window.schedulePage()->undoStack()->push(new StandInEdit);
    QStringList texts;
    guard.expect([&texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (const QMessageBox::StandardButton button : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            texts << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    window.close();
    return texts;
}

}  // namespace

class WindowTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void languageWithoutTranslationStaysEnglish_data();
    void languageWithoutTranslationStaysEnglish();
    void russianLocaleGivesRussianTexts();

private:
    wirecalc::test::BoxGuard guard_;
    QTemporaryDir settings_;
};

void WindowTranslationTest::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(settings_.isValid());
    wirecalc::test::KeepUserFilesIn(settings_.path());
}

void WindowTranslationTest::cleanup()
{
    QVERIFY2(guard_.settled(), "a box was missing, or one opened that the test did not expect");
    guard_.reset();
}

void WindowTranslationTest::languageWithoutTranslationStaysEnglish_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void WindowTranslationTest::languageWithoutTranslationStaysEnglish()
{
    QFETCH(QLocale, locale);
    QVERIFY(!InstallTranslations(*QCoreApplication::instance(), locale));
    SizingWindow window;
    window.show();
    QCOMPARE(MenuTitles(window), QStringList({"&File", "&Edit", "&Help"}));
    QCOMPARE(UnsavedBoxButtons(window, guard_), QStringList({"Save", "Discard", "Cancel"}));
}

void WindowTranslationTest::russianLocaleGivesRussianTexts()
{
    QVERIFY(InstallTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian, QLocale::Russia)));
    SizingWindow window;
    window.show();
    QCOMPARE(MenuTitles(window), QStringList({"&Файл", "&Правка", "&Справка"}));
    QCOMPARE(TabTexts(window), QStringList({"&Цепь", "Кабельный &журнал"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Без имени[*] — wirecalc-sizing"));
    // Qt's own texts, as Qt's Russian translation words them.
    QCOMPARE(UnsavedBoxButtons(window, guard_), QStringList({"Сохранить", "Отклонить", "Отмена"}));
}

QTEST_MAIN(WindowTranslationTest)
#include "window_translation_test.moc"
