<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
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
    <name>CircuitForm</name>
    <message>
        <source>Supply</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Нагрузка</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Предел</translation>
    </message>
    <message>
        <source>Single phase</source>
        <translation>Одна фаза</translation>
    </message>
    <message>
        <source>Three phases</source>
        <translation>Три фазы</translation>
    </message>
    <message>
        <source>&amp;Voltage</source>
        <translation>&amp;Напряжение</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не проверяется</translation>
    </message>
    <message>
        <source>Earth loop &amp;Ze</source>
        <translation>Петля &amp;Ze</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Конечная</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Распределительная</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Power and power factor</source>
        <translation>Мощность и коэффициент мощности</translation>
    </message>
    <message>
        <source>Load &amp;given as</source>
        <translation>Нагрузка &amp;задана как</translation>
    </message>
    <message>
        <source>Po&amp;wer</source>
        <translation>&amp;Мощность</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>I&amp;nsulation</source>
        <translation>&amp;Изоляция</translation>
    </message>
    <message>
        <source>PVC (70 °C)</source>
        <translation>ПВХ (70 °C)</translation>
    </message>
    <message>
        <source>XLPE or EPR (90 °C)</source>
        <translation>СПЭ или EPR (90 °C)</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Длина</translation>
    </message>
    <message>
        <source>None (capacity not checked)</source>
        <translation>Нет (допустимый ток не проверяется)</translation>
    </message>
    <message>
        <source>Installation &amp;method</source>
        <translation>Сп&amp;особ прокладки</translation>
    </message>
    <message>
        <source>Am&amp;bient</source>
        <translation>Окружающая с&amp;реда</translation>
    </message>
    <message>
        <source>Bunched</source>
        <translation>Пучком</translation>
    </message>
    <message>
        <source>Single layer on a wall</source>
        <translation>Один слой на стене</translation>
    </message>
    <message>
        <source>Single layer on a perforated tray</source>
        <translation>Один слой на перфорированном лотке</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Secti&amp;on</source>
        <translation>Се&amp;чение</translation>
    </message>
    <message>
        <source>None (overload not checked)</source>
        <translation>Нет (перегрузка не проверяется)</translation>
    </message>
    <message>
        <source>Breaker, curve B</source>
        <translation>Автоматический выключатель, характеристика B</translation>
    </message>
    <message>
        <source>Breaker, curve C</source>
        <translation>Автоматический выключатель, характеристика C</translation>
    </message>
    <message>
        <source>Breaker, curve D</source>
        <translation>Автоматический выключатель, характеристика D</translation>
    </message>
    <message>
        <source>gG fuse</source>
        <translation>Предохранитель gG</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>Устро&amp;йство</translation>
    </message>
    <message>
        <source>Largest dro&amp;p</source>
        <translation>Наи&amp;большее падение</translation>
    </message>
    <message>
        <source>Load c&amp;urrent</source>
        <translation>Ток на&amp;грузки</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Фазы</translation>
    </message>
    <message>
        <source>Ear&amp;thing</source>
        <translation>Заземл&amp;ение</translation>
    </message>
    <message>
        <source>Electrode RA</source>
        <translation>Заземлитель RA</translation>
    </message>
    <message>
        <source>Circuit &amp;kind</source>
        <translation>&amp;Тип цепи</translation>
    </message>
    <message>
        <source>Powe&amp;r factor</source>
        <translation>Ко&amp;эффициент мощности</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>C&amp;ircuits together</source>
        <translation>Цепей &amp;вместе</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Soil resistivit&amp;y</source>
        <translation>&amp;Удельное сопротивление грунта</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Реактивное сопротивление</translation>
    </message>
    <message>
        <source>Parallel cables</source>
        <translation>Параллельных кабелей</translation>
    </message>
    <message>
        <source>R&amp;ated current</source>
        <translation>Номинальный то&amp;к</translation>
    </message>
    <message>
        <source>RCD IΔn</source>
        <translation>УЗО IΔn</translation>
    </message>
    <message>
        <source>Fault current</source>
        <translation>Ток КЗ</translation>
    </message>
    <message>
        <source>Fault time</source>
        <translation>Время отключения КЗ</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>кВт</translation>
    </message>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>K·m/W</source>
        <translation>К·м/Вт</translation>
    </message>
    <message>
        <source>mΩ/m</source>
        <translation>мОм/м</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>мм²</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>kA</source>
        <translation>кА</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>CircuitResults</name>
    <message>
        <source>Capacity (use of Iz)</source>
        <translation>Допустимый ток (загрузка Iz)</translation>
    </message>
    <message>
        <source>Overload protection</source>
        <translation>Защита от перегрузки</translation>
    </message>
    <message>
        <source>Voltage drop</source>
        <translation>Падение напряжения</translation>
    </message>
    <message>
        <source>Disconnection (fault loop)</source>
        <translation>Отключение (петля КЗ)</translation>
    </message>
    <message>
        <source>Short-circuit withstand</source>
        <translation>Стойкость к КЗ</translation>
    </message>
    <message>
        <source>Protective conductor</source>
        <translation>Защитный проводник</translation>
    </message>
    <message>
        <source>the voltage drop</source>
        <translation>падение напряжения</translation>
    </message>
    <message>
        <source>the current-carrying capacity</source>
        <translation>допустимый длительный ток</translation>
    </message>
    <message>
        <source>the short-circuit withstand</source>
        <translation>стойкость к КЗ</translation>
    </message>
    <message>
        <source>automatic disconnection (the fault loop)</source>
        <translation>автоматическое отключение (петля КЗ)</translation>
    </message>
