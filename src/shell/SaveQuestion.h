// The question asked before changes that no save holds are lost: question icon, Save, Discard and
// Cancel, the application's title.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace shell {

class SaveQuestion {
public:
    enum class Answer { Save, Discard, Cancel };

    // The button pressed (Alt+S is Save, Alt+D Discard); the close box and Escape give Cancel.
    static Answer ask(QWidget* parent, const QString& text);
    // Asks, and runs `save` on Save: whether the step that asked may go on (saved, or Discard).
    static bool saveOrDiscard(QWidget* parent, const QString& text, const std::function<bool()>& save);

    // Test seam: until it is set back to nothing, every ask() returns this answer at once without
    // showing the question (one end may ask in two windows).
    static void setAnswer(std::optional<Answer> answer);
    // The texts of the questions shown or answered since the last call, in order.
    static QStringList takeAskedTexts();

private:
    struct State {
        std::optional<Answer> answer;
        QStringList asked;
    };
    static State& state();
};

} // namespace shell
