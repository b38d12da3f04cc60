<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Which cable a circuit needs, and why: every criterion of its sizing at a glance, the cable schedule and a report of the design.</source>
        <translation>Какой кабель нужен цепи и почему: все критерии выбора сечения на одном экране, кабельный журнал и отчёт о проекте.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), with no warranty.</source>
        <translation>Свободная программа под лицензией GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later), без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>About wirecalc-sizing</source>
        <translation>О программе wirecalc-sizing</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>не удалось записать отчёт «%1»: %2</translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>wirecalc-sizing</source>
        <translation>wirecalc-sizing</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>В кабельном журнале есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them before going on?</source>
        <translation>Сохранить их, прежде чем продолжить?</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Start afresh: an empty circuit and an empty schedule</source>
        <translation>Начать заново: пустая цепь и пустой кабельный журнал</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>Open a schedule saved as a CSV table</source>
        <translation>Открыть кабельный журнал, сохранённый как таблица CSV</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save the schedule to its file</source>
        <translation>Сохранить кабельный журнал в его файл</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>Save the schedule to a new file</source>
        <translation>Сохранить кабельный журнал в новый файл</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Сохранить о&amp;тчёт…</translation>
    </message>
    <message>
        <source>Save the design report of the tab shown, as PDF or HTML</source>
        <translation>Сохранить отчёт о проекте открытой вкладки в PDF или HTML</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last edit of the schedule</source>
        <translation>Отменить последнее изменение кабельного журнала</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the edit of the schedule last undone</source>
        <translation>Повторить последнее отменённое изменение кабельного журнала</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About wirecalc-sizing</source>
        <translation>&amp;О программе wirecalc-sizing</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence</source>
        <translation>Версия и лицензия программы</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::SchedulePage</name>
    <message>
        <source>schedules cannot be opened yet</source>
        <translation>открывать кабельные журналы пока нельзя</translation>
    </message>
    <message>
        <source>schedules cannot be saved yet</source>
        <translation>сохранять кабельные журналы пока нельзя</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::SizingWindow</name>
    <message>
        <source>&amp;Circuit</source>
        <translation>&amp;Цепь</translation>
    </message>
    <message>
        <source>Sc&amp;hedule</source>
        <translation>Кабельный &amp;журнал</translation>
    </message>
    <message>
        <source>Circuit and schedule</source>
        <translation>Цепь и кабельный журнал</translation>
    </message>
    <message>
        <source>One circuit on its own, or the table of every circuit</source>
        <translation>Одна цепь отдельно или таблица всех цепей</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Open a schedule</source>
        <translation>Открыть кабельный журнал</translation>
    </message>
    <message>
        <source>CSV tables (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Таблицы CSV (*.csv *.tsv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The schedule %1 was not opened: %2</source>
        <translation>Кабельный журнал %1 не открыт: %2</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <translation>журнал.csv</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Сохранить кабельный журнал</translation>
    </message>
    <message>
        <source>CSV tables (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The schedule was not saved to %1: %2</source>
        <translation>Кабельный журнал не сохранён в %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>The schedule has no circuits to report.</source>
        <translation>В кабельном журнале нет цепей для отчёта.</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>Страницы HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <translation>отчёт.pdf</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Сохранить отчёт</translation>
    </message>
    <message>
        <source>Report saved to %1</source>
        <translation>Отчёт сохранён: %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>%1[*] — wirecalc-sizing</source>
        <translation>%1[*] — wirecalc-sizing</translation>
    </message>
</context>
</TS>
