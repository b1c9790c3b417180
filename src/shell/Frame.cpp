#include "shell/Frame.h"

#include <QPainter>

namespace shell {

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // An etched line: a dark rectangle with a light one a pixel to its lower right, both whole at
    // every screen scale.
    const QRect dark(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(dark.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(dark);

    // The caption stands on the window's own colour, breaking the border's top line.
    const int indent = metrics.averageCharWidth();
    const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + indent, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

} // namespace shell
