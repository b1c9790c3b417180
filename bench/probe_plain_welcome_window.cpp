// The toolkit's floor for start-up: the welcome window made with plain Qt alone, ended at its first expose.
// It has the welcome window's kind, size, font, text and buttons, so the ratio to it is what the tool adds.
// Built with TAVRIK_WHOLE_PROCESS, it ends as a program does, its teardown timed too.
#include "QuitOnFirstExpose.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setPointSize(8);
    app.setFont(font);

    // Sizes in pixels at 15 twips a pixel: the client area is 6030 x 3195 twips.
    QWidget window(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Tavrik Gaming Tools"));
    window.setFixedSize(402, 213);
    QPushButton ok(QStringLiteral("OK"), &window);
    ok.setGeometry(312, 8, 81, 25);
    ok.setDefault(true);
    QPushButton cancel(QStringLiteral("Cancel"), &window);
    cancel.setGeometry(312, 40, 81, 25);
    QLabel text(QStringLiteral("Welcome to Tavrik Gaming Tools - When you click Ok => you will find out how simple i "
                               "made it for you to make your GSC files and Arena Files, also with an addition i have "
                               "added in CoD2 Tools, NOW that is great all in one place.  Hope you will enjoy the "
                               "application that i have designed for you Mappers."),
                &window);
    text.setGeometry(8, 16, 297, 185);
    text.setTextFormat(Qt::PlainText);
    text.setFrameStyle(QFrame::Box | QFrame::Plain);
    text.setWordWrap(true);
    text.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text.setMargin(2);
    ok.setFocus();

    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());

#ifdef TAVRIK_WHOLE_PROCESS
    QuitOnFirstExpose quit([&window] { return &window; }, QuitOnFirstExpose::End::AsTheProgramDoes);
#else
    QuitOnFirstExpose quit([&window] { return &window; });
#endif
    app.installEventFilter(&quit);
    window.show();
    return app.exec();
}
