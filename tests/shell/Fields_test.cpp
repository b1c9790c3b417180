#include "WindowTest.h"

#include "shell/FileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What every field of every window does for the mapper, whichever window it is on.
class Fields : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        all = showAll();
    }

    template <class T> std::vector<T*> every() const
    {
        std::vector<T*> found;
        for (shell::Window* window : all)
            for (T* control : window->findChildren<T*>())
                found.push_back(control);
        return found;
    }

    static QString name(const QWidget* control)
    {
        return control->window()->objectName() + QLatin1Char('.')
               + (control->objectName().isEmpty() ? control->parentWidget()->objectName() : control->objectName());
    }

    std::vector<shell::Window*> all;
};

// Well past the 32,767 characters a line edit keeps by default, and not a repeat of one letter.
QString longText()
{
    QString text;
    for (int i = 0; text.size() < 102400; ++i)
        text += QStringLiteral("fx/piece_%1.efx;").arg(i);
    return text.left(102400);
}

TEST_F(Fields, EverySingleLineFieldTakesTextOfAnyLength)
{
    const QString text = longText();
    const std::vector<QLineEdit*> boxes = every<QLineEdit>();
    ASSERT_EQ(boxes.size(), 50u) << "27 text boxes, the six of CoD2's rows, the arena's two entries, the two find "
                                    "boxes, the level effects' folder and the 12 pick lists' edit texts";
    for (QLineEdit* box : boxes) {
        SCOPED_TRACE(name(box).toStdString());
        box->setText(text);
        // The find box looks for a file name, which is never long: it keeps a huge paste from stalling it.
        EXPECT_EQ(box->text().size(), box->objectName() == QLatin1String("txtFind") ? 256 : text.size());
    }
}

TEST_F(Fields, LongFieldsAreSavedWhole)
{
    const QString text = longText();
    control<QLineEdit>(WindowId::MapGsc, "txtPath")->setText(text);
    control<QComboBox>(WindowId::MapGsc, "cboAmbient")->setEditText(text);
    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    const QString script = scratch.filePath(QStringLiteral("long.gsc"));
    shell::FileDialog::setNextFileName(script);
    trigger(WindowId::MapGsc, "mnuSave");
    const QByteArray saved = readFile(script);
    EXPECT_EQ(saved.size(), 548 - 24 + 2 * text.size()) << "the worked example with two fields grown";
    EXPECT_TRUE(saved.contains(" level._effect[\"fire\"]= loadfx" + text.toUtf8() + "\r\n"));
    EXPECT_TRUE(saved.contains(" ambientPlay (\"" + text.toUtf8() + "\");\r\n"));

    control<QLineEdit>(WindowId::Arena, "txtMap")->setText(text);
    control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("Toujane"));
    control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(text);
    control<QPushButton>(WindowId::Arena, "Command2")->click();
    const QString arena = scratch.filePath(QStringLiteral("long.arena"));
    shell::FileDialog::setNextFileName(arena);
    control<QPushButton>(WindowId::Arena, "Command1")->click();
    EXPECT_EQ(readFile(arena), "{\r\nmap \"" + text.toUtf8() + "\"\r\nlongname \"Toujane\"\r\ngametype \""
                                   + text.toUtf8() + "\"\r\n}\r\n");
}

TEST_F(Fields, TabAndShiftTabLeaveEveryMultiLineBox)
{
    const std::vector<QPlainTextEdit*> areas = every<QPlainTextEdit>();
    ASSERT_EQ(areas.size(), 3u) << "the script box, the effects listing and the worldspawn display";
    for (QPlainTextEdit* area : areas) {
        SCOPED_TRACE(name(area).toStdString());
        ASSERT_TRUE(activate(area->window()));
        area->setPlainText(QStringLiteral("line one\nline two"));
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            area->setFocus();
            ASSERT_TRUE(area->hasFocus());
            QTest::keyClick(area, Qt::Key_Tab, modifiers);
            EXPECT_FALSE(area->hasFocus()) << (modifiers ? "Shift+Tab" : "Tab");
            EXPECT_EQ(area->toPlainText(), QStringLiteral("line one\nline two")) << "no tab typed";
        }
    }
}

