// The application's messages: an error or a note, one OK button, the application's title.
#pragma once

#include <QString>

class QWidget;

namespace shell {

class MessageBox {
public:
    // The title every message carries; set once as the application starts.
    static void setTitle(const QString& title);
    static QString title();

    static void error(QWidget* parent, const QString& text);
    // Something the mapper should know that is no failure (what an opened file held that was left out).
    static void note(QWidget* parent, const QString& text);
    // A yes-or-no question before a step that cannot be undone; true for Yes. No is the default button.
    static bool confirm(QWidget* parent, const QString& text);

    // Test seam: the next message is answered at once, without showing the box: OK, or Yes or No.
    static void setNextAnswer(bool yes = true);
    // The text of the last message shown or answered since the last call; empty if none.
    static QString takeLastText();

private:
    struct State {
        bool answerNext = false;
        bool yes = true;
        QString title;
        QString lastText;
    };
    static State& state();
    static bool show(QWidget* parent, int icon, const QString& text, bool question = false);
};

} // namespace shell
