#include "WindowTest.h"

#include "MapScriptExample.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class FileDialogTest : public WindowTest {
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
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    return true;
}

// Where a save dialog starts: its folder and the name filled in. Cancels it.
struct Start {
    QString folder;
    QString name;
};

std::function<bool(QWidget*)> lookAndCancel(Start& start)
{
    return [&start](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        if (!dialog)
            return false;
        start = {dialog->directory().absolutePath(),
                 dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()};
        dialog->reject();
        return true;
    };
}

bool cancel(QWidget* modal)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog)
        dialog->reject();
    return dialog;
}

const QString kScripts = QStringLiteral("Map Scripts (*.gsc)");
const QString kArenas = QStringLiteral("Arena Files (*.arena)");
const QString kAll = QStringLiteral("All Files (*)");

// The two file dialogs, for what they share: the seam, cancel, and the folder they open in.
struct Kind {
    const char* name;
    QString (*ask)(const QString& title);
    QFileDialog::AcceptMode mode;
};

// clang-format off
const Kind kinds[] = {
    {"save", [](const QString& title) { return shell::FileDialog::save(nullptr, title); }, QFileDialog::AcceptSave},
    {"open", [](const QString& title) { return shell::FileDialog::open(nullptr, title, {kScripts}); },
     QFileDialog::AcceptOpen},
};
// clang-format on

// A name typed without an extension gets that of the file type chosen, as Windows's own dialog does.
TEST_F(FileDialogTest, RealSaveDialogAddsTheExtensionOfTheChosenType)
{
    struct Case {
        QStringList filters;
        QString chosenFilter; // as the user picks it; empty keeps the first
        const char* typed;
        const char* saved;
    };
    // clang-format off
    const Case cases[] = {
        {{}, {}, "mp_new", "mp_new"},
        {{kArenas}, {}, "mp_new", "mp_new.arena"},
        {{kScripts, kAll}, {}, "mp_harbor", "mp_harbor.gsc"},
        {{kScripts, kAll}, {}, "mp_harbor.gsc", "mp_harbor.gsc"},
        {{kScripts, kAll}, {}, "mp_harbor.txt", "mp_harbor.txt"},
        {{kScripts, kAll}, kAll, "mp_harbor", "mp_harbor"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.filters.join(QLatin1Char(' ')).toStdString() + " "
                     + c.chosenFilter.toStdString());
        titles.clear();
        QStringList offered;
        whenModal({[&](QWidget* m) {
            if (auto* dialog = qobject_cast<QFileDialog*>(m)) {
                EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
                offered = dialog->nameFilters();
                if (!c.chosenFilter.isEmpty()) {
                    // Picked as a person picks it, from the file type list.
                    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    types->setFocus();
                    while (types->currentText() != c.chosenFilter && types->currentIndex() + 1 < types->count())
                        QTest::keyClick(types, Qt::Key_Down);
                    EXPECT_EQ(types->currentText(), c.chosenFilter);
                }
            }
            return typeNameAndAccept(m, scratch.filePath(QString::fromLatin1(c.typed)));
        }});
        EXPECT_EQ(shell::FileDialog::save(nullptr, QStringLiteral("Save"), c.filters),
                  scratch.filePath(QString::fromLatin1(c.saved)));
        EXPECT_EQ(titles, QStringList{QStringLiteral("Save")});
        if (!c.filters.isEmpty()) {
            EXPECT_EQ(offered, c.filters) << "in the order given";
        }
    }
}

TEST_F(FileDialogTest, RealDialogAsksBeforeReplacingAnExistingFile)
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
    EXPECT_EQ(shell::FileDialog::save(nullptr, QStringLiteral("Tavrik COD, COD2 Gaming Tools")), path);
    EXPECT_EQ(titles.size(), 2) << "asked before replacing";
}

