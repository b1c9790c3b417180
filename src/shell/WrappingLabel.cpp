#include "shell/WrappingLabel.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace shell {

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    // The frame, if any, as a plain label draws it; the text then wraps anywhere a word must break.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int inset = std::max(indent(), 0);
    QString lines = text();
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(QRectF(contentsRect().adjusted(inset, 0, 0, 0)), lines, option);
}

} // namespace shell
