// A label that wraps its text at the label's width, breaking a word too long for a line, so no
// character is ever cut off at the right.
#pragma once

#include <QLabel>

namespace shell {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace shell
