// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sizing window's widgets as plain Qt kinds to standard output,
// one line each, for the start-up benchmark's bare replica (bare_window)
// to build again without any of the program's code:
//   <kind> TAB <parent's line> TAB <x,y,w,h> TAB <text>
// Lines count from 0 after the first, the window's own; parent -1 is the
// window. Kinds are Qt's own class names; a tab page is "page" with its
// tab's text, a menu "menu" and its entries "action"; a scroll area's
// content is its child.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>
#include <map>

#include "ui/sizing/sizing_window.h"

namespace {

// The nearest class of Qt's own above the program's: what the replica makes.
QString QtKind(const QWidget* widget)
{
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.startsWith(QLatin1Char('Q')))
            return name;
    }
    return QStringLiteral("QWidget");
}

QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    return {};
}

// Parts a composite widget makes itself: the replica's widget makes them too.
bool IsInnerPart(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QTabBar*>(widget) ||
        qobject_cast<const QMenuBar*>(widget) || qobject_cast<const QMenu*>(widget) ||
        qobject_cast<const QStatusBar*>(widget) || widget->isWindow() ||
        (qobject_cast<const QStackedWidget*>(widget) && qobject_cast<const QTabWidget*>(parent));
}

class Dump {
public:
    void Line(const QString& kind, int parent, const QRect& bounds, const QString& text)
    {
        QString cleaned = text;
        cleaned.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("%s\t%d\t%d,%d,%d,%d\t%s\n", qPrintable(kind), parent, bounds.x(), bounds.y(), bounds.width(),
            bounds.height(), cleaned.toUtf8().constData());
        ++count_;
    }

    void Widgets(const QWidget* widget, int parent)
    {
        for (QObject* child : widget->children()) {
            auto* sub = qobject_cast<QWidget*>(child);
            if (!sub)
                continue;
            if (IsInnerPart(sub)) {
                if (auto* stack = qobject_cast<QStackedWidget*>(sub))
                    Pages(qobject_cast<const QTabWidget*>(widget), stack, parent);
                continue;
            }
            const int line = count_;
            Line(QtKind(sub), parent, sub->geometry(), TextOf(sub));
            Widgets(sub, line);
            // A scroll area's content stands in its viewport, an inner part.
            if (const auto* scroll = qobject_cast<const QScrollArea*>(sub); scroll && scroll->widget()) {
                const int content = count_;
                Line(QtKind(scroll->widget()), line, scroll->widget()->geometry(), TextOf(scroll->widget()));
                Widgets(scroll->widget(), content);
            }
        }
    }

    void Menus(const QMenuBar* bar)
    {
        for (QAction* menuAction : bar->actions()) {
            const int line = count_;
            Line(QStringLiteral("menu"), -1, {}, menuAction->text());
            if (const QMenu* menu = menuAction->menu())
                for (QAction* action : menu->actions())
                    Line(QStringLiteral("action"), line, {}, action->isSeparator() ? QString() : action->text());
        }
    }

private:
    void Pages(const QTabWidget* tabs, const QStackedWidget* stack, int tabsLine)
    {
        for (int i = 0; i < stack->count(); ++i) {
            const int line = count_;
            Line(QStringLiteral("page"), tabsLine, stack->widget(i)->geometry(), tabs ? tabs->tabText(i) : QString());
            Widgets(stack->widget(i), line);
        }
    }

    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    wirecalc::ui::sizing::SizingWindow window;
    window.show();
    QApplication::processEvents();
    Dump dump;
    std::printf("window\t-1\t0,0,%d,%d\t%s\n", window.width(), window.height(), qPrintable(window.windowTitle()));
    const QWidget* central = window.centralWidget();
    dump.Line(QtKind(central), -1, central->geometry(), TextOf(central));
    dump.Widgets(central, 0);
    dump.Menus(window.menuBar());
    return 0;
}
