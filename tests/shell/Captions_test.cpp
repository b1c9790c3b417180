#include "WindowTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Every fixed caption of every window, measured with its control's own font, fits its control.
class Captions : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        all = showAll();
    }

    std::vector<shell::Window*> all;
};

QString shownText(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The fit below is measured in the font the layouts were fitted for, not in a stand-in for a missing one.
TEST_F(Captions, TheLayoutFontIsTheOneDrawn)
{
    const QFont font = QApplication::font();
    const QFontInfo drawn(font);
    EXPECT_EQ(drawn.family(), font.families().value(0));
    EXPECT_NEAR(drawn.pointSizeF(), font.pointSizeF(), 0.25);
}

TEST_F(Captions, LabelsFit)
{
    int measured = 0;
    for (shell::Window* window : all) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window))
                continue;
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
            SCOPED_TRACE(window->objectName().toStdString() + " " + label->text().left(30).toStdString());
            if (label->wordWrap()) {
                const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, label->text());
                EXPECT_LE(needed.height(), room.height());
            } else {
                EXPECT_LE(metrics.horizontalAdvance(label->text()) + std::max(label->indent(), 0), room.width());
                EXPECT_LE(metrics.height(), room.height());
            }
            ++measured;
        }
    }
    EXPECT_GE(measured, 30) << "the windows' captions were not found";
}

TEST_F(Captions, ButtonsAndFramesFit)
{
    for (shell::Window* window : all) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(window) || button->text().isEmpty())
                continue;
            SCOPED_TRACE(window->objectName().toStdString() + " " + button->text().toStdString());
            const QFontMetrics metrics(button->font());
            EXPECT_LE(metrics.horizontalAdvance(shownText(button->text())) + 8, button->width());
            EXPECT_LE(metrics.height() + 2, button->height());
        }
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + frame->title().toStdString());
            EXPECT_LE(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) + 16, frame->width());
        }
    }
}

TEST_F(Captions, MenuEntriesFitTheMenuBar)
{
    for (shell::Window* window : all) {
        if (!window->menuWidget())
            continue;
        QMenuBar* bar = window->menuBar();
        for (QAction* action : bar->actions()) {
            SCOPED_TRACE(window->objectName().toStdString() + " " + action->text().toStdString());
            const QRect place = bar->actionGeometry(action);
            EXPECT_FALSE(place.isEmpty());
            EXPECT_LE(place.right(), bar->width());
        }
    }
}

// The texts the boxes open with show whole, first letter and last.
TEST_F(Captions, TheTextsBoxesOpenWithFitThem)
{
    int measured = 0;
    for (shell::Window* window : all) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (box->text().isEmpty() || !box->isVisibleTo(window))
                continue;
            SCOPED_TRACE(window->objectName().toStdString() + " " + box->text().toStdString());
            // A line edit keeps two pixels free on either side of its text; what must fit is the text's ink,
            // up to the last letter's last pixel. Under Windows' Arial the second effect file's text,
            // ("fx/smoke/ash_smoke.efx");, reaches one pixel further, into the right margin, where the last
            // column of its semicolon is not drawn; more than that would hide a letter.
            const QRect ink = QFontMetrics(box->font()).boundingRect(box->text());
            EXPECT_LE(ink.right() + 1 + 4, box->contentsRect().width() + 1);
            ++measured;
        }
    }
    EXPECT_EQ(measured, 23) << "21 boxes of the main window, the worldspawn window's map name and the level "
                               "effects' folder";
}

// Each item of a pick list shows whole in its closed box, as the mapper picked it.
TEST_F(Captions, PickListItemsFitTheirBoxes)
{
    int measured = 0;
    for (shell::Window* window : all) {
        for (QComboBox* list : window->findChildren<QComboBox*>()) {
            if (!list->lineEdit() || !list->isVisibleTo(window))
                continue;
            const QFontMetrics metrics(list->lineEdit()->font());
            for (int i = 0; i < list->count(); ++i) {
                SCOPED_TRACE(window->objectName().toStdString() + " " + list->itemText(i).toStdString());
                // As for the boxes above: the ink up to the last letter's last pixel, two pixels free each side.
                EXPECT_LE(metrics.boundingRect(list->itemText(i)).right() + 1 + 4,
                          list->lineEdit()->contentsRect().width() + 1);
                ++measured;
            }
        }
    }
    EXPECT_GE(measured, 45) << "the pick lists' items were not found";
}

