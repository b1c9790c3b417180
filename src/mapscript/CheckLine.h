// The line under "<< Check Work >>" that lists what the last Check Work found, and the marks on the fields.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <vector>

namespace mapscript {

class CheckLine : public QLabel {
    Q_OBJECT
public:
    struct Mark {
        QWidget* field;
        bool error;
        QString message;
    };

    CheckLine(QWidget* parent, int left, int top, int width, int height);

    // Clears the marks of the last check, then frames each field with a problem in red, tells the
    // problem in its tool tip and accessible description, and lists every problem, errors first.
    void showMarks(const std::vector<Mark>& marks);

private:
    void focusField(const QString& link);
    void clearMarks();
    void frame(QWidget* field);

    std::vector<QPointer<QWidget>> marked_;
    std::vector<QPointer<QFrame>> frames_;
    std::vector<QPointer<QWidget>> listed_;
};

} // namespace mapscript
