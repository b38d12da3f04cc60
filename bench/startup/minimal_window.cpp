// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the window's start-up: a minimal Qt 6 Widgets program
// that builds 29 plain widgets of the same kinds, places and captions, and
// nothing else (no own font, icon, scrolling, accessibility or handlers).
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds a fixed window from a table: main walks kWidgets once, Make turns each entry's kind into
// a Qt widget under its parent, and the entry's bounds then place it. The finished widgets are
// shown together with the window, and Qt's event loop runs until the application quits.
enum class Kind { Label, Panel, Edit, Button, Group, Radio };

struct Plain {
    Kind kind;
    // The index counts entries of kWidgets from 0 and must name an earlier entry, because main
    // looks it up among the widgets already made.
    int parent;  // index of the panel it sits in, -1 for the window
    // Relative to the parent's top-left corner: the radio at (24, 192) in panel 2, itself at (8,
    // 8), lands at (32, 200) in the window.
    QRect bounds;
    const char* text;
};

// Order matters: inserting or moving an entry shifts the parent indices 2, 21 and 25. Radios are
// siblings of their group box, so they come after it to be stacked above it.
const Plain kWidgets[] = {
    {Kind::Label, -1, {344, 8, 153, 24}, "Линия питания"},
    {Kind::Label, -1, {392, 40, 59, 13}, "закон Ома"},
    {Kind::Panel, -1, {8, 8, 313, 241}, ""},
    {Kind::Label, 2, {160, 120, 143, 13}, "Сопротивление провода, ом"},
    {Kind::Label, 2, {168, 16, 128, 13}, "Падение U на проводе, В"},
    {Kind::Label, 2, {32, 16, 94, 13}, "Длина провода, м"},
    {Kind::Label, 2, {32, 56, 79, 13}, "Напряжение, В"},
    {Kind::Label, 2, {48, 96, 34, 13}, "Ток, А"},
    {Kind::Label, 2, {24, 136, 107, 13}, "Сечение проводника"},
    {Kind::Label, 2, {160, 64, 141, 13}, "Напряжение на нагрузке, В"},
    {Kind::Panel, 2, {168, 32, 113, 25}, ""},
    {Kind::Panel, 2, {168, 136, 113, 25}, ""},
    {Kind::Edit, 2, {16, 72, 121, 21}, "12"},
    {Kind::Edit, 2, {16, 112, 121, 21}, "0.01"},
    {Kind::Edit, 2, {16, 152, 121, 21}, "0.001"},
    {Kind::Edit, 2, {16, 32, 121, 21}, "1"},
    {Kind::Button, 2, {192, 176, 73, 41}, "Вычислить"},
    {Kind::Panel, 2, {168, 80, 113, 25}, ""},
    {Kind::Group, 2, {16, 176, 129, 57}, "ввод сечения"},
    {Kind::Radio, 2, {24, 192, 89, 17}, "диаметр, мм"},
    {Kind::Radio, 2, {24, 208, 113, 17}, "площадь, кв. мм"},
    {Kind::Panel, -1, {328, 80, 185, 81}, ""},
    {Kind::Group, 21, {8, 8, 161, 57}, "Материал проводника"},
    {Kind::Radio, 21, {16, 24, 113, 17}, "Медь"},
    {Kind::Radio, 21, {16, 40, 113, 17}, "Аллюминий"},
    {Kind::Panel, -1, {328, 168, 185, 81}, ""},
    {Kind::Group, 25, {8, 8, 161, 57}, "Кол-во проводников"},
    {Kind::Radio, 25, {16, 24, 113, 17}, "1 проводник"},
    {Kind::Radio, 25, {16, 40, 113, 17}, "2 проводника"},
};

QWidget* Make(const Plain& plain, QWidget* parent)
{
    const QString text = QString::fromUtf8(plain.text);
    switch (plain.kind) {
    case Kind::Label:
        return new QLabel(text, parent);
    // A panel ignores its text, which is why those entries leave it empty.
    case Kind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return panel;
    }
    case Kind::Edit:
        return new QLineEdit(text, parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Group:
        return new QGroupBox(text, parent);
    case Kind::Radio:
        return new QRadioButton(text, parent);
    }
    // Reached only if no case matches; main uses the result unchecked, so a new Kind needs its own
    // case.
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(WIRECALC_WINDOW_TITLE));
    // Holds non-owning pointers for the index lookup; each widget is deleted by its Qt parent,
    // ultimately by window.
    std::vector<QWidget*> made;
    for (const Plain& plain : kWidgets) {
        QWidget* widget = Make(plain, plain.parent < 0 ? &window : made[plain.parent]);
        widget->setGeometry(plain.bounds);
        made.push_back(widget);
    }
    window.setGeometry(231, 108, 536, 296);
    // Shown after the children exist, since a child added to a visible window stays hidden until
    // shown itself.
    window.show();
    return application.exec();
}
