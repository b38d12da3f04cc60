// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the user changes the decimal separator in the regional settings
// while the program runs; Windows writes it to the user's registry and
// broadcasts WM_SETTINGCHANGE with the section "intl" to every top-level
// window. The fields write their numbers again with the new separators, and
// the next calculation shows them; the notices of other sections change
// nothing.
#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <QTest>

#include <optional>
#include <string>

#include <windows.h>

#include "calc/locale_separators.h"
#include "support/form_driver.h"
#include "support/guarded_ui_test.h"
#include "support/scoped_restore.h"
#include "ui/app/application.h"
#include "ui/app/error_display.h"
#include "ui/controls/panel.h"
#include "ui/desktop/desktop.h"
#include "ui/window/tform1.h"

namespace {

// The separators that the application keeps current, as main's are.
wirecalc::LocaleSeparators programSeparators;

constexpr wchar_t kInternationalKey[] = L"Control Panel\\International";

std::optional<std::wstring> ReadUserSetting(const wchar_t* name)
{
    wchar_t value[16];
    DWORD bytes = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kInternationalKey, name, RRF_RT_REG_SZ, nullptr, value, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

void WriteUserSetting(const wchar_t* name, const std::optional<std::wstring>& value)
{
    if (!value) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kInternationalKey, name);
        return;
    }
    RegSetKeyValueW(HKEY_CURRENT_USER, kInternationalKey, name, REG_SZ, value->c_str(),
        static_cast<DWORD>((value->size() + 1) * sizeof(wchar_t)));
}

// The user's decimal and thousands separators as the regional settings
// dialog writes them; the old ones come back when it goes.
class UserSeparators {
public:
    UserSeparators() : decimal_(ReadUserSetting(L"sDecimal")), thousands_(ReadUserSetting(L"sThousand")) {}
    ~UserSeparators()
    {
        WriteUserSetting(L"sDecimal", decimal_);
        WriteUserSetting(L"sThousand", thousands_);
    }
    UserSeparators(const UserSeparators&) = delete;
    UserSeparators& operator=(const UserSeparators&) = delete;

    static void set(const wchar_t* decimal, const wchar_t* thousands)
    {
        WriteUserSetting(L"sDecimal", std::wstring(decimal));
        WriteUserSetting(L"sThousand", std::wstring(thousands));
    }

private:
    std::optional<std::wstring> decimal_, thousands_;
};

// A WM_SETTINGCHANGE as the window procedure of a top-level window gets it:
// through the application's native event filters.
void BroadcastSettingChange(const wchar_t* section)
{
    MSG message{};
    message.message = WM_SETTINGCHANGE;
    message.lParam = reinterpret_cast<LPARAM>(section);
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message, &result);
}

}  // namespace

class RegionalSettingsTest : public wirecalc::test::GuardedUiTest {
    Q_OBJECT
private slots:
    void settingChange_data();
    void settingChange();
};

void RegionalSettingsTest::settingChange_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("hasSection");
    QTest::addColumn<QString>("decimalAfter");  // the decimal separator the program uses afterwards
    QTest::newRow("regional settings") << "intl" << true << ",";
    QTest::newRow("colour settings") << "ImmersiveColorSet" << true << ".";
    QTest::newRow("no section named") << "" << false << ".";
}

void RegionalSettingsTest::settingChange()
{
    QFETCH(QString, section);
    QFETCH(bool, hasSection);
    QFETCH(QString, decimalAfter);
    // Undone in reverse order: the user's settings come back, then the
    // separators are read from them again.
    const wirecalc::test::AtScopeExit readAgain([] { programSeparators = wirecalc::UserLocaleSeparators(); });
    const UserSeparators restore;
    UserSeparators::set(L".", L",");
    programSeparators = wirecalc::UserLocaleSeparators();
    wirecalc::CalcState state;
    const wirecalc::ui::UserFeedback feedback{wirecalc::ui::ShowErrorMessage, wirecalc::ui::Application::beep};
    wirecalc::ui::TForm1 form(state, programSeparators, feedback);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Panel6->text(), QStringLiteral("11.650"));
    // Back to the cross-section field, its text selected as by Tab.
    form.RxCalcEdit4->setFocus(Qt::TabFocusReason);

    // "," before the decimals and "." between the thousands: the fields'
    // "0.001" and "0.01" would read as 1 now, unless written again.
    UserSeparators::set(L",", L".");
    const std::wstring name = section.toStdWString();
    BroadcastSettingChange(hasSection ? name.c_str() : nullptr);
    const auto withDecimal = [&](const char* text) { return QString::fromLatin1(text).replace(u'.', decimalAfter); };
    QCOMPARE(wirecalc::test::EditOf(form.RxCalcEdit4)->text(), withDecimal("0.001"));
    QCOMPARE(wirecalc::test::EditOf(form.RxCalcEdit4)->selectedText(), withDecimal("0.001"));
    QCOMPARE(wirecalc::test::EditOf(form.RxCalcEdit3)->text(), withDecimal("0.01"));
    // Texts already shown keep their separator until the next calculation,
    // which uses the numbers the fields show.
    QCOMPARE(form.Panel6->text(), QStringLiteral("11.650"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Panel3->text(), withDecimal("35.000"));
    QCOMPARE(form.Panel2->text(), withDecimal("0.350"));
    QCOMPARE(form.Panel6->text(), withDecimal("11.650"));
}

int main(int argc, char** argv)
{
    wirecalc::ui::desktop::PrepareFonts();
    wirecalc::ui::Application application(argc, argv, programSeparators);
    RegionalSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "regional_settings_test.moc"
