// The application's error message: error icon, one OK button, the application's title.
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

    // Test seam: the next error() is answered with OK at once, without showing the box.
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
};

} // namespace shell
