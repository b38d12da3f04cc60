// SPDX-License-Identifier: GPL-3.0-or-later
// The application object (title, icon, locale changes) and the window's
// layout scaling on displays of another pixel density.
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "calc/locale_separators.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"
#include "support/scoped_environment.h"
#include "support/scoped_restore.h"
#include "ui/app/app_title.h"
#include "ui/app/application.h"
#include "ui/app/error_display.h"
#include "ui/desktop/desktop.h"
#include "ui/window/form_layout.h"
#include "ui/window/layout_scaling.h"
#include "ui/window/window_font.h"

namespace {

// The separators that the application keeps current, as main's are.
wirecalc::LocaleSeparators programSeparators;

// The first scalable face of the program's that the desktop has.
QString ScalableFace()
{
    const QStringList listed = QFontDatabase::families();
    for (const QString& face : wirecalc::ui::desktop::ScalableFaces())
        if (listed.contains(face))
            return face;
    return {};
}

}  // namespace

class WindowAppTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void title_data();
    void title();
    void titleComesFromTheProgramFile();
    void icon();
    void programFonts_data();
    void programFonts();
    void onlyTheProgramsFacesAreListed();
    void localeChangeReadsTheSeparatorsAgain();
    void mulDiv_data();
    void mulDiv();
    void scaledEdges_data();
    void scaledEdges();
    void windowOnAnotherDensity_data();
    void windowOnAnotherDensity();
};

void WindowAppTest::title_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    QTest::newRow("capitals with extension") << "DODIZIDU.EXE"
                                             << "Dodizidu";
    QTest::newRow("cut at the first full stop") << "my.tool.exe"
                                                << "my";
    QTest::newRow("directory dropped, first letter kept") << "/path/wirecalc"
                                                          << "wirecalc";
    QTest::newRow("mixed case") << "/usr/bin/WireCalc"
                                << "Wirecalc";
    QTest::newRow("full stop in the directory") << "/opt/v1.2/Tool"
                                                << "Tool";
    QTest::newRow("accented capitals") << "/x/ÉLECTRO.bin"
                                       << "Électro";
    QTest::newRow("Cyrillic") << "ПРОВОД"
                              << "Провод";
    QTest::newRow("first character beyond 16 bits") << "/x/\U0001D538BC"
                                                    << "\U0001D538bc";
    QTest::newRow("name starting with a full stop") << "/x/.hidden"
                                                    << "";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowAppTest::title()
{
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(wirecalc::ui::ApplicationTitle(programFile), title);
}

void WindowAppTest::titleComesFromTheProgramFile()
{
    QCOMPARE(
        wirecalc::ui::Application::title(), wirecalc::ui::ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(wirecalc::ui::Application::title(), QStringLiteral("window_app_test"));
}

// MAINICON: one 32 x 32 picture in at most 16 colours, on the application
// and so on the window.
void WindowAppTest::icon()
{
    const QImage picture(QStringLiteral(":/MAINICON"), "XPM");
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(picture.colorCount() > 0);
    QVERIFY(picture.colorCount() <= 16);
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // The application reads the picture itself; Qt's XPM reader agrees.
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
        picture.convertToFormat(QImage::Format_ARGB32));
    wirecalc::test::TestForm form;
    QCOMPARE(form.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void WindowAppTest::programFonts_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    // Liberation Sans and Arial share their metrics.
    QVERIFY(!ScalableFace().isEmpty());
    QTest::newRow("window font") << wirecalc::ui::WindowFont(11) << "MS Sans Serif" << 13;
    QTest::newRow("window font at 120 dpi") << wirecalc::ui::WindowFont(14) << ScalableFace() << 16;
    QTest::newRow("upper banner") << wirecalc::ui::BannerFont(19) << ScalableFace() << 21;
    QTest::newRow("lower banner") << wirecalc::ui::BannerFont(11) << ScalableFace() << 12;
}

// Under the program's own font configuration (as main() sets it up) each
// font finds its face.
void WindowAppTest::programFonts()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(int, height);
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), font.bold());
    QCOMPARE(info.italic(), font.italic());
    QCOMPARE(QFontMetrics(font).height(), height);
}

void WindowAppTest::onlyTheProgramsFacesAreListed()
{
    // The faces of the three packages, and Qt's names for the generic kinds.
    const QStringList generic{"Monospace", "Sans Serif", "Serif", "MS Sans Serif"};
    for (const QString& family : QFontDatabase::families())
        QVERIFY2(generic.contains(family) || family.startsWith(QLatin1String("DejaVu ")) ||
                family.startsWith(QLatin1String("Liberation ")),
            qPrintable(family));
    // Characters the window font lacks still come from a face.
    QVERIFY(QFontMetrics(QFont(QStringLiteral("DejaVu Sans"))).inFontUcs4(0x221A));
}

