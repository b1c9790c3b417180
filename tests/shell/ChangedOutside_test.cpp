// Saving over a file another program changed since the window opened or saved it: both windows say what
// became of it and replace nothing until the mapper answers Reload, Replace or Cancel.
#include "WindowTest.h"

#include "files/TextFile.h"
#include "shell/ChoiceDialog.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/ReplaceQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Answer = shell::ReplaceQuestion::Answer;

// A main map script as a mapper's editor leaves it, and the same after the editor added a function and
// changed the ambient sound.
const QByteArray kScript =
    "main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n\tambientPlay(\"ambient_mp_harbor\");\r\n}\r\n";
const QByteArray kScriptEdited = "main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n\tambientPlay(\"ambient_mp_dam\");\r\n"
                                 "\tthread radios();\r\n}\r\n\r\nradios()\r\n{\r\n\tlevel.radios = 1;\r\n}\r\n";
// An arena file of two blocks, and the same after an editor changed the other block.
const QByteArray kArena = "{\n\tmap\t\t\"mp_x\"\n\tlongname\t\"X\"\n\tgametype\t\"dm\"\n}\n\n"
                          "{\n\tmap\t\t\"mp_y\"\n\tlongname\t\"Y\"\n\tgametype\t\"sd\"\n}\n";
const QByteArray kArenaEdited = QByteArray(kArena).replace("\"Y\"", "\"Y by Night\"");

class ChangedOutside : public WindowTest {
protected:
    // One window's side of it: its file, what the mapper changes in it, and what its Save writes.
    struct Side {
        const char* name;
        const char* file;
        QByteArray opened;
        QByteArray edited;
        // Opens the file through the main window's File > Open.
        void (*open)(const QString& path);
        // The mapper's change, made visible as Check Work or Show Arena does.
        void (*change)();
        void (*save)();
        // Whether the window shows the edited file's values, and not the mapper's change.
        bool (*showsEdited)();
        // What Replace writes over `base`: the file as another program left it, or as it was opened.
        QByteArray (*replaced)(const QByteArray& base);
    };

    // What becomes of the file before the save.
    struct Change {
        const char* name;
        // Changes the file at `path`, with `other` a file beside it; gives the file that Replace and Reload
        // act on (the link's target, for a link).
        QString (*make)(const QString& path, const QString& other, const Side& side);
        const char* said;
        bool reloads;
        // Whether what the file held then is the base of what Replace writes, or what the window opened.
        bool editedBase;
        // Whether Replace can write there at all.
        bool replaceable = true;
    };

    static void openFile(const QString& path)
    {
        shell::FileDialog::setNextFileName(path);
        shell::ChoiceDialog::setNextAnswer(0);
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        EXPECT_TRUE(readingEnded());
    }

    static void openArena(const QString& path)
    {
        trigger(WindowId::MapGsc, "mnuArena");
        openFile(path);
    }

    static void changeScript()
    {
        control<QComboBox>(WindowId::MapGsc, "cboAmbient")->setEditText(QStringLiteral("ambient_mp_snowy"));
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }

