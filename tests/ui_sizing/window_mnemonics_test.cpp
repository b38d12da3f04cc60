// SPDX-License-Identifier: GPL-3.0-or-later
// The window's mnemonics, in English and in Russian: on each tab, the
// letters of the menus, the tabs and the page's own labelled controls that
// a user can reach at that moment (shown and enabled or not: a disabled
// field's letter still shadows another's) are all different, so that Alt
// and a letter goes to one place. Each language runs in a program of its
// own (a translation once installed stays for the run).
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "ui/sizing/program_translations.h"
#include "ui/sizing/sizing_window.h"
#include "ui_sizing/window_test_support.h"

using wirecalc::ui::sizing::InstallTranslations;
using wirecalc::ui::sizing::SizingWindow;

namespace {

// The letter after the single '&' of a text ("&&" is a literal '&'), upper
// case; empty without one.
QString MnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toUpper();
    }
    return {};
}

// Every mnemonic a user can press on the tab shown, with what it belongs to.
std::multimap<QString, QString> Mnemonics(SizingWindow& window)
{
    std::multimap<QString, QString> found;
    auto add = [&found](const QString& text, const QString& owner) {
        const QString letter = MnemonicOf(text);
        if (!letter.isEmpty())
            found.emplace(letter, owner + " '" + text + "'");
    };
    for (const QAction* menu : window.menuBar()->actions())
        add(menu->text(), "menu");
    const auto* tabs = window.findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i)
        add(tabs->tabText(i), "tab");
    QWidget* page = tabs->currentWidget();
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(page))
            add(label->text(), "label");
    for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(page))
            add(button->text(), "button");
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->isVisibleTo(page))
            add(box->title(), "group");
    return found;
}

QString Clashes(const std::multimap<QString, QString>& mnemonics)
{
    QString clashes;
    for (auto it = mnemonics.begin(); it != mnemonics.end();) {
        const auto [first, last] = mnemonics.equal_range(it->first);
        if (std::distance(first, last) > 1) {
            clashes += QStringLiteral("Alt+%1:").arg(it->first);
            for (auto same = first; same != last; ++same)
                clashes += QLatin1Char(' ') + same->second;
            clashes += QLatin1Char('\n');
        }
        it = last;
    }
    return clashes;
}

}  // namespace

class WindowMnemonicsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        wirecalc::test::KeepUserFilesIn(folder_.path());
        InstallTranslations(*qApp, QLocale(qEnvironmentVariable("WIRECALC_TEST_LANGUAGE", "en")));
    }

    void eachTabHasOnePlaceALetter()
    {
        wirecalc::test::BoxGuard guard;
        SizingWindow window;
        window.show();
        auto* tabs = window.findChild<QTabWidget*>();
        QVERIFY(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const std::multimap<QString, QString> mnemonics = Mnemonics(window);
            QVERIFY2(mnemonics.size() > 3, qPrintable(tabs->tabText(i)));  // the menus and tabs at least
            const QString clashes = Clashes(mnemonics);
            QVERIFY2(
                clashes.isEmpty(), qPrintable(QStringLiteral("on the tab %1:\n%2").arg(tabs->tabText(i), clashes)));
        }
        QVERIFY(guard.settled());
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(WindowMnemonicsTest)
#include "window_mnemonics_test.moc"
