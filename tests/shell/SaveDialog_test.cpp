#include "WindowTest.h"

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
    void whenModal(std::vector<Step> steps)
    {
        pending = std::move(steps);
        poll();
    }

    std::vector<Step> pending;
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
            pending.erase(pending.begin());
            if (step(modal))
                titles << title;
            else
                pending.insert(pending.begin(), step);
        });
    }

    QObject guard;
};

bool typeNameAndAccept(QWidget* modal, const QString& path)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog)
        return false;
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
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

TEST_F(SaveDialogTest, RealDialogReturnsTheTypedNameWithNoExtensionAdded)
{
    const QString path = scratch.filePath(QStringLiteral("mp_new"));
    whenModal({[&](QWidget* m) {
        if (auto* dialog = qobject_cast<QFileDialog*>(m)) {
            EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Arena Files (*.arena)")});
        }
        return typeNameAndAccept(m, path);
    }});
    EXPECT_EQ(shell::SaveDialog::ask(nullptr, QStringLiteral("Arena CFG"), QStringLiteral("Arena Files (*.arena)")),
              path);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Arena CFG")});
}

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

TEST_F(SaveDialogTest, CancelGivesNoPath)
{
    whenModal({cancel});
    EXPECT_TRUE(shell::SaveDialog::ask(nullptr, QStringLiteral("Arena CFG")).isEmpty());
    EXPECT_EQ(titles, QStringList{QStringLiteral("Arena CFG")}) << "the dialog was shown and cancelled";
}

TEST_F(SaveDialogTest, SeamAnswersOnceWithoutShowingTheDialog)
{
    shell::SaveDialog::setNextFileName(QStringLiteral("/tmp/x.gsc"));
    EXPECT_EQ(shell::SaveDialog::ask(nullptr, QStringLiteral("t")), QStringLiteral("/tmp/x.gsc"));
    whenModal({cancel});
    EXPECT_TRUE(shell::SaveDialog::ask(nullptr, QStringLiteral("t")).isEmpty()) << "the answer is used once";
    EXPECT_EQ(titles.size(), 1);
}

} // namespace