    static void changeArena()
    {
        control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("X at Dusk"));
        control<QPushButton>(WindowId::Arena, "Command2")->click();
    }

    static void saveScript() { trigger(WindowId::MapGsc, "mnuSave"); }
    static void saveArena() { control<QPushButton>(WindowId::Arena, "Command1")->click(); }

    static bool scriptShowsEdited()
    {
        return control<QComboBox>(WindowId::MapGsc, "cboAmbient")->currentText() == QLatin1String("ambient_mp_dam");
    }
    static bool arenaShowsEdited()
    {
        return control<QLineEdit>(WindowId::Arena, "txtGame")->text() == QLatin1String("X");
    }

    // The main window writes its own script, whatever the file holds now.
    static QByteArray scriptReplaced(const QByteArray&)
    {
        return QByteArray(kScript).replace("ambient_mp_harbor", "ambient_mp_snowy");
    }
    // The arena window writes its block into the file as it finds it.
    static QByteArray arenaReplaced(const QByteArray& base)
    {
        return QByteArray(base).replace("\"X\"", "\"X at Dusk\"");
    }

    const std::vector<Side> sides = {
        {"main window", "mp_x.gsc", kScript, kScriptEdited, openFile, changeScript, saveScript, scriptShowsEdited,
         scriptReplaced},
        {"arena window", "mp_x.arena", kArena, kArenaEdited, openArena, changeArena, saveArena, arenaShowsEdited,
         arenaReplaced},
    };

    static QString edit(const QString& path, const QString&, const Side& side)
    {
        writeFile(path, side.edited);
        return path;
    }
    static QString remove(const QString& path, const QString&, const Side&)
    {
        EXPECT_TRUE(QFile::remove(path));
        return path;
    }
    static QString link(const QString& path, const QString& other, const Side& side)
    {
        writeFile(other, side.edited);
        EXPECT_TRUE(QFile::remove(path));
        EXPECT_TRUE(QFile::link(other, path));
        return other;
    }
    // Past the 16 MiB Open reads: a comment the editor pasted, a line of its own.
    static QString grow(const QString& path, const QString&, const Side& side)
    {
        writeFile(path, side.opened + "// " + QByteArray(files::TextFile::maxReadSize, 'x') + "\r\n");
        return path;
    }

    static QString folder(const QString& path, const QString&, const Side&)
    {
        EXPECT_TRUE(QFile::remove(path));
        EXPECT_TRUE(QDir().mkdir(path));
        return path;
    }

    const std::vector<Change> changes = {
        {"changed", edit, "was changed by another program after this window opened or saved it.", true, true},
        {"deleted", remove, "was deleted after this window opened or saved it.", false, false},
#ifndef _WIN32
        {"became a link", link, "was replaced by a link to \"", true, true},
#endif
        {"grew past the limit", grow,
         " bytes after this window opened or saved it, more than the 16 MiB the tool reads", false, false},
        {"became a folder", folder,
         "can no longer be read after this window opened or saved it: it is a folder, not a regular file.", false,
         false, false},
    };

    QString path(const char* name) const
    {
        return scratch.filePath(QString::fromLatin1(name));
    }

    // Opens the side's file fresh, lets the mapper change it, then the change happen; gives the file acted on.
    QString prepare(const Side& side, const Change& change)
    {
        restart();
        windows().show(WindowId::MapGsc);
        const QString file = path(side.file);
        QDir(file).removeRecursively();
        QFile::remove(file);
        QFile::remove(path("other"));
        writeFile(file, side.opened);
        side.open(file);
        side.change();
        return change.make(file, path("other"), side);
    }

    // Save answered with the file's own path and `answer`; gives the questions asked.
    QStringList save(const Side& side, Answer answer)
    {
        shell::ReplaceQuestion::setAnswer(answer);
        shell::FileDialog::setNextFileName(path(side.file));
        shell::MessageBox::setNextAnswer();
        side.save();
        shell::ReplaceQuestion::setAnswer(std::nullopt);
        return shell::ReplaceQuestion::takeAskedTexts();
    }
};

// Cancel leaves the file as the other program left it; the question says which file and what became of it.
TEST_F(ChangedOutside, CancelWritesNothingAfterSayingWhatHappened)
{
    for (const Side& side : sides) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << side.name << ", " << change.name);
            const QString target = prepare(side, change);
            const bool existed = QFileInfo::exists(target);
            const QByteArray held = readFile(target);
            const QStringList asked = save(side, Answer::Cancel);
            ASSERT_EQ(asked.size(), 1);
            EXPECT_TRUE(asked[0].startsWith(QStringLiteral("\"%1\" ").arg(QDir::toNativeSeparators(path(side.file)))))
                << asked[0].toStdString();
            EXPECT_TRUE(asked[0].contains(QLatin1String(change.said))) << asked[0].toStdString();
            if (change.make == grow) {
                EXPECT_TRUE(asked[0].contains(QStringLiteral("grew to %1 bytes").arg(QFileInfo(target).size())));
            }
            EXPECT_EQ(asked[0].contains(QLatin1String("\nReload ")), change.reloads);
            EXPECT_TRUE(asked[0].contains(QLatin1String("\nReplace "))) << asked[0].toStdString();
            EXPECT_EQ(QFileInfo::exists(target), existed);
            EXPECT_TRUE(readFile(target) == held) << "nothing is written";
            EXPECT_EQ(entries(scratch.path()).filter(QStringLiteral("tavrik")), QStringList());
            EXPECT_FALSE(side.showsEdited()) << "the window keeps the mapper's change";
        }
    }
}

// Replace writes the window's text into the file (through the link, for a link), and the next save over
// the file it wrote asks nothing.
TEST_F(ChangedOutside, ReplaceWritesTheWindowsTextOnceAnswered)
{
    for (const Side& side : sides) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << side.name << ", " << change.name);
            const QString target = prepare(side, change);
            ASSERT_EQ(save(side, Answer::Replace).size(), 1);
            if (!change.replaceable) {
                EXPECT_TRUE(shell::MessageBox::takeLastText().contains(QLatin1String("could not be saved")));
                EXPECT_TRUE(QFileInfo(target).isDir());
                continue;
            }
            const QByteArray expected = side.replaced(change.editedBase ? side.edited : side.opened);
            EXPECT_EQ(readFile(target).toStdString(), expected.toStdString());
            EXPECT_EQ(QFileInfo(path(side.file)).isSymLink(), target != path(side.file)) << "a link stays a link";
            EXPECT_EQ(save(side, Answer::Cancel), QStringList()) << "the file is the one this save wrote";
            EXPECT_EQ(readFile(target).toStdString(), expected.toStdString());
        }
    }
}

