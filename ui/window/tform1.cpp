// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/tform1.h"

#include <QApplication>
#include <QKeyEvent>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/format_result.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/window/form_accessible.h"
#include "ui/window/form_builder.h"
#include "ui/window/frame_placement.h"
#include "ui/window/window_font.h"

namespace wirecalc::ui {
namespace {

QString ResultText(float value, const LocaleSeparators& separators)
{
    return QString::fromStdString(FormatResult(value, separators));
}

// The client area's scroll range: from its origin to the far edges of its
// controls.
QSize ControlsExtent(const QWidget* client)
{
    QRect extent;
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= control->geometry();
    return {extent.right() + 1, extent.bottom() + 1};
}

}  // namespace

TForm1::TForm1(CalcState& state, const LocaleSeparators& separators, const UserFeedback& feedback, int pixelsPerInch,
    QWidget* parent)
    : QScrollArea(parent), state_(state), separators_(separators), feedback_(feedback)
{
    InstallFormAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(WIRECALC_WINDOW_TITLE));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setFont(WindowFont(ScaledFontHeight(kWindowFontHeight, pixelsPerInch)));

    // Only the fields, the button and the radio buttons take the focus by a
    // click: a click on the window's background, a panel, a frame or a label
    // leaves it where it was. A scroll area takes it by default.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget(this);
    BuildForm(*this, client, LayoutScale(pixelsPerInch, fontMetrics().height()), separators_, feedback_, navigation_);
    client->setMinimumSize(ControlsExtent(client));
    setWidget(client);
    AttachHandlers(*this);

    // The arrow keys step through a panel's controls in every control that
    // has no use for them itself: all but the numeric fields.
    for (QWidget* control : navigation_.controls())
        if (!qobject_cast<TRxCalcEdit*>(control))
            control->installEventFilter(this);

    move(kOuterGeometry.topLeft());
    resize(kOuterGeometry.size());
    // The cross-section field takes the focus when the window first shows.
    RxCalcEdit4->setFocus();
}

void TForm1::RxCalcEdit1Change()
{
    RunGuarded(feedback_, [this] { StoreWireLength(state_, RxCalcEdit1->readAndStoreValue()); });
}

void TForm1::RxCalcEdit2Change()
{
    RunGuarded(feedback_, [this] { StoreSupplyVoltage(state_, RxCalcEdit2->readAndStoreValue()); });
}

void TForm1::RxCalcEdit3Change()
{
    RunGuarded(feedback_, [this] { StoreLoadCurrent(state_, RxCalcEdit3->readAndStoreValue()); });
}

void TForm1::RadioButton1Click()
{
    RunGuarded(feedback_, [this] { SelectCopper(state_); });
}

void TForm1::RadioButton2Click()
{
    RunGuarded(feedback_, [this] { SelectAluminium(state_); });
}

void TForm1::RadioButton3Click()
{
    RunGuarded(feedback_, [this] { SelectOneConductor(state_); });
}

void TForm1::RadioButton4Click()
{
    RunGuarded(feedback_, [this] { SelectTwoConductors(state_); });
}

void TForm1::Button1Click()
{
    RunGuarded(feedback_, [this] {
        // The fields are read in the order Calculate takes them.
        const Extended section = RxCalcEdit4->readAndStoreValue();
        const Extended voltage = RxCalcEdit2->readAndStoreValue();
        const Extended length = RxCalcEdit1->readAndStoreValue();
        const Extended current = RxCalcEdit3->readAndStoreValue();
        Calculate(state_, section, voltage, length, current);
        Panel3->setText(ResultText(state_.WireResistance, separators_));
        Panel2->setText(ResultText(state_.VoltageDrop, separators_));
        Panel6->setText(ResultText(state_.LoadVoltage, separators_));
    });
}

void TForm1::RxCalcEdit4Change()
{
    RunGuarded(feedback_, [this] { StoreSectionValue(state_, RxCalcEdit4->readAndStoreValue()); });
}

void TForm1::RadioButton6Click()
{
    RunGuarded(feedback_, [this] { SelectAreaEntry(state_); });
}

void TForm1::RadioButton5Click()
{
    RunGuarded(feedback_, [this] { SelectDiameterEntry(state_); });
}

bool TForm1::focusNextPrevChild(bool next)
{
    QWidget* target = navigation_.nextTabStop(QApplication::focusWidget(), next);
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureWidgetVisible(target);
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Only the focused control's own keys: a key that a field leaves unused
    // passes its panel on the way up, and must not step from there.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier)) {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                stepAmongSiblings(static_cast<QWidget*>(watched), false);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                stepAmongSiblings(static_cast<QWidget*>(watched), true);
                return true;
            default:
                break;
            }
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TForm1::stepAmongSiblings(QWidget* from, bool forward)
{
    QWidget* target = navigation_.nextSibling(from, forward);
    if (!target)
        return;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ensureWidgetVisible(target);
    if (auto* radio = qobject_cast<TRadioButton*>(target); radio && !radio->isChecked())
        radio->click();
}

void TForm1::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (!shown_ && windowHandle()) {
        shown_ = true;
        new FramePlacement(this, kOuterGeometry);
    }
}

}  // namespace wirecalc::ui
