// A multi-line text box whose paste takes text only, and does nothing when there is none to take.
#pragma once

#include <QPlainTextEdit>

namespace shell {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent);

protected:
    // Qt 6.4's text areas crash on X11 when pasting while nothing has been copied this session; a
    // clipboard with no text is refused before the toolkit looks at it.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace shell
