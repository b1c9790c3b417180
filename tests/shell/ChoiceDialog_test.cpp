/*
 * Checks a modal dialog that asks for one item of a list, first shown for real and then answered
 * in advance. The calls to `ask` return only once the dialog has gone, so a test queues its
 * callback with `whenShown` before calling `ask`. The callback runs during that call, records what
 * it sees in the test's locals and ends the dialog; the checks follow when `ask` returns.
 */
#include "shell/ChoiceDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Open Arena File");
const QString kPrompt = QStringLiteral("This arena file lists several maps. Pick the one to open:");
const QStringList kItems = {QStringLiteral("mp_harbour (Harbour)"), QStringLiteral("mp_quarry (Quarry)"),
                            QStringLiteral("mp_saltmarsh")};

// Answers the dialog once it is up, as a person would; until then it looks again every few milliseconds.
void whenShown(const std::function<void(QDialog&)>& answer)
{
    // The lambda holds its own copy of `answer`, since `whenShown` has returned by the time the
    // timer fires.
    QTimer::singleShot(10, qApp, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return whenShown(answer);
        answer(*dialog);
    });
}

// A failed ASSERT returns from this function only, not from the test that called it, and it
// compiles only in a function that returns void.
void press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(which)->click();
}

TEST(ChoiceDialog, GivesTheIndexChosenOrNothing)
{
    struct Case {
        const char* what;
        // Index to select before leaving; empty leaves the dialog's initial selection as it is.
        std::optional<int> pick;
        std::function<void(QDialog&)> leave;
        std::optional<int> want;
    };
    const auto ok = [](QDialog& dialog) { press(dialog, QDialogButtonBox::Ok); };
    const auto cancel = [](QDialog& dialog) { press(dialog, QDialogButtonBox::Cancel); };
    const auto close = [](QDialog& dialog) { dialog.close(); };
    // clang-format off
    const Case cases[] = {
        {"the second item, then OK", 1, ok, 1},
        {"OK at once takes the first item", std::nullopt, ok, 0},
        {"the second item, then Cancel", 1, cancel, std::nullopt},
        {"closed with its close box", 2, close, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        QString title;
        QStringList shown;
        // Starts as true so that a dialog without `cboChoice` fails the check below instead of
        // passing unseen.
        bool editable = true;
        whenShown([&](QDialog& dialog) {
            title = dialog.windowTitle();
            auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("cboChoice"));
            if (choice) {
                editable = choice->isEditable();
                for (int i = 0; i < choice->count(); ++i)
                    shown << choice->itemText(i);
                if (c.pick)
                    choice->setCurrentIndex(*c.pick);
            }
            c.leave(dialog);
        });
        EXPECT_EQ(shell::ChoiceDialog::ask(nullptr, kTitle, kPrompt, kItems), c.want) << c.what;
        EXPECT_EQ(title, kTitle) << c.what;
        EXPECT_EQ(shown, kItems) << c.what;
        EXPECT_FALSE(editable) << c.what;
    }
}

// The prompt reads on one line and each map's name shows whole, beside short names as beside a long one.
TEST(ChoiceDialog, ThePromptAndTheNamesFit)
{
    const QStringList longName = {QStringLiteral("mp_downtown_assault_night (Downtown Assault, Night)"),
                                  QStringLiteral("mp_x")};
    for (const QStringList& items : {kItems, longName}) {
        SCOPED_TRACE(items.front().toStdString());
        // If no label is found, both its widths stay 0 and compare as fitting; `lines` staying 0
        // is what then fails.
        int promptWidth = 0, labelWidth = 0, lines = 0, widestItem = 0, listWidth = 0;
        whenShown([&](QDialog& dialog) {
            if (auto* label = dialog.findChild<QLabel*>()) {
                const QFontMetrics metrics(label->font());
                promptWidth = metrics.horizontalAdvance(kPrompt);
                labelWidth = label->contentsRect().width();
                // Whole division: with a line spacing of 16, heights from 16 to 31 count as one
                // line and 32 as two.
                lines = label->height() / metrics.lineSpacing();
            }
            if (auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("cboChoice"))) {
                for (const QString& item : items)
                    widestItem = std::max(widestItem, choice->fontMetrics().horizontalAdvance(item));
                // What the closed list shows its text in: its width less the arrow and the frame.
                QStyleOptionComboBox option;
                // Copies the widget's rectangle and state into the option; without them the style
                // would measure an empty box.
                option.initFrom(choice);
                listWidth = choice->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, choice)
                                .width();
            }
            press(dialog, QDialogButtonBox::Cancel);
        });
        shell::ChoiceDialog::ask(nullptr, kTitle, kPrompt, items);
        EXPECT_GE(labelWidth, promptWidth) << "the prompt on one line";
        EXPECT_EQ(lines, 1);
        EXPECT_GE(listWidth, widestItem);
    }
}

TEST(ChoiceDialog, SeamAnswersWithoutShowingAndKeepsTheItemsOffered)
{
    for (const std::optional<int> answer : {std::optional<int>(2), std::optional<int>()}) {
        // Were the dialog shown after all, this closes it and tells.
        bool shown = false;
        // The timer's context object: it dies at the end of each round and takes a pending timer
        // with it, so the lambda can't fire later and write to a `shown` that is gone.
        QObject guard;
        QTimer::singleShot(500, &guard, [&shown] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                shown = true;
                dialog->close();
            }
        });
        shell::ChoiceDialog::setNextAnswer(answer);
        // For the empty answer this alone proves little, as a dialog closed by the timer gives
        // nothing too; `shown` tells the two apart.
        EXPECT_EQ(shell::ChoiceDialog::ask(nullptr, kTitle, kPrompt, kItems), answer);
        EXPECT_FALSE(shown);
        EXPECT_EQ(shell::ChoiceDialog::takeLastItems(), kItems);
        // Taking the items also clears them, so a second take gives an empty list.
        EXPECT_EQ(shell::ChoiceDialog::takeLastItems(), QStringList());
    }
}

} // namespace
