#include "shell/FieldBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <limits>
#include <utility>

namespace shell {

namespace {

// Characters, not UTF-16 units: the second unit of a pair is not counted.
qsizetype characterCount(QStringView text)
{
    return std::count_if(text.utf16(), text.utf16() + text.size(),
                         [](char16_t unit) { return (unit & 0xFC00) != 0xDC00; });
}

// A key that types a character: with no modifier but Shift, or with AltGr, which Windows reports as
// Ctrl+Alt.
bool isTyping(const QKeyEvent* event)
{
    const QString typed = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return !typed.isEmpty() && typed.front().isPrint() && !modifiers.testFlag(Qt::MetaModifier)
           && modifiers.testFlag(Qt::ControlModifier) == modifiers.testFlag(Qt::AltModifier);
}

// A line copied whole (a triple click in a list, a line of an editor) carries its line break, which a
// one-line field must not take in: one break at the very end is left out, and nothing else.
QString withoutFinalLineBreak(const QString& text)
{
    if (text.endsWith(QLatin1String("\r\n")))
        return text.chopped(2);
    if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        return text.chopped(1);
    return text;
}

} // namespace

FieldBox::FieldBox(const QString& text, QWidget* parent) : QLineEdit(parent)
{
    // A field holds text of any length; a line edit would otherwise cut it at 32,767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &FieldBox::shownText_Change);
    setFieldText(text);
    // The box shows the start of its first text; typing goes after it, as in any text box made with one.
    leftAt_ = this->text().size();
}

void FieldBox::setFieldText(const QString& text)
{
    replaced_.clear();
    leftAt_.reset();
    // A text whose start matches the last one's changes nothing the box shows, and tells nothing.
    utf8_.reset();
    // A box that takes only a short text (the find box) cuts a longer one as any line edit does.
    if (text.size() <= longestShown || maxLength() <= longestShown) {
        whole_.clear();
        shown_.clear();
        setReadOnly(false);
        setText(text);
    } else {
        // Never split a character made of two UTF-16 units.
        qsizetype cut = longestShown;
        if (text[cut].isLowSurrogate())
            --cut;
        whole_ = text;
        shown_ = text.left(cut)
                 + QStringLiteral(" [%1 more characters not shown here; typing, pasting or Delete replaces them all]")
                       .arg(characterCount(QStringView(text).mid(cut)));
        setReadOnly(true);
        setText(shown_);
    }
    setCursorPosition(0);
}

void FieldBox::setFieldText(const std::string& text)
{
    setFieldText(QString::fromStdString(text));
    // Only a huge text is worth keeping twice; an ordinary one converts in no time.
    if (holdsHugeText())
        utf8_ = text;
}

QString FieldBox::fieldText() const
{
    return holdsHugeText() ? whole_ : text();
}

const std::string& FieldBox::fieldUtf8() const
{
    if (!utf8_)
        utf8_ = fieldText().toStdString();
    return *utf8_;
}

void FieldBox::shownText_Change(const QString& text)
{
    utf8_.reset();
    // Text set from elsewhere (a pick list's item, say) takes the place of the huge text.
    if (holdsHugeText() && text != shown_) {
        whole_.clear();
        shown_.clear();
        setReadOnly(false);
    }
}

QString FieldBox::withInserted(const QString& inserted, qsizetype from, qsizetype to) const
{
    if (holdsHugeText())
        return inserted;
    const QString now = text();
    return now.left(from) + inserted + now.mid(to);
}

void FieldBox::replaceWhole(const QString& text)
{
    QString old = fieldText();
    setFieldText(text);
    replaced_ = std::move(old);
}

void FieldBox::pasteClipboard()
{
    pasteFrom(QClipboard::Clipboard);
}

void FieldBox::pasteFrom(QClipboard::Mode mode)
{
    const QString copied = QGuiApplication::clipboard()->text(mode);
    const QString pasted = withoutFinalLineBreak(copied);
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString result = withInserted(pasted, from, hasSelectedText() ? selectionEnd() : from);
    if (holdsHugeText() || (result.size() > longestShown && maxLength() > longestShown)) {
        replaceWhole(result);
        return;
    }
    // An ordinary paste stays the box's own, with its undo and cursor.
    if (mode == QClipboard::Clipboard && pasted.size() == copied.size()) {
        paste();
        return;
    }
    // The box's own paste is one undo step of its own; the box starts a new step where the cursor
    // moves, so the cursor steps away and back on either side.
    startUndoStep();
    insert(pasted);
    startUndoStep();
}

void FieldBox::startUndoStep()
{
    if (text().isEmpty())
        return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = selectionLength();
    setCursorPosition(cursor == 0 ? 1 : 0);
    if (length == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void FieldBox::undoEdit()
{
    // Once the box's own undo has nothing left, the text a replace of the whole took comes back.
    if (!isUndoAvailable() && !replaced_.isNull())
        setFieldText(std::exchange(replaced_, QString()));
    else
        undo();
}

void FieldBox::cutText()
{
    if (!holdsHugeText()) {
        cut();
        return;
    }
    copyText();
    replaceWhole(QString());
}

void FieldBox::copyText()
{
    if (holdsHugeText())
        QGuiApplication::clipboard()->setText(whole_);
    else
        copy();
}

void FieldBox::deleteText()
{
    if (holdsHugeText())
        replaceWhole(QString());
    else
        del();
}

void FieldBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::Undo) && !isUndoAvailable() && !replaced_.isNull()) {
        undoEdit();
        return;
    }
    if (holdsHugeText()) {
        // The huge text acts as one selected block: copied, cut or deleted whole.
        if (event->matches(QKeySequence::Copy)) {
            copyText();
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            cutText();
            return;
        }
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            deleteText();
            return;
        }
        // Typing replaces it, as typing replaces a selection.
        if (isTyping(event))
            replaceWhole(QString());
    }
    QLineEdit::keyPressEvent(event);
}

void FieldBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A box left for another control shows the start of its text, which a wider text would hide. Its
    // own menu and a switch to another window leave it the focus box of its window, cursor and all.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    leftAt_ = cursorPosition();
    setCursorPosition(0);
}

void FieldBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Back where the mapper left it, unless Tab selected the whole text.
    const std::optional<int> at = std::exchange(leftAt_, std::nullopt);
    if (at && !hasSelectedText())
        setCursorPosition(*at);
}

void FieldBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The entries of a line edit's own menu, each through the box, so that a huge text is taken whole
    // and a paste that makes the text huge is not laid out whole.
    const bool huge = holdsHugeText();
    const bool selected = huge || hasSelectedText();
    const bool editable = huge || !isReadOnly();
    QMenu menu;
    const auto entry = [&](const QString& text, QKeySequence::StandardKey keys, bool enabled, auto handler) {
        const QString shortcut = QKeySequence(keys).toString(QKeySequence::NativeText);
        QAction* action = menu.addAction(shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, handler);
    };
    entry(QStringLiteral("&Undo"), QKeySequence::Undo, isUndoAvailable() || !replaced_.isNull(), &FieldBox::undoEdit);
    entry(QStringLiteral("&Redo"), QKeySequence::Redo, !huge && isRedoAvailable(), &QLineEdit::redo);
    menu.addSeparator();
    entry(QStringLiteral("Cu&t"), QKeySequence::Cut, selected && editable, &FieldBox::cutText);
    entry(QStringLiteral("&Copy"), QKeySequence::Copy, selected, &FieldBox::copyText);
    entry(QStringLiteral("&Paste"), QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
          &FieldBox::pasteClipboard);
    entry(QStringLiteral("Delete"), QKeySequence::UnknownKey, selected && editable, &FieldBox::deleteText);
    menu.addSeparator();
    entry(QStringLiteral("Select All"), QKeySequence::SelectAll, !fieldText().isEmpty(), &QLineEdit::selectAll);
    menu.exec(event->globalPos());
}

void FieldBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the text selected last, as X11 programs do: the same paste as the
    // others, at the cursor the click placed.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && (holdsHugeText() || !isReadOnly())) {
        deselect();
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FieldBox::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!holdsHugeText() && maxLength() > longestShown && data && data->hasText()
        && text().size() + data->text().size() > longestShown) {
        const qsizetype at = cursorPositionAt(event->position().toPoint());
        replaceWhole(withInserted(data->text(), at, at));
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

} // namespace shell
