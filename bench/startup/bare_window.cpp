// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the sizing window's start-up: a bare Qt 6 Widgets
// program that builds the same widgets, of the same Qt kinds, places,
// texts, tabs and menus, read from the list sizing_widget_tree writes,
// and nothing else: no layouts, models, sizing, translations, settings or
// handlers.
// Usage: bare_window WIDGET_LIST
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

using Maker = std::function<QWidget*(const QString& text)>;

// The keys are the kind names as the list spells them. The map is built on the first call and then
// shared, so the iterators main gets from separate calls belong to one map. Makers that leave
// their argument unnamed drop the line's text.
const std::map<QString, Maker>& Makers()
{
    static const std::map<QString, Maker> makers = {
        {"QLabel", [](const QString& t) { return new QLabel(t); }},
        {"QLineEdit", [](const QString& t) { return new QLineEdit(t); }},
        {"QComboBox",
            [](const QString& t) {
                auto* combo = new QComboBox;
                // The items arrive joined in one text: "1|3" becomes the two entries 1 and 3.
                combo->addItems(t.split(QLatin1Char('|')));
                return combo;
            }},
        {"QGroupBox", [](const QString& t) { return new QGroupBox(t); }},
        {"QPushButton", [](const QString& t) { return new QPushButton(t); }},
        {"QToolButton",
            [](const QString& t) {
                auto* button = new QToolButton;
                button->setText(t);
                return button;
            }},
        {"QCheckBox", [](const QString& t) { return new QCheckBox(t); }},
        {"QRadioButton", [](const QString& t) { return new QRadioButton(t); }},
        {"QTableView", [](const QString&) { return new QTableView; }},
        {"QTabWidget", [](const QString&) { return new QTabWidget; }},
        {"QFrame", [](const QString&) { return new QFrame; }},
        {"QScrollArea", [](const QString&) { return new QScrollArea; }},
        {"QSplitter", [](const QString&) { return new QSplitter; }},
        {"QProgressBar", [](const QString&) { return new QProgressBar; }},
        {"QSpinBox", [](const QString&) { return new QSpinBox; }},
        {"QDoubleSpinBox", [](const QString&) { return new QDoubleSpinBox; }},
        {"QWidget", [](const QString&) { return new QWidget; }},
    };
    return makers;
}

// "10,20,300,40" gives a rectangle at x 10, y 20, 300 wide and 40 high. A part that is not a
// number counts as 0, and anything but four parts gives a null rectangle.
QRect BoundsOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    return parts.size() == 4 ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()) : QRect();
}

}  // namespace

int main(int argc, char** argv)
{
    // Built before the argument count is tested, because QApplication takes the options it knows
    // out of argc and argv.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_window WIDGET_LIST\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare_window: cannot read %s\n", argv[1]);
        return 2;
    }
    QMainWindow window;
    // A parent field is an index into this vector, so a line must stand after its parent's, and
    // at() throws for an index not yet filled.
    std::vector<QObject*> made;  // by line: a widget, or a menu for its actions
    bool first = true;
    while (!list.atEnd()) {
        // readLine keeps the line's end, which chopped removes. The split keeps empty parts, so a
        // line with an empty text still has four fields.
        const QStringList fields = QString::fromUtf8(list.readLine()).chopped(1).split(QLatin1Char('\t'));
        if (fields.size() != 4)
            continue;
        const QString& kind = fields[0];
        const int parent = fields[1].toInt();
        const QRect bounds = BoundsOf(fields[2]);
        const QString& text = fields[3];
        // Leaves before the push_back, so the line after this one gets index 0. Only the size is
        // used, not the position.
        if (first) {  // the window's own line
            window.setWindowTitle(text);
            window.resize(bounds.size());
            first = false;
            continue;
        }
        // Stays null for an action whose parent is no menu; the entry is still pushed, to keep
        // later indices in step.
        QObject* object = nullptr;
        if (kind == QLatin1String("menu")) {
            object = window.menuBar()->addMenu(text);
        } else if (kind == QLatin1String("action")) {
            if (auto* menu = qobject_cast<QMenu*>(made.at(parent)))
                object = text.isEmpty() ? menu->addSeparator() : menu->addAction(text);
        } else if (kind == QLatin1String("page")) {
            // The page is kept as the object so that later lines can name it as their parent; its
            // bounds are not used.
            auto* page = new QWidget;
            if (auto* tabs = qobject_cast<QTabWidget*>(made.at(parent)))
                tabs->addTab(page, text);
            object = page;
        } else {
            // An unknown kind still yields a widget, so its children find a parent and the
            // numbering holds.
            const auto maker = Makers().find(kind);
            if (maker == Makers().end())
                std::fprintf(stderr, "bare_window: %s made as a plain QWidget\n", qPrintable(kind));
            QWidget* widget = maker == Makers().end() ? new QWidget : maker->second(text);
            if (parent < 0)
                window.setCentralWidget(widget);
            else if (auto* scroll = qobject_cast<QScrollArea*>(made.at(parent)))
                scroll->setWidget(widget);
            else
                widget->setParent(qobject_cast<QWidget*>(made.at(parent)));
            // Follows the parenting because a child's geometry is relative to its parent.
            widget->setGeometry(bounds);
            object = widget;
        }
        made.push_back(object);
    }
    // Shown last, since a child added to a visible parent stays hidden until shown itself. Under
    // map_timer, the whole building thus falls before the map it times.
    window.show();
    return application.exec();
}
