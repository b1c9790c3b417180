#include "shell/FieldBox.h"
#include "shell/PickList.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

using shell::FieldBox;

// A pasted list of numbers, as long as the test needs, with a character of two UTF-16 units where
// the box cuts what it shows.
QString huge(qsizetype size = 1 << 20)
{
    QString text(size, QLatin1Char('7'));
    text.replace(FieldBox::longestShown - 1, 2, QString::fromUtf8("\xF0\x9F\x99\x82"));
    return text;
}

class FieldBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        box.setFieldText(whole);
        box.show();
        box.setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    }

    // Opens the box's menu and chooses the entry whose text starts so; gives the entries that could be
    // chosen, without their keys.
    QStringList chooseFromMenu(const QString& entry)
    {
        QStringList enabled;
        QTimer::singleShot(0, &box, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    if (action->isEnabled() && !action->isSeparator())
                        enabled << action->text().section(QLatin1Char('\t'), 0, 0);
                for (QAction* action : menu->actions())
                    if (action->text().startsWith(entry))
                        action->trigger();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&box, &event);
        return enabled;
    }

    const QString whole = huge();
    FieldBox box{QString(), nullptr};
};

TEST_F(FieldBoxTest, KeepsAHugeTextWholeAndShowsItsStart)
{
    EXPECT_EQ(box.fieldText(), whole);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.cursorPosition(), 0);
    // The cut never splits the character of two units; the note counts characters, not units.
    const qsizetype cut = FieldBox::longestShown - 1;
    EXPECT_TRUE(box.text().startsWith(whole.left(cut)));
    EXPECT_EQ(box.text().mid(cut),
              QStringLiteral(" [1044480 more characters not shown here; typing, pasting or Delete replaces them all]"));

    EXPECT_EQ(box.fieldUtf8(), whole.toStdString());
    box.setFieldText(whole.toStdString() + "\u00e4");
    EXPECT_EQ(box.fieldText(), whole + QString::fromUtf8("\u00e4")) << "set from a record's UTF-8";
    EXPECT_EQ(box.fieldUtf8(), whole.toStdString() + "\u00e4");

    QString sameStart = whole;
    sameStart.back() = QLatin1Char('8');
    box.setFieldText(sameStart);
    EXPECT_EQ(box.fieldUtf8(), sameStart.toStdString()) << "a new text that the box shows alike";

    box.setFieldText(QStringLiteral("-1200,"));
    EXPECT_EQ(box.text(), QStringLiteral("-1200,"));
    EXPECT_EQ(box.fieldText(), QStringLiteral("-1200,"));
    EXPECT_EQ(box.fieldUtf8(), "-1200,");
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.fieldUtf8(), "5-1200,") << "typed at the start, which the box shows";
    EXPECT_FALSE(box.isReadOnly());
}

// The huge text acts as one selected block: what a key would do to a selection of all of it.
TEST_F(FieldBoxTest, EditingKeysTakeTheHugeTextWhole)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString field;
        QString clipboard;
    };
    const Case cases[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, QString(), QStringLiteral("pasted")},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QString(), QStringLiteral("pasted")},
        {"typing", Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), QStringLiteral("pasted")},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, QStringLiteral("pasted"), QStringLiteral("pasted")},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QStringLiteral("pasted"), QStringLiteral("pasted")},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, QString(), whole},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, whole, whole},
        {"Right", Qt::Key_Right, Qt::NoModifier, whole, QStringLiteral("pasted")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.setFieldText(whole);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(&box, c.key, c.modifiers);
        EXPECT_EQ(box.fieldText(), c.field);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
        EXPECT_EQ(box.isReadOnly(), c.field.size() > FieldBox::longestShown);
    }
}

// A replaced huge text comes back with Undo, once the box's own undo has nothing left.
TEST_F(FieldBoxTest, UndoBringsTheReplacedTextBack)
{
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_B);
    ASSERT_EQ(box.fieldText(), QStringLiteral("ab"));
    for (int i = 0; i < 3 && box.fieldText() != whole; ++i)
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), whole);
    EXPECT_TRUE(box.isReadOnly());
}

// The box's menu on a huge text offers what the keys do, each for the whole text.
TEST_F(FieldBoxTest, ItsMenuTakesTheHugeTextWhole)
{
    EXPECT_EQ(chooseFromMenu(QStringLiteral("&Copy")),
              (QStringList{QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                           QStringLiteral("Delete"), QStringLiteral("Select All")}))
        << "the entries that can be chosen";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
    EXPECT_EQ(box.fieldText(), whole);
    chooseFromMenu(QStringLiteral("Delete"));
    EXPECT_EQ(box.fieldText(), QString());
    chooseFromMenu(QStringLiteral("&Undo"));
    EXPECT_EQ(box.fieldText(), whole);
}

// A paste that makes an ordinary text huge goes where the selection is, and the box then holds it.
TEST_F(FieldBoxTest, APasteThatMakesTheTextHugeIsHeldWhole)
{
    box.setFieldText(QStringLiteral("(16, 24, 0)"));
    box.setSelection(1, 2);
    QGuiApplication::clipboard()->setText(whole);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), QStringLiteral("(") + whole + QStringLiteral(", 24, 0)"));
    EXPECT_TRUE(box.isReadOnly());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), QStringLiteral("(16, 24, 0)"));

    // The box's menu pastes the same way.
    box.setFieldText(QStringLiteral("(16, 24, 0)"));
    QGuiApplication::clipboard()->setText(whole);
    chooseFromMenu(QStringLiteral("&Paste"));
    EXPECT_EQ(box.fieldText(), whole + QStringLiteral("(16, 24, 0)"));
    EXPECT_TRUE(box.isReadOnly()) << "held, not laid out whole";

    // An ordinary paste stays the box's own.
    box.setFieldText(QStringLiteral("(16, 24, 0)"));
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    box.setCursorPosition(1);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), QStringLiteral("(-16, 24, 0)"));
    EXPECT_EQ(box.cursorPosition(), 2);
}

