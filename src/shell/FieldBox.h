// A one-line text box for a field of any length. A huge text, which the toolkit would take seconds to
// lay out, shows its start, read-only, and is kept whole: typing, pasting or Delete replaces it whole.
// A paste leaves out one line break at the very end of the pasted text. A box without the focus shows
// the start of its text.
#pragma once

#include "shell/ShownText.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>
#include <string>

namespace shell {

class FieldBox : public QLineEdit {
    Q_OBJECT
public:
    // A text longer than this shows its start and says how much is left out, as a huge line of the
    // script box does.
    static constexpr qsizetype longestShown = ShownText::longestLine;

    FieldBox(const QString& text, QWidget* parent);

    // The whole text, shown from its start.
    void setFieldText(const QString& text);
    // The same from a record's UTF-8 text, whose bytes a huge text keeps for fieldUtf8().
    void setFieldText(const std::string& text);
    // The whole text, however much of it the box shows.
    QString fieldText() const;
    // The whole text in UTF-8, as a record holds it; converted once for each text the box holds.
    const std::string& fieldUtf8() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool holdsHugeText() const { return !whole_.isNull(); }
    // The text a paste or drop makes: `inserted` in place of the characters from `from` to `to`, or in
    // place of a huge text.
    QString withInserted(const QString& inserted, qsizetype from, qsizetype to) const;
    // Replaces the whole text at the mapper's hand, keeping the old one for one undo.
    void replaceWhole(const QString& text);
    // Ends the undo step the box's edits so far make, keeping the cursor and selection where they are.
    void startUndoStep();
    // The editing entries, each taking a huge text whole.
    void undoEdit();
    void cutText();
    void copyText();
    void pasteClipboard();
    // A paste from the clipboard, or from the text selected last (X11's middle button).
    void pasteFrom(QClipboard::Mode mode);
    void deleteText();
    void shownText_Change(const QString& text);

    // The huge text and what the box shows of it; both null for an ordinary text, which the box holds.
    QString whole_;
    QString shown_;
    // The whole text in UTF-8, once asked for or set so.
    mutable std::optional<std::string> utf8_;
    // The text a replace of the whole took away, until the next undo or change.
    QString replaced_;
    // Where the cursor was when the box, left or new, was set to show the start of its text; where the
    // cursor goes back when the focus does.
    std::optional<int> leftAt_;
};

} // namespace shell
