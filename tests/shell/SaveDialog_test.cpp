/*
 * Tests the save and open file dialogs in two ways: through the real modal window, and through the
 * seam that supplies the next answer without one. A test queues its steps with whenModal and then
 * calls ask, which does not return until the dialog closes. Meanwhile timer ticks run in the
 * dialog's event loop and hand the active modal window to the first queued step. The steps must
 * therefore be queued before ask is called.
 */
#include "WindowTest.h"

#include "shell/OpenDialog.h"
#include "shell/SaveDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

class SaveDialogTest : public WindowTest {
protected:
    // Answers the modal windows as they come up, one step each, as a person would. A step returns false
    // while the window it waits for is not up yet.
    using Step = std::function<bool(QWidget*)>;
    // Ticking goes on while steps remain, whether or not a modal window is up, and ends at the
    // first tick that finds the queue empty.
    void whenModal(std::vector<Step> steps)
    {
        pending = std::move(steps);
        poll();
    }

    std::vector<Step> pending;
    // Titles of the windows answered, in the order their steps finished: a window opened from
    // inside a step comes before the one whose step opened it.
    QStringList titles;

private:
    // A step may open a nested modal window before it returns, so the next tick is due before it runs.
    void poll()
    {
        QTimer::singleShot(20, &guard, [this] {
            if (pending.empty())
                return;
            poll();
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            const QString title = modal->windowTitle();
            Step step = pending.front();
            // Taken off before it runs: a nested tick during the step must find the next step at
            // the front, not this one again. A step that returns false goes back to the front.
            pending.erase(pending.begin());
            if (step(modal))
                titles << title;
            else
                pending.insert(pending.begin(), step);
        });
    }

    // Context object of the timer: Qt drops a waiting tick once it is destroyed. As the last
    // member it is destroyed first, before the queue and titles that a tick uses.
    QObject guard;
};

// As a step, it returns false for anything but a file dialog and so is tried again on a later
// tick. It finds the name box by its object name in Qt's own dialog, which a native dialog would
// not offer.
bool typeNameAndAccept(QWidget* modal, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog)
        return false;
    // With a default suffix Qt would extend a name that has none, and mp_new would not come back
    // as typed.
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so
    // QFileDialog's own checks still run.
    static_cast<QDialog*>(dialog)->accept();
    return true;
}

bool cancel(QWidget* modal)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog)
        dialog->reject();
    return dialog;
}

// The two file dialogs, for what they share: the seam, cancel, and the folder they open in.
struct Kind {
    const char* name;
    QString (*ask)(const QString& title);
    void (*answerNext)(const QString& path);
    QFileDialog::AcceptMode mode;
};

const Kind kinds[] = {
    {"save", [](const QString& title) { return shell::SaveDialog::ask(nullptr, title); },
     shell::SaveDialog::setNextFileName, QFileDialog::AcceptSave},
    {"open",
     [](const QString& title) {
         return shell::OpenDialog::ask(nullptr, title, {QStringLiteral("Map Scripts (*.gsc)")});
     },
     shell::OpenDialog::setNextFileName, QFileDialog::AcceptOpen},
};

TEST_F(SaveDialogTest, RealDialogReturnsTheTypedNameWithNoExtensionAdded)
{
    const QString path = scratch.filePath(QStringLiteral("mp_new"));
    whenModal({[&](QWidget* m) {
        if (auto* dialog = qobject_cast<QFileDialog*>(m)) {
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Arena Files (*.arena)")});
        }
        return typeNameAndAccept(m, path);
    }});
    EXPECT_EQ(shell::SaveDialog::ask(nullptr, QStringLiteral("Arena CFG"), QStringLiteral("Arena Files (*.arena)")),
              path);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Arena CFG")});
}

// Accepting an existing name raises the question from inside the first step, so the second step
// runs nested in it and finishes first. Had no question come up, its step would stay queued and
// titles would hold one entry instead of two.
TEST_F(SaveDialogTest, RealDialogAsksBeforeReplacingAnExistingFile)
{
    const QString path = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(path, "old");
    whenModal({
        [&](QWidget* m) { return typeNameAndAccept(m, path); },
        [](QWidget* m) {
            auto* question = qobject_cast<QMessageBox*>(m);
            if (question)
                question->button(QMessageBox::Yes)->click();
            return question != nullptr;
        },
    });
    EXPECT_EQ(shell::SaveDialog::ask(nullptr, QStringLiteral("Tavrik COD, COD2 Gaming Tools")), path);
    EXPECT_EQ(titles.size(), 2) << "asked before replacing";
}

