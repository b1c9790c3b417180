// The question asked before a save replaces a file that another program changed since the window read
// or wrote it: warning icon, Reload, Replace and Cancel, the application's title.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace shell {

class ReplaceQuestion {
public:
    enum class Answer { Reload, Replace, Cancel };

    // The button pressed (Alt+R is Reload, Alt+P Replace); the close box and Escape give Cancel. Without
    // `reload`, there is no Reload button: nothing is left to read.
    static Answer ask(QWidget* parent, const QString& text, bool reload);

    // Test seam: until it is set back to nothing, every ask() returns this answer at once without
    // showing the question (Reload, where there is no such button, gives Cancel).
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