// A line copied whole carries its line break: a paste leaves out one break at the very end, and
// keeps everything else as it was copied. The paste stays one undo step, as the box's own.
TEST_F(FieldBoxTest, APasteLeavesOutOneLineBreakAtTheEnd)
{
    struct Case {
        const char* copied;
        const char* pasted;
    };
    // clang-format off
    const Case cases[] = {
        {"fx/fire/fireheavysmoke.efx\r\n", "fx/fire/fireheavysmoke.efx"},
        {"fx/fire/fireheavysmoke.efx\n",   "fx/fire/fireheavysmoke.efx"},
        {"fx/fire/fireheavysmoke.efx\r",   "fx/fire/fireheavysmoke.efx"},
        {"fx/fire/a.efx\n\n",              "fx/fire/a.efx\n"},
        {"fx/fire/a.efx\r\n\r\n",          "fx/fire/a.efx\r\n"},
        {"fx/fire/a.efx\n\r",              "fx/fire/a.efx\n"},
        {"fx/fire/\r\na.efx",              "fx/fire/\r\na.efx"},
        {"fx/fire/a.efx ",                 "fx/fire/a.efx "},
        {"\r\n",                           ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied);
        box.setFieldText(QStringLiteral("(\"fx/fire/tinybon.efx\");"));
        box.setSelection(2, 19);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.copied));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        const QString pasted = QString::fromLatin1(c.pasted);
        EXPECT_EQ(box.fieldText(), QStringLiteral("(\"") + pasted + QStringLiteral("\");"));
        EXPECT_EQ(box.cursorPosition(), 2 + pasted.size());
        QTest::keyClicks(&box, QStringLiteral("x"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.fieldText(), QStringLiteral("(\"") + pasted + QStringLiteral("\");"))
            << "typing is a step of its own";
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.fieldText(), QStringLiteral("(\"fx/fire/tinybon.efx\");")) << "the paste is one step";
    }

    // A huge paste, which the box holds whole, the same.
    box.setFieldText(QString());
    QGuiApplication::clipboard()->setText(whole + QStringLiteral("\r\n"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), whole);
    box.setFieldText(QStringLiteral("x"));
    chooseFromMenu(QStringLiteral("&Paste"));
    EXPECT_EQ(box.fieldText(), whole + QStringLiteral("x")) << "the box's menu pastes the same way";
    QGuiApplication::clipboard()->setText(QStringLiteral("smoke\n"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), QStringLiteral("smoke")) << "over a huge text";
}

// A box left for another control shows the start of its text; the focus coming back puts the cursor
// where the mapper left it, and Tab selects the whole text, as in any text box.
TEST_F(FieldBoxTest, ABoxWithoutTheFocusShowsItsStart)
{
    QWidget window;
    // The other box first, so that it takes the focus when the window opens.
    auto* other = new FieldBox(QString(), &window);
    auto* first = new FieldBox(QStringLiteral("(\"fx/smoke/ash_smoke.efx\");"), &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(first->cursorPosition(), 0) << "a new box shows its start";
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("x"));
    EXPECT_EQ(first->fieldText(), QStringLiteral("(\"fx/smoke/ash_smoke.efx\");x"))
        << "typing goes after its first text";

    first->setCursorPosition(5);
    other->setFocus();
    EXPECT_EQ(first->cursorPosition(), 0);
    first->setFocus();
    EXPECT_EQ(first->cursorPosition(), 5) << "back where it was left";
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->selectedText(), first->fieldText());

    // A huge text the same; set from elsewhere, a box shows its start, and typing goes there.
    first->setFieldText(whole);
    first->setCursorPosition(9);
    other->setFocus();
    EXPECT_EQ(first->cursorPosition(), 0);
    first->setFocus();
    EXPECT_EQ(first->cursorPosition(), 9);
    other->setFocus();
    first->setFieldText(QStringLiteral("mp_harbor"));
    first->setFocus();
    EXPECT_EQ(first->cursorPosition(), 0);
}

// A box that takes a short text only, as the find box does, cuts a huge paste as any line edit does.
TEST_F(FieldBoxTest, ABoxOfShortTextCutsAHugePaste)
{
    box.setMaxLength(256);
    box.setFieldText(QString());
    QGuiApplication::clipboard()->setText(whole);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.fieldText(), whole.left(256));
    box.setFieldText(whole);
    EXPECT_EQ(box.fieldText(), whole.left(256));
    EXPECT_FALSE(box.isReadOnly());
}

// Text set from elsewhere, as a pick list sets a picked item, takes the huge text's place.
TEST_F(FieldBoxTest, TextSetFromElsewhereTakesTheHugeTextsPlace)
{
    box.setText(QStringLiteral("ambient_mp_harbor"));
    EXPECT_EQ(box.fieldText(), QStringLiteral("ambient_mp_harbor"));
    EXPECT_FALSE(box.isReadOnly());

    shell::PickList list(nullptr);
    const std::array<const char*, 2> items = {"ambient_mp_harbor", "ambient_mp_toujane"};
    list.setItems(items);
    list.setText(whole);
    EXPECT_EQ(list.fieldText(), whole);
    list.setItems(items);
    EXPECT_EQ(list.fieldText(), whole) << "new items keep the text";
    list.setCurrentIndex(1);
    EXPECT_EQ(list.fieldText(), QStringLiteral("ambient_mp_toujane"));
}

} // namespace