TEST_F(Fields, PickListsDropDownWideEnoughForTheirWidestItem)
{
    // The worldspawn list is filled as it drops down; the others hold their items since Load.
    const std::vector<QComboBox*> lists = every<QComboBox>();
    ASSERT_EQ(lists.size(), 12u);
    for (QComboBox* list : lists) {
        SCOPED_TRACE(name(list).toStdString());
        const QSize closed = list->size();
        list->showPopup();
        ASSERT_GT(list->count(), 0);
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(i)));
        EXPECT_GE(list->view()->viewport()->width(), widest) << "the widest item is not cut";
        list->hidePopup();
        EXPECT_EQ(list->size(), closed) << "the closed box keeps its size";
    }
}

TEST_F(Fields, AClosedPickListShowsTheStartOfItsText)
{
    QComboBox* list = control<QComboBox>(WindowId::MapGsc, "cboSoldierV");
    ASSERT_TRUE(activate(list->window()));
    list->setFocus();
    QTest::keyClicks(list, QStringLiteral("american_soldiervariation"));
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 25) << "while typing, the cursor follows the text";
    control<QLineEdit>(WindowId::MapGsc, "txtLayoutImage")->setFocus();
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << "once left, the box shows where the items differ";

    list->setFocus();
    list->showPopup();
    QTest::keyClick(list->view(), Qt::Key_End);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(list->currentText(), QStringLiteral("russian_soldiervariation"));
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 0) << "a picked item shows from its start";
}

} // namespace

namespace {

// A frame's caption runs through its top border; the controls in it start below the caption, so none
// overlaps the border or the caption.
// A text wider than its box shows its start while the box does not have the focus: the box is not
// scrolled to a cursor at the end, on any screen.
TEST_F(Fields, EveryBoxWithoutTheFocusShowsTheStartOfItsText)
{
    int checked = 0;
    for (QLineEdit* box : every<QLineEdit>()) {
        if (!box->isVisible() || box->hasFocus())
            continue;
        SCOPED_TRACE(name(box).toStdString());
        EXPECT_EQ(box->cursorPosition(), 0);
        ++checked;
    }
    EXPECT_GE(checked, 30);

    // The second effect file box, with a text far wider than it: the first character shows.
    auto* box = control<QLineEdit>(WindowId::MapGsc, "txtPathFx");
    ASSERT_TRUE(activate(box->window()));
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("(\"fx/smoke/thin_light_smoke_s_and_thick_smoke_fill_the_valley.efx\");"));
    const auto cursorLeft = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
    ASSERT_GT(cursorLeft(), box->width() / 2) << "while typing, the box shows the end";
    control<QLineEdit>(WindowId::MapGsc, "txtLayoutImage")->setFocus();
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_LT(cursorLeft(), box->fontMetrics().averageCharWidth()) << "the first character shows";
}

TEST_F(Fields, ControlsInAFrameStandClearOfItsCaptionAndBorder)
{
    const std::vector<QGroupBox*> frames = every<QGroupBox>();
    ASSERT_EQ(frames.size(), 4u);
    for (QGroupBox* frame : frames) {
        SCOPED_TRACE(name(frame).toStdString());
        // The border's top line, as drawn: the first row near the right edge that is not background.
        const QImage picture = frame->grab().toImage().scaled(frame->size());
        const QColor ground = frame->palette().color(QPalette::Window);
        int borderTop = 0;
        while (borderTop < picture.height() && picture.pixelColor(frame->width() - 6, borderTop) == ground)
            ++borderTop;
        const int captionBottom = QFontMetrics(frame->font()).height();
        EXPECT_LT(borderTop, captionBottom) << "the border runs through the caption";
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(frame))
                continue;
            SCOPED_TRACE(name(child).toStdString());
            EXPECT_GE(child->y(), captionBottom);
            EXPECT_GT(child->y(), borderTop + 1);
            EXPECT_GE(child->x(), 2);
            EXPECT_LE(child->geometry().right(), frame->width() - 3) << "clear of the right border";
        }
    }
}

} // namespace
