// A frame that groups controls: a plain border whose top runs through the middle of its caption, so
// controls placed just below the caption stay clear of the border.
#pragma once

#include <QGroupBox>

namespace shell {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace shell
