#include "shell/SaveQuestion.h"

#include "shell/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace shell {

SaveQuestion::State& SaveQuestion::state()
{
    static State s;
    return s;
}

void SaveQuestion::setAnswer(std::optional<Answer> answer)
{
    state().answer = answer;
}

QStringList SaveQuestion::takeAskedTexts()
{
    return std::exchange(state().asked, QStringList());
}

SaveQuestion::Answer SaveQuestion::ask(QWidget* parent, const QString& text)
{
    state().asked << text;
    if (state().answer)
        return *state().answer;

    QMessageBox box(QMessageBox::Question, MessageBox::title(), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    // A field's text, quoted in the question, never reads as markup.
    box.setTextFormat(Qt::PlainText);
    // The same words on every desktop (some themes name Discard "Close without Saving"), with access
    // keys: Alt+S saves, Alt+D discards, Escape cancels.
    box.button(QMessageBox::Save)->setText(QStringLiteral("&Save"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("&Discard"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    default:
        return Answer::Cancel;
    }
}

bool SaveQuestion::saveOrDiscard(QWidget* parent, const QString& text, const std::function<bool()>& save)
{
    switch (ask(parent, text)) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

} // namespace shell