// The window's own file, saved to its own name, is replaced at once; another existing file still gets the
// question, whose No goes back to the dialog with that name in it.
TEST_F(FileDialogTest, RealSaveDialogReplacesTheWindowsOwnFileWithoutAQuestion)
{
    const QString own = scratch.filePath(QStringLiteral("mp_harbor.gsc"));
    const QString other = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(own, "mine");
    writeFile(other, "old");
    const auto answer = [](QMessageBox::StandardButton button) {
        return [button](QWidget* m) {
            auto* question = qobject_cast<QMessageBox*>(m);
            if (question)
                question->button(button)->click();
            return question != nullptr;
        };
    };
    // The name the dialog starts with, taken as it stands.
    const auto accept = [](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        if (dialog)
            static_cast<QDialog*>(dialog)->accept();
        return dialog != nullptr;
    };
    QString nameShownAgain;
    struct Case {
        const char* what;
        QString suggested;
        std::vector<Step> steps;
        QString chosen;
        int shown;
    };
    const Case cases[] = {
        {"its own file", own, {accept}, own, 1},
        {"another file, Yes", other, {accept, answer(QMessageBox::Yes)}, other, 2},
        {"another file, No, then Cancel",
         other,
         {accept, answer(QMessageBox::No),
          [&](QWidget* m) {
              auto* dialog = qobject_cast<QFileDialog*>(m);
              if (dialog)
                  nameShownAgain = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
              return cancel(m);
          }},
         QString(),
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        titles.clear();
        whenModal(c.steps);
        EXPECT_EQ(shell::FileDialog::save(nullptr, QStringLiteral("Tavrik COD, COD2 Gaming Tools"), {kScripts},
                                          c.suggested, shell::FileDialog::Kind::Script, own),
                  c.chosen);
        EXPECT_EQ(titles.size(), c.shown) << "the dialogs and questions shown";
    }
    EXPECT_EQ(nameShownAgain, QStringLiteral("mp_old.gsc"));
}

TEST_F(FileDialogTest, SuggestedNameIsFilledInAndTakenAsItStands)
{
    shell::FileDialog::setNextFileName(scratch.filePath(QStringLiteral("earlier.arena")));
    shell::FileDialog::save(nullptr, QString());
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
    EXPECT_EQ(
        shell::FileDialog::save(nullptr, QStringLiteral("Arena CFG"), {kArenas}, QStringLiteral("mp_toujane.arena")),
        scratch.filePath(QStringLiteral("mp_toujane.arena")));
    EXPECT_EQ(shown, QStringLiteral("mp_toujane.arena"));
}

TEST_F(FileDialogTest, OpenDialogPicksAnExistingFileWithTheFiltersInOrder)
{
    const QString path = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(path, "old");
    const QStringList filters = {kScripts, kArenas, kAll};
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
    EXPECT_EQ(shell::FileDialog::open(nullptr, QStringLiteral("Open"), filters), path);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Open")});
}

TEST_F(FileDialogTest, CancelGivesNoPath)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        titles.clear();
        whenModal({cancel});
        EXPECT_TRUE(kind.ask(QStringLiteral("Arena CFG")).isEmpty());
        EXPECT_EQ(titles, QStringList{QStringLiteral("Arena CFG")}) << "the dialog was shown and cancelled";
    }
}

TEST_F(FileDialogTest, SeamAnswersOnceWithoutShowingTheDialog)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        titles.clear();
        shell::FileDialog::setNextFileName(scratch.filePath(QStringLiteral("x.gsc")));
        EXPECT_EQ(kind.ask(QStringLiteral("t")), scratch.filePath(QStringLiteral("x.gsc")));
        whenModal({cancel});
        EXPECT_TRUE(kind.ask(QStringLiteral("t")).isEmpty()) << "the answer is used once";
        EXPECT_EQ(titles.size(), 1);
    }
}