// Reload reads the file as it is now into the window, where there is one to read, and writes nothing;
// saving it then asks nothing and gives the file's own bytes back.
TEST_F(ChangedOutside, ReloadReadsTheFileIntoTheWindowInstead)
{
    for (const Side& side : sides) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << side.name << ", " << change.name);
            const QString target = prepare(side, change);
            const QByteArray held = readFile(target);
            ASSERT_EQ(save(side, Answer::Reload).size(), 1);
            EXPECT_TRUE(readFile(target) == held) << "nothing is written";
            EXPECT_EQ(side.showsEdited(), change.reloads);
            if (!change.reloads)
                continue;
            EXPECT_EQ(save(side, Answer::Cancel), QStringList());
            EXPECT_EQ(readFile(target).toStdString(), held.toStdString());
        }
    }
}

// A file as the window opened or saved it is replaced without a question; one saved under another name
// is checked as that file from then on.
TEST_F(ChangedOutside, AnUnchangedFileIsSavedWithoutAQuestion)
{
    const Side& script = sides[0];
    prepare(script, changes[0]);
    writeFile(path(script.file), script.opened);
    EXPECT_EQ(save(script, Answer::Cancel), QStringList());
    EXPECT_EQ(readFile(path(script.file)), script.replaced(script.opened));

    shell::FileDialog::setNextFileName(path("mp_y.gsc"));
    saveScript();
    writeFile(path("mp_y.gsc"), "main()\r\n{\r\n}\r\n");
    shell::ReplaceQuestion::setAnswer(Answer::Cancel);
    shell::FileDialog::setNextFileName(path("mp_y.gsc"));
    saveScript();
    shell::ReplaceQuestion::setAnswer(std::nullopt);
    EXPECT_EQ(shell::ReplaceQuestion::takeAskedTexts().size(), 1) << "the file saved last is the one checked";
    EXPECT_EQ(readFile(path("mp_y.gsc")), QByteArray("main()\r\n{\r\n}\r\n"));
}

// The question itself, as the mapper sees it: Reload only where there is a file to read, and neither
// Enter nor Escape loses anything.
TEST_F(ChangedOutside, TheQuestionHasTheWarningIconAndItsButtons)
{
    windows().show(WindowId::MapGsc);
    struct Case {
        bool reload;
        const char* press; // a button's caption, or keys
        QKeyCombination keys;
        Answer want;
    };
    // clang-format off
    const Case cases[] = {
        {true,  "&Reload",  {},                  Answer::Reload},
        {true,  "Re&place", {},                  Answer::Replace},
        {true,  "Cancel",   {},                  Answer::Cancel},
        {false, "Re&place", {},                  Answer::Replace},
        {true,  "Alt+R",    Qt::ALT | Qt::Key_R, Answer::Reload},
        {true,  "Alt+P",    Qt::ALT | Qt::Key_P, Answer::Replace},
        {true,  "Enter",    Qt::Key_Return,      Answer::Cancel},
        {false, "Escape",   Qt::Key_Escape,      Answer::Cancel},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press << (c.reload ? "" : " without Reload"));
        bool seen = false;
        QTimer::singleShot(0, [&seen, &c] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr) << "a modal question is shown";
            EXPECT_EQ(question->icon(), QMessageBox::Warning);
            EXPECT_EQ(question->windowTitle(), QStringLiteral("Tavrik Gaming Tools"));
            EXPECT_EQ(question->text(), QStringLiteral("\"<b>mp_x.gsc</b>\" changed"));
            EXPECT_EQ(question->textFormat(), Qt::PlainText);
            QStringList buttons;
            for (QAbstractButton* button : question->buttons())
                buttons << button->text();
            buttons.sort();
            EXPECT_EQ(buttons,
                      c.reload ? QStringList({"&Reload", "Cancel", "Re&place"}) : QStringList({"Cancel", "Re&place"}));
            seen = true;
            if (c.keys != QKeyCombination()) {
                question->activateWindow();
                EXPECT_TRUE(QTest::qWaitFor([question] { return QApplication::activeWindow() == question; }));
                QTest::keyClick(question, c.keys.key(), c.keys.keyboardModifiers());
                if (!QTest::qWaitFor([question] { return !question->isVisible(); }, 2000)) {
                    ADD_FAILURE() << "the keys answer nothing";
                    question->done(-1);
                }
                return;
            }
            for (QAbstractButton* button : question->buttons())
                if (button->text() == QLatin1String(c.press)) {
                    button->click();
                    return;
                }
            ADD_FAILURE() << "no such button";
            question->done(-1);
        });
        EXPECT_EQ(shell::ReplaceQuestion::ask(windows().find(WindowId::MapGsc),
                                              QStringLiteral("\"<b>mp_x.gsc</b>\" changed"), c.reload),
                  c.want);
        EXPECT_TRUE(seen);
    }
}

} // namespace
