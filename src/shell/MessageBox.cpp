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

void MessageBox::setNextAnswer()
{
    state().answerNext = true;
}

QString MessageBox::takeLastText()
{
    return std::exchange(state().lastText, QString());
}

void MessageBox::error(QWidget* parent, const QString& text)
{
    state().lastText = text;
    if (std::exchange(state().answerNext, false))
        return;
    QMessageBox box(QMessageBox::Critical, state().title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace shell