</context>
<context>
    <name>InstallationDrawing</name>
    <message>
        <source>insulated conductors in a conduit in a thermally insulated wall</source>
        <translation>изолированные провода в трубе в теплоизолированной стене</translation>
    </message>
    <message>
        <source>a multi-core cable in a conduit in a thermally insulated wall</source>
        <translation>многожильный кабель в трубе в теплоизолированной стене</translation>
    </message>
    <message>
        <source>insulated conductors in a conduit on a wooden or masonry wall</source>
        <translation>изолированные провода в трубе на деревянной или каменной стене</translation>
    </message>
    <message>
        <source>a multi-core cable in a conduit on a wooden or masonry wall</source>
        <translation>многожильный кабель в трубе на деревянной или каменной стене</translation>
    </message>
    <message>
        <source>a single- or multi-core cable on a wooden or masonry wall</source>
        <translation>одно- или многожильный кабель на деревянной или каменной стене</translation>
    </message>
    <message>
        <source>a multi-core cable in a duct in the ground</source>
        <translation>многожильный кабель в канале в земле</translation>
    </message>
    <message>
        <source>a sheathed multi-core cable directly in the ground</source>
        <translation>многожильный кабель в оболочке прямо в земле</translation>
    </message>
    <message>
        <source>a multi-core cable in free air (a perforated tray, away from walls)</source>
        <translation>многожильный кабель на воздухе (перфорированный лоток, вдали от стен)</translation>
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
    <name>wirecalc::ui::sizing::CircuitForm</name>
    <message>
        <source>V line to line</source>
        <translation>В линейное</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Not usable: %1</source>
        <translation>Нельзя использовать: %1</translation>
    </message>
    <message>
        <source>required</source>
        <translation>обязательно</translation>
    </message>
    <message>
        <source>from the power</source>
        <translation>по мощности</translation>
    </message>
    <message>
        <source>The load current that the power gives</source>
        <translation>Ток нагрузки, который даёт мощность</translation>
    </message>
    <message>
        <source>Needed to size the cable</source>
        <translation>Нужно для выбора кабеля</translation>
    </message>
    <message>
        <source>Required: %1</source>
        <translation>Обязательно: %1</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::CircuitPage</name>
    <message>
        <source>Candidate sections</source>
        <translation>Сечения-кандидаты</translation>
    </message>
    <message>
        <source>Nothing is computed while a field&apos;s text is no number.</source>
        <translation>Пока текст поля не число, ничего не вычисляется.</translation>
    </message>
    <message>
        <source>The section is given: set Section to &quot;Choose&quot; to see the candidates.</source>
        <translation>Сечение задано: выберите в поле «Сечение» значение «Выбрать», чтобы увидеть кандидатов.</translation>
    </message>
    <message>
        <source>Cables in parallel: the candidates of %1 cables, up to two sections above the one chosen.</source>
        <translation>Параллельные кабели: кандидаты для %1 кабелей, до двух сечений выше выбранного.</translation>
    </message>
    <message>
        <source>The candidates up to two sections above the one chosen: the row above the chosen one shows why no smaller section will do.</source>
        <translation>Кандидаты до двух сечений выше выбранного: строка над выбранной показывает, почему меньшее сечение не годится.</translation>
    </message>
    <message>
        <source>No candidate passes every criterion.</source>
        <translation>Ни один кандидат не проходит все критерии.</translation>
    </message>
    <message>
        <source>Nothing is computed until the marked field is mended.</source>
        <translation>Ничего не вычисляется, пока отмеченное поле не исправлено.</translation>
    </message>
    <message>
        <source>the length</source>
        <translation>длину</translation>
    </message>
    <message>
        <source>the voltage</source>
        <translation>напряжение</translation>
    </message>
    <message>
        <source>the power</source>
        <translation>мощность</translation>
    </message>
    <message>
        <source>the load current</source>
        <translation>ток нагрузки</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Fill in %1 to size the cable.</source>
        <translation>Укажите %1, чтобы выбрать кабель.</translation>
    </message>
    <message>
        <source>The candidates are shown once the circuit can be sized.</source>
        <translation>Кандидаты появятся, когда цепь можно будет рассчитать.</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Цепь</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::CircuitResults</name>
    <message>
        <source>met</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>Not computed: %1: %2</source>
        <translation>Не вычислено: %1: %2</translation>
    </message>
    <message>
        <source>Cannot be sized: %1</source>
        <translation>Сечение не подобрать: %1</translation>
    </message>
    <message>
        <source>The section is given: it is checked, not chosen.</source>
        <translation>Сечение задано: оно проверяется, а не выбирается.</translation>
    </message>
    <message>
        <source>Limited by: nothing, the smallest candidate passes every check</source>
        <translation>Ограничено: ничем, наименьший кандидат проходит все проверки</translation>
    </message>
    <message>
        <source>Limited by: %1</source>
        <translation>Ограничено: %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Every check made is met.</source>
        <translation>Все сделанные проверки выполнены.</translation>
    </message>
    <message>
        <source>Design failed: %1</source>
        <translation>Проект не проходит: %1</translation>
    </message>
    <message>
        <source>Resistance %1 Ω · drop %2 V (%3 %) · load voltage %4 V · power loss %5 W</source>
        <translation>Сопротивление %1 Ом · падение %2 В (%3 %) · напряжение на нагрузке %4 В · потери мощности %5 Вт</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>fill in %1 to check it</source>
        <translation>заполните %1, чтобы проверить</translation>
    </message>
    <message>
        <source>Iz %1 A</source>
        <translation>Iz %1 А</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>the table has no value for this section</source>
        <translation>в таблице нет значения для этого сечения</translation>
    </message>
    <message>
        <source>I2 %1 A</source>
        <translation>I2 %1 А</translation>
    </message>
    <message>
        <source>1.45 × Iz = %1 A</source>
        <translation>1,45 × Iz = %1 А</translation>
    </message>
    <message>
        <source>at most %1 %</source>
        <translation>не более %1 %</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>не требуется</translation>
    </message>
    <message>
        <source>U0 at most 50 V</source>
        <translation>U0 не более 50 В</translation>
    </message>
    <message>
        <source>RA × IΔn %1 V</source>
        <translation>RA × IΔn %1 В</translation>
    </message>
    <message>
        <source>at most 50 V</source>
        <translation>не более 50 В</translation>
    </message>
    <message>
        <source>Zs %1 Ω</source>
        <translation>Zs %1 Ом</translation>
    </message>
    <message>
        <source>at most %1 Ω</source>
        <translation>не более %1 Ом</translation>
    </message>
    <message>
        <source>minimum %1 mm²</source>
        <translation>минимум %1 мм²</translation>
    </message>
    <message>
        <source>section %1 mm²</source>
        <translation>сечение %1 мм²</translation>
    </message>
    <message>
        <source>PE %1 mm²</source>
        <translation>PE %1 мм²</translation>
    </message>
    <message>
        <source>Table 54.2</source>
        <translation>Таблица 54.2</translation>
    </message>
    <message>
        <source>The cable&apos;s section</source>
        <translation>Сечение кабеля</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::CriteriaPanel</name>
    <message>
        <source>Criterion</source>
        <translation>Критерий</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Предел</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Запас</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Критерии</translation>
    </message>
    <message>
        <source>met</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>Each criterion with its figure, its limit and whether it is met</source>
        <translation>Каждый критерий: его значение, предел и выполнен ли он</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::DecisionTableModel</name>
    <message>
        <source>met</source>
        <translation>выполнено</translation>
    </message>
    <message>
        <source>not met</source>
        <translation>не выполнено</translation>
    </message>
    <message>
        <source>no table value</source>
        <translation>нет в таблице</translation>
    </message>
    <message>
        <source>min. %1 mm²</source>
        <translation>мин. %1 мм²</translation>
    </message>
    <message>
        <source>RA × IΔn %1 V</source>
        <translation>RA × IΔn %1 В</translation>
    </message>
    <message>
        <source>Zs %1 Ω</source>
        <translation>Zs %1 Ом</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>не требуется</translation>
    </message>
    <message>
        <source>passes</source>
        <translation>подходит</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>не подходит</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Сечение</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Падение</translation>
    </message>
    <message>
        <source>Use of Iz</source>
        <translation>Загрузка Iz</translation>
    </message>
    <message>
        <source>Short circuit</source>
        <translation>Короткое замыкание</translation>
    </message>
    <message>
        <source>Fault loop</source>
        <translation>Петля КЗ</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>chosen</source>
        <translation>выбрано</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::DecisionTableView</name>
    <message>
        <source>Candidate sections</source>
        <translation>Сечения-кандидаты</translation>
    </message>
    <message>
        <source>Each candidate section with its figure and verdict for every criterion</source>
        <translation>Каждое сечение-кандидат со значением и выводом по каждому критерию</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::InstallationDrawing</name>
    <message>
        <source>Installation drawing</source>
        <translation>Рисунок способа прокладки</translation>
    </message>
    <message>
        <source>no installation method: the capacity is not checked</source>
        <translation>способ прокладки не задан: допустимый ток не проверяется</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::ScheduleModel</name>
    <message>
        <source>This value is at fault: %1</source>
        <translation>Это значение ошибочно: %1</translation>
    </message>
    <message>
        <source>This circuit fails: %1</source>
        <translation>Эта цепь не проходит: %1</translation>
    </message>
    <message>
        <source>Your own reference of the circuit</source>
        <translation>Ваше обозначение цепи</translation>
    </message>
    <message>
        <source>What the circuit is fed from</source>
        <translation>От чего питается цепь</translation>
    </message>
    <message>
        <source>An input of the circuit; an empty cell takes the usual value</source>
        <translation>Исходное данное цепи; пустая ячейка берёт обычное значение</translation>
    </message>
    <message>
        <source>A result, filled when the circuit is sized</source>
        <translation>Результат, заполняется при расчёте цепи</translation>
    </message>
    <message>
        <source>Why the circuit fails, empty when it does not</source>
        <translation>Почему цепь не проходит; пусто, если проходит</translation>
    </message>
    <message>
        <source>Edit %1 of row %2</source>
        <translation>Изменение %1 в строке %2</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::SchedulePage</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move u&amp;p</source>
        <translation>В&amp;верх</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>От&amp;менить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Takes back the last edit of the schedule</source>
        <translation>Отменяет последнее изменение кабельного журнала</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Повто&amp;рить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Makes again the last edit taken back</source>
        <translation>Повторяет последнее отменённое изменение</translation>
    </message>
    <message>
        <source>Adds an empty circuit below the current one</source>
        <translation>Добавляет пустую цепь под текущей</translation>
    </message>
    <message>
        <source>Adds a copy of the chosen circuits below them</source>
        <translation>Добавляет копию выбранных цепей под ними</translation>
    </message>
    <message>
        <source>Deletes the chosen circuits</source>
        <translation>Удаляет выбранные цепи</translation>
    </message>
    <message>
        <source>Moves the chosen circuits up one row</source>
        <translation>Перемещает выбранные цепи на строку вверх</translation>
    </message>
    <message>
        <source>Moves the chosen circuits down one row</source>
        <translation>Перемещает выбранные цепи на строку вниз</translation>
    </message>
    <message>
        <source>Sorts the circuits by the current cell&apos;s column; again, in the opposite order</source>
        <translation>Сортирует цепи по столбцу текущей ячейки; повторно — в обратном порядке</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 не удаётся прочитать: %2</translation>
    </message>
    <message>
        <source>%1 is no schedule: line %2: %3</source>
        <translation>%1 не кабельный журнал: строка %2: %3</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 не удаётся записать: %2</translation>
    </message>
    <message>
        <source>Add a circuit</source>
        <translation>Добавление цепи</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n circuit(s)</source>
        <translation>
            <numerusform>Копирование %n цепи</numerusform>
            <numerusform>Копирование %n цепей</numerusform>
            <numerusform>Копирование %n цепей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n circuit(s)</source>
        <translation>
            <numerusform>Удаление %n цепи</numerusform>
            <numerusform>Удаление %n цепей</numerusform>
            <numerusform>Удаление %n цепей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n circuit(s) up</source>
        <translation>
            <numerusform>Перемещение %n цепи вверх</numerusform>
            <numerusform>Перемещение %n цепей вверх</numerusform>
            <numerusform>Перемещение %n цепей вверх</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n circuit(s) down</source>
        <translation>
            <numerusform>Перемещение %n цепи вниз</numerusform>
            <numerusform>Перемещение %n цепей вниз</numerusform>
            <numerusform>Перемещение %n цепей вниз</numerusform>
        </translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Сортировка по %1</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>Сортир&amp;овать</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::ScheduleView</name>
    <message>
        <source>Schedule</source>
        <translation>Кабельный журнал</translation>
    </message>
    <message>
        <source>One circuit a row: its inputs, then its results and why it fails. Type to edit a cell; a double click opens the circuit on its own.</source>
        <translation>Одна цепь в строке: исходные данные, затем результаты и причина, если цепь не проходит. Печатайте, чтобы изменить ячейку; двойной щелчок открывает цепь отдельно.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Columns shown</source>
        <translation>Показанные столбцы</translation>
    </message>
    <message>
        <source>&amp;Inputs</source>
        <translation>&amp;Исходные данные</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Результаты</translation>
    </message>
</context>
<context>
    <name>wirecalc::ui::sizing::SizingWindow</name>
    <message>
        <source>&amp;Circuit</source>
        <translation>&amp;Цепь</translation>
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
    <message>
        <source>&amp;Schedule</source>
        <translation>Кабельный &amp;журнал</translation>
    </message>
</context>
</TS>