TEST_F(SaveDialogTest, SuggestedNameIsFilledInAndTakenAsItStands)
{
    // Choosing a file here through the seam makes scratch the folder of the last choice, so the
    // bare suggested name below resolves to a path in it.
    shell::SaveDialog::setNextFileName(scratch.filePath(QStringLiteral("earlier.arena")));
    shell::SaveDialog::ask(nullptr, QString());
    QString shown;
    whenModal({[&](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        if (!dialog)
            return false;
        shown = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // With no name the dialog would stay open: the test ends instead of waiting for it.
        shown.isEmpty() ? dialog->reject() : static_cast<QDialog*>(dialog)->accept();
        return true;
    }});
    EXPECT_EQ(shell::SaveDialog::ask(nullptr, QStringLiteral("Arena CFG"), QStringLiteral("Arena Files (*.arena)"),
                                     QStringLiteral("mp_toujane.arena")),
              scratch.filePath(QStringLiteral("mp_toujane.arena")));
    EXPECT_EQ(shown, QStringLiteral("mp_toujane.arena"));
}

TEST_F(SaveDialogTest, OpenDialogPicksAnExistingFileWithTheFiltersInOrder)
{
    const QString path = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(path, "old");
    const QStringList filters = {QStringLiteral("Map Scripts (*.gsc)"), QStringLiteral("Arena Files (*.arena)"),
                                 QStringLiteral("All Files (*)")};
    whenModal({[&](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), filters);
        EXPECT_EQ(dialog->selectedNameFilter(), filters.front());
        return typeNameAndAccept(m, path);
    }});
    EXPECT_EQ(shell::OpenDialog::ask(nullptr, QStringLiteral("Open"), filters), path);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Open")});
}

TEST_F(SaveDialogTest, CancelGivesNoPath)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        titles.clear();
        whenModal({cancel});
        EXPECT_TRUE(kind.ask(QStringLiteral("Arena CFG")).isEmpty());
        EXPECT_EQ(titles, QStringList{QStringLiteral("Arena CFG")}) << "the dialog was shown and cancelled";
    }
}

TEST_F(SaveDialogTest, SeamAnswersOnceWithoutShowingTheDialog)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        titles.clear();
        kind.answerNext(scratch.filePath(QStringLiteral("x.gsc")));
        // No step is queued yet, so a real dialog here would stay open unanswered.
        EXPECT_EQ(kind.ask(QStringLiteral("t")), scratch.filePath(QStringLiteral("x.gsc")));
        whenModal({cancel});
        EXPECT_TRUE(kind.ask(QStringLiteral("t")).isEmpty()) << "the answer is used once";
        EXPECT_EQ(titles.size(), 1);
    }
}

// Each dialog opens where the last file was saved or opened, by either dialog; a cancel changes nothing.
TEST_F(SaveDialogTest, DialogsOpenInTheFolderOfTheLastChoice)
{
    // Four pairings, each with a folder of its own, such as open_then_save, so a folder remembered
    // from an earlier round cannot pass for the right one.
    for (const Kind& kind : kinds) {
        for (const Kind& earlier : kinds) {
            SCOPED_TRACE(std::string(earlier.name) + " then " + kind.name);
            const QString folder = scratch.filePath(QStringLiteral("%1_then_%2").arg(earlier.name, kind.name));
            ASSERT_TRUE(QDir().mkpath(folder));
            earlier.answerNext(folder + QStringLiteral("/mp_x.gsc"));
            earlier.ask(QString());
            // An empty answer stands for a cancel, which must leave the remembered folder alone.
            earlier.answerNext(QString());
            earlier.ask(QString());

            QString openedIn;
            QFileDialog::AcceptMode mode = {};
            whenModal({[&](QWidget* m) {
                auto* dialog = qobject_cast<QFileDialog*>(m);
                if (dialog) {
                    openedIn = dialog->directory().absolutePath();
                    mode = dialog->acceptMode();
                }
                return cancel(m);
            }});
            kind.ask(QString());
            EXPECT_EQ(openedIn, folder);
            EXPECT_EQ(mode, kind.mode);
        }
    }
}

} // namespace
