/*
 * A narrow widget that paints its text in bold, turned to read upwards, and sizes itself for that
 * turned text.
 */
#include "ui/UGraphAxisTitle.h"

#include <QPainter>

namespace velomat {
namespace {

constexpr int kPadding = 4;

} // namespace

GraphAxisTitle::GraphAxisTitle(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Fixed width, so the grid column is exactly as wide as the turned text; the height follows
    // the row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAccessibleName(text);
}

void GraphAxisTitle::SetText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    // updateGeometry is called because a longer text asks for a taller widget.
    updateGeometry();
    update();
}

QSize GraphAxisTitle::sizeHint() const {
    // Width and height swap because the text is turned. Example: a 13-pixel line and 120-pixel
    // text ask for 21 x 128.
    return QSize(fontMetrics().height() + 2 * kPadding,
                 fontMetrics().horizontalAdvance(text_) + 2 * kPadding);
}

void GraphAxisTitle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Upwards: turned a quarter to the left about the middle of the widget.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(-90);
    // In the turned coordinates the widget's height runs along x and its width along y, so the box
    // swaps them, centred on the origin.
    const QRectF box(-height() / 2.0, -width() / 2.0, height(), width());
    painter.drawText(box, Qt::AlignCenter, text_);
}

} // namespace velomat