void WindowAppTest::localeChangeReadsTheSeparatorsAgain()
{
    // Destroyed in reverse order: the variable comes back, then the
    // separators are read from it again.
    const wirecalc::test::AtScopeExit readAgain([] { programSeparators = wirecalc::UserLocaleSeparators(); });
    wirecalc::test::ScopedEnvironment lcAll("LC_ALL", "C.UTF-8");
    programSeparators = wirecalc::UserLocaleSeparators();
    wirecalc::CalcState state;
    const wirecalc::ui::UserFeedback feedback{wirecalc::ui::ShowErrorMessage, wirecalc::ui::Application::beep};
    auto form = std::make_unique<wirecalc::ui::TForm1>(state, programSeparators, feedback);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Panel6->text(), QStringLiteral("11.650"));

    // The field texts keep their "."; with "," as the decimal separator and
    // a blank as the thousands separator they still read the same.
    lcAll.set("ru_RU.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(programSeparators.decimal, std::string(","));
    QCOMPARE(form->Panel6->text(), QStringLiteral("11.650"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Panel6->text(), QStringLiteral("11,650"));
    QCOMPARE(form->Panel3->text(), QStringLiteral("35,000"));
}

void WindowAppTest::mulDiv_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("result");
    QTest::newRow("font at 120 dpi") << 11 << 120 << 96 << 14;  // 13.75
    QTest::newRow("font at 144 dpi") << 11 << 144 << 96 << 17;  // 16.5: half away from zero
    QTest::newRow("font at 72 dpi") << 11 << 72 << 96 << 8;     // 8.25
    QTest::newRow("exact") << 13 << 16 << 13 << 16;
    QTest::newRow("edge 231 by 16/13") << 231 << 16 << 13 << 284;  // 284.3
    QTest::newRow("negative half") << -11 << 144 << 96 << -17;
    QTest::newRow("product beyond 32 bits") << 1'500'000'000 << 2 << 3 << 1'000'000'000;
}

void WindowAppTest::mulDiv()
{
    QFETCH(int, value);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, result);
    QCOMPARE(wirecalc::ui::MulDiv(value, numerator, denominator), result);
}

void WindowAppTest::scaledEdges_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("scaled");
    QTest::newRow("96 dpi never scales") << 96 << 16 << QRect(8, 8, 313, 241) << QRect(8, 8, 313, 241);
    QTest::newRow("text height 13 does not scale") << 120 << 13 << QRect(8, 8, 313, 241) << QRect(8, 8, 313, 241);
    // Edges 8, 321 and 249 become 10 (9.85), 395 (395.1) and 306 (306.5):
    // the size follows from the edges.
    QTest::newRow("text height 16") << 120 << 16 << QRect(8, 8, 313, 241) << QRect(10, 10, 385, 296);
    QTest::newRow("text height 10") << 72 << 10 << QRect(16, 152, 121, 21) << QRect(12, 117, 93, 16);
}

void WindowAppTest::scaledEdges()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(int, textHeight);
    QFETCH(QRect, stored);
    QFETCH(QRect, scaled);
    QCOMPARE(wirecalc::ui::LayoutScale(pixelsPerInch, textHeight).apply(stored), scaled);
}

void WindowAppTest::windowOnAnotherDensity_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::newRow("96") << 96;
    QTest::newRow("120") << 120;
    QTest::newRow("144") << 144;
}

// Every control but the self-sizing labels takes its scaled place; the
// window keeps its outer size.
void WindowAppTest::windowOnAnotherDensity()
{
    QFETCH(int, pixelsPerInch);
    wirecalc::test::TestForm form({}, pixelsPerInch);
    const int fontHeight = wirecalc::ui::ScaledFontHeight(11, pixelsPerInch);
    QCOMPARE(form.font().pixelSize(), fontHeight);
    const wirecalc::ui::LayoutScale scale(pixelsPerInch, form.fontMetrics().height());
    QCOMPARE(scale.isIdentity(), pixelsPerInch == 96);
    for (const wirecalc::ui::ControlRow& row : wirecalc::ui::FormLayout()) {
        const QWidget* control = form.findChild<QWidget*>(QLatin1String(row.name));
        QVERIFY(control);
        if (qobject_cast<const QLabel*>(control) && !qobject_cast<const wirecalc::ui::TPanel*>(control))
            QCOMPARE(control->pos(), scale.apply(row.bounds).topLeft());
        else
            QCOMPARE(control->geometry(), scale.apply(row.bounds));
    }
    QCOMPARE(form.Label4->font().pixelSize(), scale.apply(19));
    QCOMPARE(form.size(), QSize(536, 296));
}

int main(int argc, char** argv)
{
    wirecalc::ui::desktop::PrepareFonts();
    wirecalc::ui::Application application(argc, argv, programSeparators);
    WindowAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_app_test.moc"
