// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts and Qt's own (its dialogs' buttons and captions) in the
// user's language, from the translations built into the program.
class QCoreApplication;
class QLocale;

namespace wirecalc::ui::sizing {

// Installs the translations for `locale`'s languages into `application`,
// before any window is made: true when the program has one for it. A
// language the program has none for keeps the English source texts.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);

}  // namespace wirecalc::ui::sizing