// Each dialog opens where the last file was saved or opened, by either dialog and in an earlier run too;
// a cancel changes nothing.
TEST_F(FileDialogTest, DialogsOpenInTheFolderOfTheLastChoice)
{
    for (const Kind& kind : kinds) {
        for (const Kind& earlier : kinds) {
            SCOPED_TRACE(std::string(earlier.name) + " then " + kind.name);
            const QString folder = scratch.filePath(QStringLiteral("%1_then_%2").arg(earlier.name, kind.name));
            ASSERT_TRUE(QDir().mkpath(folder));
            shell::FileDialog::setNextFileName(folder + QStringLiteral("/mp_x.gsc"));
            earlier.ask(QString());
            shell::FileDialog::setNextFileName(QString());
            earlier.ask(QString());
            restart();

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

// The folders are the settings the tool keeps, in the application's own settings, which the window tests
// keep in a scratch folder of their own: one for map scripts, one for arena files, each dialog starting in
// its own. A folder kept by an earlier version, shared by both, serves until a file of the kind is chosen.
TEST_F(FileDialogTest, RealDialogsOfEachKindStartInTheirOwnFolder)
{
    using Kind = shell::FileDialog::Kind;
    const QString scripts = scratch.filePath(QStringLiteral("maps/mp"));
    const QString arenas = scratch.filePath(QStringLiteral("mp"));
    const QString shared = scratch.filePath(QStringLiteral("shared"));
    for (const QString& folder : {scripts, arenas, shared})
        ASSERT_TRUE(QDir().mkpath(folder));
    const auto startOf = [&](Kind kind) {
        Start start;
        whenModal({lookAndCancel(start)});
        shell::FileDialog::save(nullptr, QStringLiteral("Save"), {}, {}, kind);
        return start.folder;
    };

    QSettings().clear();
    QSettings().setValue(QStringLiteral("lastFolder"), shared);
    EXPECT_EQ(startOf(Kind::Script), shared);
    EXPECT_EQ(startOf(Kind::Arena), shared);

    shell::FileDialog::setNextFileName(scripts + QStringLiteral("/mp_x.gsc"));
    shell::FileDialog::open(nullptr, QString(), {kScripts}, Kind::Script);
    shell::FileDialog::setNextFileName(arenas + QStringLiteral("/mp_x.arena"));
    shell::FileDialog::save(nullptr, QString(), {kArenas}, {}, Kind::Arena);
    EXPECT_EQ(startOf(Kind::Script), scripts);
    EXPECT_EQ(startOf(Kind::Arena), arenas);

    const QSettings settings;
    EXPECT_EQ(settings.allKeys(), (QStringList{QStringLiteral("arenaFolder"), QStringLiteral("lastFolder"),
                                               QStringLiteral("scriptFolder")}));
    EXPECT_TRUE(QDir::fromNativeSeparators(settings.fileName())
                    .startsWith(QDir::fromNativeSeparators(qEnvironmentVariable("XDG_CONFIG_HOME"))))
        << settings.fileName().toStdString();
}

// A file opened from the command line, as one dropped on the program or opened from the desktop is:
// Save starts in that file's folder with its name, not in the folder last used.
TEST_F(FileDialogTest, RealSaveDialogAfterACommandLineOpenStartsAtTheOpenedFile)
{
    const QString elsewhere = scratch.filePath(QStringLiteral("elsewhere"));
    const QString mod = scratch.filePath(QStringLiteral("mod/maps/mp"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(mod));
    writeFile(mod + QStringLiteral("/mp_toujane.gsc"), QByteArray::fromStdString(examples::untouchedWindowScript()));
    writeFile(mod + QStringLiteral("/mp_toujane.arena"),
              "{\n\tmap\t\"mp_toujane\"\n\tlongname\t\"Toujane\"\n\tgametype\t\"dm\"\n}\n");
    struct Case {
        const char* file;
        WindowId window;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"mp_toujane.gsc", WindowId::MapGsc, [] { trigger(WindowId::MapGsc, "mnuSave"); }},
        {"mp_toujane.arena", WindowId::Arena,
         [] { windows().find(WindowId::Arena)->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        restart();
        shell::FileDialog::setNextFileName(elsewhere + QStringLiteral("/x.gsc"));
        shell::FileDialog::save(nullptr, QString());
        shell::FileDialog::setNextFileName(elsewhere + QStringLiteral("/x.arena"));
        shell::FileDialog::save(nullptr, QString(), {}, {}, shell::FileDialog::Kind::Arena);
        // As the command line names it: relative to the folder the program starts in.
        const QString cwd = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(mod));
        windows().openOnFirstShow(QString::fromLatin1(c.file));
        windows().show(WindowId::MapGsc);
        QCoreApplication::processEvents();
        ASSERT_TRUE(QDir::setCurrent(cwd));
        ASSERT_NE(windows().find(c.window), nullptr);

        Start start;
        whenModal({lookAndCancel(start)});
        c.save();
        EXPECT_EQ(start.folder, mod);
        EXPECT_EQ(start.name, QString::fromLatin1(c.file));
    }
}

// Qt's own dialog writes its history to Qt's shared settings as it closes; a save and an open leave those
// as they were: no file where there was none, the same entries where there was one.
TEST_F(FileDialogTest, RealDialogsLeaveQtsOwnSettingsAsTheyWere)
{
    const QString path = scratch.filePath(QStringLiteral("mp_x.gsc"));
    const QString qtSettings = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    const auto saveAndOpen = [&] {
        QFile::remove(path);
        whenModal({[&](QWidget* m) { return typeNameAndAccept(m, path); }});
        ASSERT_EQ(shell::FileDialog::save(nullptr, QStringLiteral("Save"), {kScripts}), path);
        writeFile(path, "main()");
        whenModal({[&](QWidget* m) { return typeNameAndAccept(m, path); }});
        ASSERT_EQ(shell::FileDialog::open(nullptr, QStringLiteral("Open"), {kScripts}), path);
    };

    QFile::remove(qtSettings);
    saveAndOpen();
    EXPECT_FALSE(QFile::exists(qtSettings));

    const QString history = QStringLiteral("FileDialog/history");
    const QStringList another = {QStringLiteral("file:///home/mapper/other")};
    {
        QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
        qt.setValue(history, another);
        qt.setValue(QStringLiteral("Other/key"), 5);
    }
    saveAndOpen();
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_EQ(qt.allKeys(), QStringList({history, QStringLiteral("Other/key")}));
    EXPECT_EQ(qt.value(history).toStringList(), another);
    QFile::remove(qtSettings);
}

} // namespace
