/*
 * Every message goes through show(), and the public calls differ only in icon and buttons. One
 * shared state keeps the title, the last text and an answer set beforehand, which the next message
 * of whatever kind uses up.
 */
#include "shell/MessageBox.h"

#include <QMessageBox>

#include <utility>

namespace shell {

MessageBox::State& MessageBox::state()
{
    static State s;
    return s;
}

void MessageBox::setTitle(const QString& title)
{
    state().title = title;
}

QString MessageBox::title()
{
    return state().title;
}

void MessageBox::setNextAnswer(bool yes)
{
    state().answerNext = true;
    state().yes = yes;
}

QString MessageBox::takeLastText()
{
    return std::exchange(state().lastText, QString());
}

void MessageBox::error(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Critical, text);
}

void MessageBox::note(QWidget* parent, const QString& text)
{
    show(parent, QMessageBox::Information, text);
}

bool MessageBox::confirm(QWidget* parent, const QString& text)
{
    return show(parent, QMessageBox::Question, text, true);
}

bool MessageBox::show(QWidget* parent, int icon, const QString& text, bool question)
{
    state().lastText = text;
    // Clearing the flag here limits a set answer to one message. The text is stored before this
    // test, so takeLastText() also reports a message that was answered without a box.
    if (std::exchange(state().answerNext, false))
        return state().yes;
    QMessageBox box(QMessageBox::Icon(icon), state().title, text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (question)
        box.setDefaultButton(QMessageBox::No);
    // A box with only OK never returns Yes, so the result has meaning for questions alone.
    return box.exec() == QMessageBox::Yes;
}

} // namespace shell
