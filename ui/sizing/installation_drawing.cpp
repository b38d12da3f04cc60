// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sizing/installation_drawing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace wirecalc::ui::sizing {
namespace {

using wirecalc::sizing::Method;

// The drawing's colours: materials a reader knows, outlined in the text colour.
const QColor kMasonry(0xb8, 0xb0, 0xa8);
const QColor kThermalInsulation(0xf2, 0xd4, 0x6b);
const QColor kGround(0x9c, 0x7a, 0x54);
const QColor kConduit(0xe6, 0xe6, 0xe6);
const QColor kSheath(0x30, 0x30, 0x30);
const QColor kCopper(0xd2, 0x7d, 0x2d);
const QColor kTray(0x80, 0x88, 0x90);

// Indexed by the value of Method, so the order must be that of the enum. The macro only marks the
// texts for extraction; InstallationWords translates them, under the same context name.
constexpr std::array<const char*, 8> kWords = {
    QT_TRANSLATE_NOOP("InstallationDrawing", "insulated conductors in a conduit in a thermally insulated wall"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a multi-core cable in a conduit in a thermally insulated wall"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "insulated conductors in a conduit on a wooden or masonry wall"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a multi-core cable in a conduit on a wooden or masonry wall"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a single- or multi-core cable on a wooden or masonry wall"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a multi-core cable in a duct in the ground"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a sheathed multi-core cable directly in the ground"),
    QT_TRANSLATE_NOOP("InstallationDrawing", "a multi-core cable in free air (a perforated tray, away from walls)"),
};

// Three single cores side by side in a circle of radius r around c.
void PaintSingleCores(QPainter& painter, QPointF c, qreal r)
{
    // The two lower cores touch, and the third is painted over them. The farthest edge lies about
    // 0.9 r from the centre, so the group stays within the circle: with r = 14, about 12.6.
    const qreal core = r * 0.42;
    for (const QPointF offset : {QPointF(-core, core * 0.55), QPointF(core, core * 0.55), QPointF(0, -core * 0.75)}) {
        painter.setBrush(kSheath);
        painter.drawEllipse(c + offset, core, core);
        painter.setBrush(kCopper);
        painter.drawEllipse(c + offset, core * 0.5, core * 0.5);
    }
}

// A multi-core cable: a dark sheath around three copper cores.
void PaintMultiCore(QPainter& painter, QPointF c, qreal r)
{
    painter.setBrush(kSheath);
    painter.drawEllipse(c, r, r);
    // This sets the spacing; the copper is drawn at 0.8 of it, which leaves sheath between the
    // cores. With r = 15 the spacing is 4.5 and each core's radius 3.6.
    const qreal core = r * 0.3;
    for (const QPointF offset : {QPointF(-core, core * 0.6), QPointF(core, core * 0.6), QPointF(0, -core * 0.9)}) {
        painter.setBrush(kCopper);
        painter.drawEllipse(c + offset, core * 0.8, core * 0.8);
    }
}

void PaintConduit(QPainter& painter, QPointF c, qreal r)
{
    painter.setBrush(kConduit);
    painter.drawEllipse(c, r, r);
}

void PaintHatch(QPainter& painter, const QRectF& area, const QColor& fill, Qt::BrushStyle hatch)
{
    // The hatch brush leaves gaps, so the plain fill must go under it to show between the lines.
    painter.fillRect(area, fill);
    painter.fillRect(area, QBrush(fill.darker(140), hatch));
    // This also fills with the painter's current brush, which would cover the hatch. Hatched areas
    // are therefore painted before anything that sets a brush.
    painter.drawRect(area);
}

// Every drawing on a 100 x 60 grid, scaled to the rectangle.
void Paint(QPainter& painter, const QRectF& rect, Method method, const QColor& outline)
{
    // The scale, pen and brush set below must not reach the caller, which may go on painting in
    // its own coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    // The two directions scale apart, so a rectangle that isn't 5 to 3 stretches the drawing. The
    // pen's width is in grid units too and scales along.
    painter.scale(rect.width() / 100.0, rect.height() / 60.0);
    painter.setPen(QPen(outline, 1.2));
    const QRectF wall(0, 0, 26, 60);
    switch (method) {
    case Method::A1:
    case Method::A2:
        // Painted from back to front, as each shape covers what lies under it: insulation, wall,
        // conduit, then the cores or the cable.
        PaintHatch(painter, QRectF(0, 0, 100, 60), kThermalInsulation, Qt::BDiagPattern);
        PaintHatch(painter, QRectF(0, 0, 12, 60), kMasonry, Qt::DiagCrossPattern);
        PaintConduit(painter, {56, 30}, 18);
        if (method == Method::A1)
            PaintSingleCores(painter, {56, 30}, 14);
        else
            PaintMultiCore(painter, {56, 30}, 12);
        break;
    case Method::B1:
    case Method::B2:
        PaintHatch(painter, wall, kMasonry, Qt::DiagCrossPattern);
        // The left edge is at 46 - 19 = 27, one unit off the wall's face at 26.
        PaintConduit(painter, {46, 30}, 19);
        if (method == Method::B1)
            PaintSingleCores(painter, {46, 30}, 15);
        else
            PaintMultiCore(painter, {46, 30}, 13);
        break;
    case Method::C:
        PaintHatch(painter, wall, kMasonry, Qt::DiagCrossPattern);
        PaintMultiCore(painter, {42, 30}, 15);
        painter.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // starts at the top and runs clockwise over the right side to the bottom. The radius of 17
        // around (42, 30) keeps it 2 units outside the cable.
        painter.drawArc(QRectF(25, 13, 34, 34), 90 * 16, -180 * 16);  // the clip holding it to the wall
        break;
    case Method::D1:
    case Method::D2:
        painter.fillRect(QRectF(0, 0, 100, 14), outline.lighter(400));
        PaintHatch(painter, QRectF(0, 14, 100, 46), kGround, Qt::Dense6Pattern);
        painter.drawLine(QPointF(0, 14), QPointF(100, 14));
        if (method == Method::D1) {
            PaintConduit(painter, {50, 38}, 16);
            // The centre is 2 units below the duct's, so the cable sits low in it. Its bottom is
            // at 51 and the duct's at 54.
            PaintMultiCore(painter, {50, 40}, 11);
        } else {
            PaintMultiCore(painter, {50, 38}, 13);
        }
        break;
    case Method::E:
        // The cable's bottom is at 24 + 15 = 39, just above the tray's top at 40.
        PaintMultiCore(painter, {50, 24}, 15);
        painter.setBrush(kTray);
        painter.drawRect(QRectF(14, 40, 72, 5));
        painter.setBrush(outline.lighter(400));
        // Six holes, from x = 20 to x = 80. The last ends at 85, within the tray's right edge at
        // 86.
        for (int x = 20; x < 84; x += 12)  // the tray's perforations
            painter.drawRect(QRectF(x, 41.5, 5, 2));
        break;
    }
    painter.restore();
}

}  // namespace

QString InstallationWords(Method method)
{
    // The value isn't checked, so a method added to the enum needs its words in kWords first.
    return QCoreApplication::translate("InstallationDrawing", kWords[std::size_t(method)]);
}

QIcon InstallationIcon(Method method)
{
    QPixmap pixmap(40, 24);
    // A new pixmap's content is undefined, so it must be cleared before painting. Transparent lets
    // the item's background show around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    Paint(painter, QRectF(0.5, 0.5, 39, 23), method, Qt::black);
    return QIcon(pixmap);
}

InstallationDrawing::InstallationDrawing(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Installation drawing"));
}

// The tooltip and the accessible description carry the same words, so the drawing is also told to
// those who can't see it. Without a method they say that the capacity isn't checked.
void InstallationDrawing::setMethod(std::optional<Method> method)
{
    method_ = method;
    const QString words =
        method ? InstallationWords(*method) : tr("no installation method: the capacity is not checked");
    setToolTip(words);
    setAccessibleDescription(words);
    update();
}

QSize InstallationDrawing::sizeHint() const
{
    return {100, 60};
}

void InstallationDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The outline follows the palette, so it stays readable in a dark theme; the icon's is fixed
    // to black.
    if (method_)
        Paint(painter, area, *method_, palette().color(QPalette::WindowText));
    // Paint has restored the painter, so the frame is drawn in the widget's own pixels. It comes
    // last, over the drawing's edges, and needs an empty brush so as not to cover it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

}  // namespace wirecalc::ui::sizing
