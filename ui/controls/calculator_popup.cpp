// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/calculator_popup.h"

#include <algorithm>

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "calc/locale_separators.h"

namespace wirecalc::ui {
namespace {

// Builds the calculator's button grid once, in the constructor, and from then on only shows, moves
// and hides it. Each button emits keyClicked with its own key; no arithmetic happens here. Between
// open and hideEvent the popup filters the whole application's events and emits pressedOutside for
// presses elsewhere. It does not close itself on such a press: that is left to whoever receives
// the signal.
constexpr QSize kButtonSize(24, 20);

QString DigitCaption(int digit)
{
    return QString::number(digit);
}

}  // namespace

QString CalculatorPopup::accessibleTitle()
{
    return QStringLiteral("Калькулятор");
}

CalculatorPopup::CalculatorPopup(QWidget* field, const LocaleSeparators& separators)
    : QFrame(field, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      field_(field),
      separators_(separators)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setAccessibleName(accessibleTitle());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(2);

    addButton(QStringLiteral("<-"), QStringLiteral("Backspace"), CalculatorKey::Backspace, 0, 0);
    addButton(QStringLiteral("C"), QStringLiteral("Clear"), CalculatorKey::Clear, 0, 1);
    addButton(QStringLiteral("%"), QStringLiteral("Percent"), CalculatorKey::Percent, 0, 2);
    addButton(QStringLiteral("sqrt"), QStringLiteral("Square root"), CalculatorKey::SquareRoot, 0, 3);
    addButton(QStringLiteral("1/x"), QStringLiteral("Reciprocal"), CalculatorKey::Reciprocal, 0, 4);
    for (int digit = 1; digit <= 9; ++digit) {
        // Relies on the digit keys following Digit0 in order. Rows fill upwards as on a keypad: 1
        // goes to row 3, column 0, and 9 to row 1, column 2.
        addButton(DigitCaption(digit), DigitCaption(digit),
            static_cast<CalculatorKey>(static_cast<int>(CalculatorKey::Digit0) + digit), 3 - (digit - 1) / 3,
            (digit - 1) % 3);
    }
    addButton(DigitCaption(0), DigitCaption(0), CalculatorKey::Digit0, 4, 0);
    addButton(QStringLiteral("±"), QStringLiteral("Change sign"), CalculatorKey::ChangeSign, 4, 1);
    decimalButton_ = addButton(QString(), QStringLiteral("Decimal separator"), CalculatorKey::DecimalPoint, 4, 2);
    addButton(QStringLiteral("/"), QStringLiteral("Divide"), CalculatorKey::Divide, 1, 3);
    addButton(QStringLiteral("*"), QStringLiteral("Multiply"), CalculatorKey::Multiply, 2, 3);
    addButton(QStringLiteral("-"), QStringLiteral("Subtract"), CalculatorKey::Subtract, 3, 3);
    addButton(QStringLiteral("+"), QStringLiteral("Add"), CalculatorKey::Add, 4, 3);
    addButton(QStringLiteral("="), QStringLiteral("Equals"), CalculatorKey::Equals, 1, 4, 4);
    adjustSize();
}

QPushButton* CalculatorPopup::addButton(
    const QString& caption, const QString& accessibleName, CalculatorKey key, int row, int column, int rowSpan)
{
    auto* button = new QPushButton(caption, this);
    button->setFocusPolicy(Qt::NoFocus);  // the field keeps the focus
    button->setAccessibleName(accessibleName);
    button->setMinimumSize(kButtonSize);
    // A push button keeps a fixed height by default; Expanding lets the Equals button fill all
    // four rows it spans.
    button->setSizePolicy(QSizePolicy::Preferred, rowSpan > 1 ? QSizePolicy::Expanding : QSizePolicy::Preferred);
    button->setMaximumWidth(kButtonSize.width() + 8);
    connect(button, &QPushButton::clicked, this, [this, key] { emit keyClicked(key); });
    static_cast<QGridLayout*>(layout())->addWidget(button, row, column, rowSpan, 1);
    return button;
}

void CalculatorPopup::open()
{
    // Read at each opening, so a separator changed since the last one is shown.
    decimalButton_->setText(QString::fromStdString(separators_.decimal));
    const QRect available = field_->screen()->availableGeometry();
    QPoint origin = field_->mapToGlobal(QPoint(0, field_->height()));
    // QRect::bottom() is the last row inside, hence the + 1. On a screen area of rows 0 to 1079, a
    // popup 130 high under a field ending at 1000 would reach 1130, past 1080, and so opens above.
    if (origin.y() + height() > available.bottom() + 1)
        origin.setY(field_->mapToGlobal(QPoint(0, 0)).y() - height());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow; a popup wider than the screen then starts at its left edge.
    origin.setX(std::clamp(origin.x(), available.left(), std::max(available.left(), available.right() + 1 - width())));
    move(origin);
    qApp->installEventFilter(this);
    show();
    raise();
}

void CalculatorPopup::dismiss()
{
    hide();
}

// The filter is removed here rather than in dismiss, so it also goes when the popup is hidden in
// some other way.
void CalculatorPopup::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

bool CalculatorPopup::eventFilter(QObject* watched, QEvent* event)
{
    // An application-wide filter also sees events of objects that are not widgets, such as
    // windows; the type check makes the cast below valid.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        if (target != this && !isAncestorOf(target))
            emit pressedOutside(target);
    }
    // The press is not consumed, so it still reaches the widget under the mouse.
    return QFrame::eventFilter(watched, event);
}

}  // namespace wirecalc::ui
