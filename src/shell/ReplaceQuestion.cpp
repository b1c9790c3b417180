/*
 * Asks through a modal box what to do about a file about to be replaced, and reduces the outcome
 * to one of three answers. A preset answer bypasses the box; it and the log of asked texts live in
 * one state shared by every call.
 */
#include "shell/ReplaceQuestion.h"

#include "shell/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace shell {

ReplaceQuestion::State& ReplaceQuestion::state()
{
    static State s;
    return s;
}

void ReplaceQuestion::setAnswer(std::optional<Answer> answer)
{
    state().answer = answer;
}

QStringList ReplaceQuestion::takeAskedTexts()
{
    // Empties the log as it hands it over, so no text is returned twice.
    return std::exchange(state().asked, QStringList());
}

ReplaceQuestion::Answer ReplaceQuestion::ask(QWidget* parent, const QString& text, bool reload)
{
    // Logged before the early return, so questions answered without a box are listed too.
    state().asked << text;
    if (state().answer)
        return *state().answer == Answer::Reload && !reload ? Answer::Cancel : *state().answer;

    QMessageBox box(QMessageBox::Warning, MessageBox::title(), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    // A path, quoted in the question, never reads as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* reloadButton = reload ? box.addButton(QStringLiteral("&Reload"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* replaceButton = box.addButton(QStringLiteral("Re&place"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(QMessageBox::Cancel);
    cancelButton->setText(QStringLiteral("Cancel"));
    // Both other answers lose something: Enter, like Escape, writes and reads nothing.
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    // For buttons added with their own text, exec() returns an opaque value, so the pointers tell
    // which was pressed.
    box.exec();
    if (box.clickedButton() == replaceButton)
        return Answer::Replace;
    // Without the null test, a missing Reload button would equal a null clickedButton() and give
    // Reload.
    if (reloadButton && box.clickedButton() == reloadButton)
        return Answer::Reload;
    return Answer::Cancel;
}

} // namespace shell
