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

// Every control's place at 120 and 144 pixels per inch, worked out by hand
// from the stored layout: each edge times textHeight / 13 (16 / 13 and
// 19 / 13), rounded half away from zero. A self-sizing label is checked at its
// top left corner only.
struct ControlAtOtherDensities {
    const char* name;
    QRect at120;
    QRect at144;
};

const ControlAtOtherDensities kControlsAtOtherDensities[] = {
    {"Label4", {423, 10, 189, 29}, {503, 12, 223, 35}},
    {"Label5", {482, 49, 73, 16}, {573, 58, 86, 19}},
    {"Panel1", {10, 10, 385, 296}, {12, 12, 457, 352}},
    {"Label1", {197, 148, 176, 16}, {234, 175, 209, 19}},
    {"Label2", {207, 20, 157, 16}, {246, 23, 187, 19}},
    {"RxLabel1", {39, 20, 116, 16}, {47, 23, 137, 19}},
    {"RxLabel2", {39, 69, 98, 16}, {47, 82, 115, 19}},
    {"RxLabel3", {59, 118, 42, 16}, {70, 140, 50, 19}},
    {"RxLabel4", {30, 167, 131, 16}, {35, 199, 156, 19}},
    {"Label3", {197, 79, 173, 16}, {234, 94, 206, 19}},
    {"Panel2", {207, 39, 139, 31}, {246, 47, 165, 36}},
    {"Panel3", {207, 167, 139, 31}, {246, 199, 165, 36}},
    {"RxCalcEdit2", {20, 89, 149, 25}, {23, 105, 177, 31}},
    {"RxCalcEdit3", {20, 138, 149, 26}, {23, 164, 177, 30}},
    {"RxCalcEdit4", {20, 187, 149, 26}, {23, 222, 177, 31}},
    {"RxCalcEdit1", {20, 39, 149, 26}, {23, 47, 177, 30}},
    {"Button1", {236, 217, 90, 50}, {281, 257, 106, 60}},
    {"Panel6", {207, 98, 139, 31}, {246, 117, 165, 36}},
    {"RadioGroup3", {20, 217, 158, 70}, {23, 257, 189, 84}},
    {"RadioButton5", {30, 236, 109, 21}, {35, 281, 130, 24}},
    {"RadioButton6", {30, 256, 139, 21}, {35, 304, 165, 25}},
    {"Panel4", {404, 98, 227, 100}, {479, 117, 271, 118}},
    {"RadioGroup1", {10, 10, 198, 70}, {12, 12, 235, 83}},
    {"RadioButton1", {20, 30, 139, 20}, {23, 35, 166, 25}},
    {"RadioButton2", {20, 49, 139, 21}, {23, 58, 166, 25}},
    {"Panel5", {404, 207, 227, 99}, {479, 246, 271, 118}},
    {"RadioGroup2", {10, 10, 198, 70}, {12, 12, 235, 83}},
    {"RadioButton3", {20, 30, 139, 20}, {23, 35, 166, 25}},
    {"RadioButton4", {20, 49, 139, 21}, {23, 58, 166, 25}},
};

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
    void localeChangeReadsTheSeparatorsAgain_data();
    void localeChangeReadsTheSeparatorsAgain();
    void mulDiv_data();
    void mulDiv();
    void scaledEdges_data();
    void scaledEdges();
    void windowOnAnotherDensity_data();
    void windowOnAnotherDensity();
    void controlsWorkedOutByHand_data();
    void controlsWorkedOutByHand();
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

// The locale changes while the window shows its start values: the fields
// write them again with the new separators, so that "0.001" does not read as
// 1 where "." groups thousands; the results keep theirs until the next
// calculation, which uses the numbers shown.
void WindowAppTest::localeChangeReadsTheSeparatorsAgain_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("\".\" groups thousands") << QByteArray("de_DE.UTF-8");
    QTest::newRow("a no-break space groups thousands") << QByteArray("ru_RU.UTF-8");
}

void WindowAppTest::localeChangeReadsTheSeparatorsAgain()
{
    QFETCH(QByteArray, locale);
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
    // Back to the cross-section field, its text selected as by Tab.
    form->RxCalcEdit4->setFocus(Qt::TabFocusReason);
    QCOMPARE(wirecalc::test::EditOf(form->RxCalcEdit4)->selectedText(), QStringLiteral("0.001"));

    lcAll.set(locale.constData());
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(programSeparators.decimal, std::string(","));
    // The focused field in its editing pattern, still selected; the others
    // in their display format.
    QCOMPARE(wirecalc::test::EditOf(form->RxCalcEdit4)->text(), QStringLiteral("0,001"));
    QCOMPARE(wirecalc::test::EditOf(form->RxCalcEdit4)->selectedText(), QStringLiteral("0,001"));
    QCOMPARE(wirecalc::test::EditOf(form->RxCalcEdit3)->text(), QStringLiteral("0,01"));
    QCOMPARE(form->Panel6->text(), QStringLiteral("11.650"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Panel3->text(), QStringLiteral("35,000"));
    QCOMPARE(form->Panel2->text(), QStringLiteral("0,350"));
    QCOMPARE(form->Panel6->text(), QStringLiteral("11,650"));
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

void WindowAppTest::controlsWorkedOutByHand_data()
{
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("fontPixels");            // 11 * pixelsPerInch / 96, half away from zero
    QTest::addColumn<int>("textHeight");            // of that font: Liberation Sans, as Arial
    QTest::addColumn<int>("bannerPixels");          // 19 * textHeight / 13
    QTest::newRow("120") << 120 << 14 << 16 << 23;  // 13.75; 23.4
    QTest::newRow("144") << 144 << 17 << 19 << 28;  // 16.5; 27.8
}

// Independent of the scaling functions: a fault in any of them shows here.
void WindowAppTest::controlsWorkedOutByHand()
{
    QFETCH(int, pixelsPerInch);
    QFETCH(int, fontPixels);
    QFETCH(int, textHeight);
    QFETCH(int, bannerPixels);
    wirecalc::test::TestForm form({}, pixelsPerInch);
    QCOMPARE(form.font().pixelSize(), fontPixels);
    QCOMPARE(form.fontMetrics().height(), textHeight);
    QCOMPARE(form.Label4->font().pixelSize(), bannerPixels);
    QCOMPARE(std::size(kControlsAtOtherDensities), wirecalc::ui::FormLayout().size());
    QStringList misplaced;
    for (const ControlAtOtherDensities& expected : kControlsAtOtherDensities) {
        const QWidget* control = form.findChild<QWidget*>(QLatin1String(expected.name));
        QVERIFY2(control, expected.name);
        const QRect place = pixelsPerInch == 120 ? expected.at120 : expected.at144;
        const bool selfSizing =
            qobject_cast<const QLabel*>(control) && !qobject_cast<const wirecalc::ui::TPanel*>(control);
        const bool where = selfSizing ? control->pos() == place.topLeft() : control->geometry() == place;
        if (!where)
            misplaced.append(QStringLiteral("%1 at %2 %3 %4 %5")
                                 .arg(QLatin1String(expected.name))
                                 .arg(control->x())
                                 .arg(control->y())
                                 .arg(control->width())
                                 .arg(control->height()));
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QStringLiteral("; "))));
}

int main(int argc, char** argv)
{
    wirecalc::ui::desktop::PrepareFonts();
    wirecalc::ui::Application application(argc, argv, programSeparators);
    WindowAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_app_test.moc"
