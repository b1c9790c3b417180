/*
 * Puts the same test in front of both paste hooks of the text box, so the base class sees only
 * data with some text in it.
 */
#include "shell/TextArea.h"

#include <QMimeData>

namespace shell {

namespace {

bool holdsText(const QMimeData* source)
{
    // The null check must come first.
    return source && source->hasText() && !source->text().isEmpty();
}

} // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const
{
    return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData* source)
{
    if (holdsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace shell
