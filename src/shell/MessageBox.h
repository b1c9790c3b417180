// The application's messages: an error or a note, one OK button, the application's title.
#pragma once

#include <QString>

class QWidget;

namespace shell {

class MessageBox {
public:
    // The title every message carries; set once as the application starts.
    static void setTitle(const QString& title);

    static void error(QWidget* parent, const QString& text);
    // Something the mapper should know that is no failure (what an opened file held that was left out).
    static void note(QWidget* parent, const QString& text);

    // Test seam: the next message is answered with OK at once, without showing the box.
    static void setNextAnswer();
    // The text of the last message shown or answered since the last call; empty if none.
    static QString takeLastText();

private:
    struct State {
        bool answerNext = false;
        QString title;
        QString lastText;
    };
    static State& state();
    static void show(QWidget* parent, int icon, const QString& text);
};

} // namespace shell
