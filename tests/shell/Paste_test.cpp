#include "WindowTest.h"

#include "shell/FieldBox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <string_view>

namespace {

// Paste in every text control of every window, with a clipboard that holds no text. On X11 a fresh
// session's empty clipboard used to crash the multi-line boxes; the xcb run of this test shows it.
class Paste : public WindowTest {
protected:
    struct Box {
        QWidget* widget;
        std::function<QString()> text;
    };

    static std::vector<Box> textControls()
    {
        std::vector<Box> boxes;
        for (shell::Window* window : showAll()) {
            for (QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>())
                boxes.push_back({area, [area] { return area->toPlainText(); }});
            for (QLineEdit* line : window->findChildren<QLineEdit*>())
                boxes.push_back({line, [line] { return line->text(); }});
        }
        return boxes;
    }

    static void pasteEverywhere()
    {
        const std::vector<Box> boxes = textControls();
        ASSERT_GE(boxes.size(), 30u);
        for (const Box& box : boxes) {
            if (!box.widget->isEnabled() || !box.widget->isVisible())
                continue;
            const QString before = box.text();
            box.widget->window()->activateWindow();
            box.widget->setFocus();
            QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box.widget, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(box.text(), before) << box.widget->objectName().toStdString();
        }
    }
};

TEST_F(Paste, WithNothingCopiedChangesNothing)
{
    QGuiApplication::clipboard()->clear();
    pasteEverywhere();
}

TEST_F(Paste, OfAPictureChangesNothing)
{
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(picture);
    pasteEverywhere();
}

TEST_F(Paste, OfTextStillPastes)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("mp_toujane"));
    shell::Window* main = showAll()[1];
    auto* script = main->findChild<QPlainTextEdit*>(QStringLiteral("Text12"));
    ASSERT_NE(script, nullptr);
    script->setFocus();
    QTest::keyClick(script, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(script->toPlainText(), QStringLiteral("mp_toujane"));
}

// A file name copied from the effects list by a triple click carries its line break; pasted into the
// effect path box, it leaves the break out, and Check Work shows the statement on one line.
TEST_F(Paste, OfALineCopiedWholeLeavesOutItsLineBreak)
{
    windows().show(WindowId::MapGsc);
    auto* path = control<QLineEdit>(WindowId::MapGsc, "txtPath");
    for (const char* lineBreak : {"\r\n", "\n"}) {
        SCOPED_TRACE(lineBreak == std::string_view("\n") ? "LF" : "CR LF");
        QGuiApplication::clipboard()->setText(QStringLiteral("(\"fx/fire/fireheavysmoke.efx\");")
                                              + QString::fromLatin1(lineBreak));
        path->setFocus();
        path->selectAll();
        QTest::keyClick(path, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(path->text(), QStringLiteral("(\"fx/fire/fireheavysmoke.efx\");"));
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(
            control<QLabel>(WindowId::MapGsc, "Label2")
                ->text()
                .contains(QStringLiteral("\r\n level._effect[\"fire\"]= loadfx(\"fx/fire/fireheavysmoke.efx\");\r\n")))
            << control<QLabel>(WindowId::MapGsc, "Label2")->text().toStdString();
    }
}

// X11's middle button pastes the text selected last: the same paste, a huge one held whole too. Only
// a platform with such a selection has it (the xcb run of these tests).
TEST_F(Paste, WithTheMiddleButtonLeavesOutTheLineBreakToo)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "no selection to paste on this platform";
    windows().show(WindowId::MapGsc);
    auto* path = control<shell::FieldBox>(WindowId::MapGsc, "txtPath");
    const QPoint end(path->width() - 4, path->height() / 2);
    path->setFieldText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("(\"fx/fire/fireheavysmoke.efx\");\r\n"),
                                          QClipboard::Selection);
    QTest::mouseClick(path, Qt::MiddleButton, {}, end);
    EXPECT_EQ(path->fieldText(), QStringLiteral("(\"fx/fire/fireheavysmoke.efx\");"));

    const QString huge(shell::FieldBox::longestShown + 1, QLatin1Char('7'));
    path->setFieldText(QString());
    QGuiApplication::clipboard()->setText(huge + QStringLiteral("\n"), QClipboard::Selection);
    QTest::mouseClick(path, Qt::MiddleButton, {}, end);
    EXPECT_EQ(path->fieldText(), huge);
    EXPECT_TRUE(path->isReadOnly()) << "held whole, not laid out";
}

} // namespace
