// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/tform1.h"

#include <QApplication>
#include <QKeyEvent>

#include "calc/calc_state.h"
#include "calc/calculate.h"
#include "calc/format_result.h"
#include "ui/controls/error_report.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_button.h"
#include "ui/controls/rx_calc_edit.h"
#include "ui/window/form_accessible.h"
#include "ui/window/form_builder.h"
#include "ui/window/frame_placement.h"
#include "ui/window/window_font.h"

namespace wirecalc::ui {
namespace {

QString ResultText(float value)
{
    return QString::fromStdString(FormatResult(value));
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

TForm1::TForm1(int pixelsPerInch, QWidget* parent) : QScrollArea(parent)
{
    InstallFormAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(WIRECALC_WINDOW_TITLE));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    viewport()->setBackgroundRole(QPalette::Window);
    setFont(WindowFont(ScaledFontHeight(kWindowFontHeight, pixelsPerInch)));

    auto* client = new QWidget(this);
    BuildForm(*this, client, LayoutScale(pixelsPerInch, fontMetrics().height()), navigation_);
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
    RunGuarded([this] { StoreWireLength(ProgramCalcState(), RxCalcEdit1->value()); });
}

void TForm1::RxCalcEdit2Change()
{
    RunGuarded([this] { StoreSupplyVoltage(ProgramCalcState(), RxCalcEdit2->value()); });
}

void TForm1::RxCalcEdit3Change()
{
    RunGuarded([this] { StoreLoadCurrent(ProgramCalcState(), RxCalcEdit3->value()); });
}

void TForm1::RadioButton1Click()
{
    RunGuarded([] { SelectCopper(ProgramCalcState()); });
}

void TForm1::RadioButton2Click()
{
    RunGuarded([] { SelectAluminium(ProgramCalcState()); });
}

void TForm1::RadioButton3Click()
{
    RunGuarded([] { SelectOneConductor(ProgramCalcState()); });
}

void TForm1::RadioButton4Click()
{
    RunGuarded([] { SelectTwoConductors(ProgramCalcState()); });
}

void TForm1::Button1Click()
{
    RunGuarded([this] {
        // The fields are read in the order Calculate takes them.
        const Extended section = RxCalcEdit4->value();
        const Extended voltage = RxCalcEdit2->value();
        const Extended length = RxCalcEdit1->value();
        const Extended current = RxCalcEdit3->value();
        CalcState& state = ProgramCalcState();
        Calculate(state, section, voltage, length, current);
        Panel3->setText(ResultText(state.WireResistance));
        Panel2->setText(ResultText(state.VoltageDrop));
        Panel6->setText(ResultText(state.LoadVoltage));
    });
}

void TForm1::RxCalcEdit4Change()
{
    RunGuarded([this] { StoreSectionValue(ProgramCalcState(), RxCalcEdit4->value()); });
}

void TForm1::RadioButton6Click()
{
    RunGuarded([] { SelectAreaEntry(ProgramCalcState()); });
}

void TForm1::RadioButton5Click()
{
    RunGuarded([] { SelectDiameterEntry(ProgramCalcState()); });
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
    if (event->type() == QEvent::KeyPress) {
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