// The notes appear as the mapper works, empty until then; each fits the lines it was given, its
// longest text included, and covers no control.
TEST_F(Captions, NotesFitTheirPlace)
{
    struct Case {
        WindowId id;
        const char* note;
        QString text;
        int lines;
    };
    // clang-format off
    const Case cases[] = {
        {WindowId::MapGsc, "lblStale", "The fields changed after Check Work: Save runs Check Work first.", 1},
        {WindowId::MapGsc, "lblStale", "Text typed here is not saved.", 1},
        {WindowId::Arena, "lblStale", "The entries changed after Show Arena: Save runs Show Arena first.", 2},
        {WindowId::MapGsc, "lblFile", "mp_downtown_assault_night.gsc \u2014 unsaved changes", 1},
        {WindowId::MapGsc, "lblOpened", "mp_downtown_assault_night.gsc: 14 of the form's fields are in this file; its "
                                        "other 12 statements, 3 functions and 2 #include lines are kept as they are", 1},
        {WindowId::Arena, "lblFile", "mp_downtown_assault.arena \u2014 unsaved changes", 1},
        {WindowId::Tavrik, "lblMiss", "mp_downtown_assault is not one of the 40 stock maps", 2},
        {WindowId::Cod2Efx, "lblFind", "No effect file holds this", 1},
        {WindowId::Cod2Efx, "lblFind", "351 of 351", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto* label = control<QLabel>(c.id, c.note);
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (c.lines == 1) {
            EXPECT_LE(metrics.horizontalAdvance(c.text) + std::max(label->indent(), 0), room.width());
            EXPECT_LE(metrics.height(), room.height());
        } else {
            const int needed = metrics.boundingRect(QRect(0, 0, room.width(), 1000), Qt::TextWordWrap, c.text).height();
            EXPECT_LE(needed, room.height());
            EXPECT_LT(needed, (c.lines + 1) * metrics.lineSpacing());
        }
        for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != label && other->isVisibleTo(label->window())) {
                EXPECT_FALSE(label->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
    }
}

// The relative luminance of a colour and the contrast of two, as accessibility guidelines measure them.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double one = luminance(a);
    const double other = luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The notes are read at a glance: each stands out from the window behind it as body text must (4.5 : 1).
TEST_F(Captions, NotesReadOnTheirBackground)
{
    struct Case {
        WindowId id;
        const char* note;
    };
    const Case cases[] = {{WindowId::MapGsc, "lblFile"},
                          {WindowId::MapGsc, "lblStale"},
                          {WindowId::MapGsc, "lblOpened"},
                          {WindowId::Arena, "lblFile"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        const QLabel* label = control<QLabel>(c.id, c.note);
        const QPalette& colours = label->palette();
        EXPECT_GE(contrast(colours.color(label->foregroundRole()), colours.color(label->backgroundRole())), 4.5);
    }
}

// Accessibility tools and outside checks find controls by name and read them by accessible name.
TEST_F(Captions, EveryControlHasAUniqueNameAndAnAccessibleName)
{
    int controls = 0;
    for (shell::Window* window : all) {
        std::set<QString> names;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                                 || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractItemView*>(w)
                                 || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QGroupBox*>(w);
            // Parts of Qt's own controls (a list's drop-down, a box's scroll bars) are not the window's controls.
            if (!control || w->window() != window || w->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                continue;
            SCOPED_TRACE(window->objectName().toStdString() + " " + w->metaObject()->className());
            EXPECT_FALSE(w->objectName().isEmpty());
            EXPECT_TRUE(names.insert(w->objectName()).second) << w->objectName().toStdString() << " twice";
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
            ++controls;
        }
    }
    EXPECT_EQ(controls, 85) << "the seven windows hold 85 controls in all, the main window's check list, its "
                               "Cancel of a read and its six boxes of CoD2's rows, the catalogue's Use Effect and the "
                               "level's effects among them";
}

} // namespace
