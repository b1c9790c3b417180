#include "WindowTest.h"

#include "files/SystemCharset.h"
#include "files/TextFile.h"
#include "shell/ChoiceDialog.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/SaveQuestion.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace {

// File > Open of the main window: a saved map script back into the form, an arena file into the arena window.
class Open : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
    }

    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }
    static QComboBox* pickList(const char* name) { return control<QComboBox>(WindowId::MapGsc, name); }
    static QString script() { return control<QPlainTextEdit>(WindowId::MapGsc, "Text12")->toPlainText(); }
    static QString composed() { return control<QLabel>(WindowId::MapGsc, "Label2")->text(); }
    static void checkWork()
    {
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }

    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    // A file's bytes as the tool reads them: in the system's character set, the ANSI code page on Windows.
    static QString fileText(const QByteArray& bytes)
    {
        QString error;
        const std::optional<std::string> text = files::SystemCharset::decode(bytes, &error);
        EXPECT_TRUE(text) << error.toStdString();
        return QString::fromStdString(text.value_or(std::string()));
    }

    void saveScript(const QString& to)
    {
        shell::FileDialog::setNextFileName(to);
        trigger(WindowId::MapGsc, "mnuSave");
    }

    // Opens the file through the menu, answering any message; gives the message, empty if none.
    static QString open(const QString& file)
    {
        shell::FileDialog::setNextFileName(file);
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        EXPECT_TRUE(readingEnded());
        return shell::MessageBox::takeLastText();
    }

    // The file types and the name File > Save's own dialog offers, looked at from inside its loop, then cancelled.
    static std::pair<QStringList, QString> saveDialogOffers()
    {
        std::pair<QStringList, QString> offered;
        QObject guard;
        std::function<void()> poll = [&] {
            QTimer::singleShot(20, &guard, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return poll();
                offered = {dialog->nameFilters(),
                           dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()};
                dialog->reject();
            });
        };
        poll();
        trigger(WindowId::MapGsc, "mnuSave");
        return offered;
    }

    // A mapper's own script: a field in every kind of control, with the characters a script uses.
    void composeOwnScript()
    {
        box("txtMain")->setText(QStringLiteral("main() // mp_harbor"));
        box("txtPath")->setText(QStringLiteral("(\"fx/fire/ground_fire_med.efx\");"));
        box("txtXone")->setText(QStringLiteral("-120,"));
        box("Text9")->setText(QStringLiteral("0.5,"));
        box("txtLayoutImage")->setText(QStringLiteral("loadscreen_mp_harbor"));
        pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_harbor"));
        pickList("cboG_Division")->setEditText(QString::fromUtf8("fallschirmj\xC3\xA4ger"));
        pickList("CboAllies")->setEditText(QStringLiteral("british"));
        checkWork();
    }
};

TEST_F(Open, ASavedMapScriptComesBackIntoEveryFieldAndSavesTheSameBytes)
{
    composeOwnScript();
    const QString saved = composed();
    saveScript(path("mp_harbor.gsc"));
    const QByteArray bytes = readFile(path("mp_harbor.gsc"));
    ASSERT_EQ(fileText(bytes), saved + "\r\n");

    // The next day: a new run, the fields as they open.
    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_EQ(open(path("mp_harbor.gsc")), QString());
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("main() // mp_harbor"));
    EXPECT_EQ(box("txtXone")->text(), QStringLiteral("-120,"));
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("0.5,"));
    EXPECT_EQ(box("txtLayoutImage")->text(), QStringLiteral("loadscreen_mp_harbor"));
    EXPECT_EQ(pickList("cboAmbient")->currentText(), QStringLiteral("ambient_mp_harbor"));
    EXPECT_EQ(pickList("cboG_Division")->currentText(), QString::fromUtf8("fallschirmj\xC3\xA4ger"));
    EXPECT_EQ(pickList("CboAllies")->currentText(), QStringLiteral("british"));
    EXPECT_EQ(pickList("cboSoldier")->currentText(), QString()) << "an empty field stays empty";
    EXPECT_EQ(composed(), fileText(bytes)) << "shown as the file is, its last line break too";
    EXPECT_EQ(script(), fileText(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    saveScript(path("again.gsc"));
    EXPECT_EQ(readFile(path("again.gsc")), bytes) << "Save writes the bytes it read";
}

// A script opened from or saved into a mod's maps folder is checked against the mod's own scripts, which
// take the place of the stock ones: here the mod's _fx script has no loopfx for the script's effects to call.
TEST_F(Open, CheckWorkOfAnOpenedScriptKnowsItsModsScripts)
{
    composeOwnScript();
    const QString noLoopfx = QStringLiteral("Line 5: no function \"loopfx\" in maps\\mp\\_fx");
    // The problem is in the form's fixed text, not in a field: the check list tells its line.
    const auto checked = [] {
        auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        EXPECT_EQ(box("txtPath")->toolTip(), QString()) << "the field before it is not marked";
        return rows.join(QLatin1Char('\n'));
    };
    EXPECT_FALSE(checked().contains(noLoopfx)) << "the stock _fx has it";
    ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("mod/maps/mp")));
    writeFile(path("mod/maps/mp/_fx.gsc"), "main()\n{\n}\n");
    saveScript(path("mod/maps/mp/mp_harbor.gsc"));
    checkWork();
    EXPECT_TRUE(checked().contains(noLoopfx)) << "saved into the mod: " << checked().toStdString();

    // The next run: the Check Work that Open does knows the file it opens.
    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_EQ(open(path("mod/maps/mp/mp_harbor.gsc")), QString());
    EXPECT_TRUE(checked().contains(noLoopfx)) << "opened: " << checked().toStdString();
}

// A list of numbers megabytes long, pasted into a field: the box shows its start, Check Work and the
// script box show the script's start, and the file keeps every character through Open and Save again.
TEST_F(Open, AHugeFieldKeepsEveryCharacterThroughSaveAndOpen)
{
    QString numbers;
    for (int i = 0; i < 300000; ++i)
        numbers += QStringLiteral("%1,").arg(i);
    composeOwnScript();
    QGuiApplication::clipboard()->setText(numbers);
    auto* x = control<shell::FieldBox>(WindowId::MapGsc, "txtX");
    x->selectAll();
    QTest::keyClick(x, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(x->fieldText(), numbers);
    checkWork();
    EXPECT_LT(script().size(), 64 * 1024) << "the script box shows the start of the huge line";
    saveScript(path("huge.gsc"));
    const QByteArray bytes = readFile(path("huge.gsc"));
    ASSERT_GT(bytes.size(), numbers.size());
    EXPECT_TRUE(bytes.contains(numbers.toUtf8()));

    restart();
    windows().show(WindowId::MapGsc);
    ASSERT_EQ(open(path("huge.gsc")), QString());
    x = control<shell::FieldBox>(WindowId::MapGsc, "txtX");
    EXPECT_EQ(x->fieldText(), numbers);
    EXPECT_TRUE(x->text().startsWith(QStringLiteral("0,1,2,3,")));
    EXPECT_LT(x->text().size(), 2 * shell::FieldBox::longestShown);
    EXPECT_EQ(box("txtXone")->text(), QStringLiteral("-120,"));
    saveScript(path("again.gsc"));
    EXPECT_EQ(readFile(path("again.gsc")), bytes);
}

// A field pasted with 16 MiB makes a script Open would refuse: Save says so and writes nothing, and the
// same script with the field cut to fit saves and opens again.
TEST_F(Open, SaveRefusesAScriptLargerThanOpenReads)
{
    auto* x = control<shell::FieldBox>(WindowId::MapGsc, "txtX");
    x->setFieldText(QString(files::TextFile::maxReadSize, QLatin1Char('7')));
    checkWork();
    const QString target = path("huge.gsc");
    shell::MessageBox::setNextAnswer();
    saveScript(target);
    const QString message = shell::MessageBox::takeLastText();
    EXPECT_TRUE(message.startsWith(QStringLiteral("The file \"%1\" could not be saved: the text would make a file of ")
                                       .arg(QDir::toNativeSeparators(target))))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("so nothing was written; shorten the longest field, make the text "
                                                "again and save it")))
        << message.toStdString();
    EXPECT_TRUE(entries(scratch.path()).isEmpty());

    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("a file of (\\d+) bytes")).match(message);
    const qsizetype over = size.captured(1).toLongLong() - files::TextFile::maxReadSize;
    ASSERT_GT(over, 0) << message.toStdString();
    x->setFieldText(QString(files::TextFile::maxReadSize - over, QLatin1Char('7')));
    checkWork();
    shell::MessageBox::setNextAnswer();
    saveScript(target);
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
    EXPECT_EQ(readFile(target).size(), files::TextFile::maxReadSize);
    EXPECT_EQ(open(target), QString());
    EXPECT_EQ(control<shell::FieldBox>(WindowId::MapGsc, "txtX")->fieldText().size(),
              files::TextFile::maxReadSize - over);
}

// Open of a huge field grows with the file, not with its square: the box lays out only what it shows.
TEST_F(Open, TakesTimeInProportionToTheFile)
{
    const auto timed = [this](qsizetype size) {
        restart();
        windows().show(WindowId::MapGsc);
        control<shell::FieldBox>(WindowId::MapGsc, "txtX")->setFieldText(QString(size, QLatin1Char('7')));
        checkWork();
        saveScript(path("timed.gsc"));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(open(path("timed.gsc")), QString());
        QCoreApplication::processEvents();
        return double(timer.nsecsElapsed());
    };
    timed(4096);
    const double small = timed(256 * 1024);
    const double large = timed(2 * 1024 * 1024);
    // Eight times the text; the bound is loose for a busy machine, and a square would be 64 times.
    EXPECT_LT(large / small, 24.0) << "256 KiB: " << small / 1e6 << " ms, 2 MiB: " << large / 1e6 << " ms";
}

// A line pasted into a single-line box keeps its line breaks (the box shows them as blanks); the file
// they make opens into the same fields and saves to the same bytes.
TEST_F(Open, LineBreaksPastedIntoFieldsComeBackIntoTheSameFields)
{
    composeOwnScript();
    box("txtMain")->setText(QStringLiteral("main()\n// mp_harbor"));
    box("txtXone")->setText(QStringLiteral("-120,\r\n"));
    pickList("cboAmbient")->setEditText(QStringLiteral("ambient\rmp_harbor"));
    checkWork();
    saveScript(path("breaks.gsc"));
    const QByteArray bytes = readFile(path("breaks.gsc"));
    ASSERT_TRUE(bytes.contains("main()\n// mp_harbor\r\n{"));

    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_EQ(open(path("breaks.gsc")), QString());
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("main()\n// mp_harbor"));
    EXPECT_EQ(box("txtXone")->text(), QStringLiteral("-120,\r\n"));
    EXPECT_EQ(pickList("cboAmbient")->currentText(), QStringLiteral("ambient\rmp_harbor"));
    saveScript(path("again.gsc"));
    EXPECT_EQ(readFile(path("again.gsc")), bytes);
}

// `tavrik-gaming-tools FILE`: the file opens as File > Open opens it, once the main window first shows.
TEST_F(Open, AFileNamedOnTheCommandLineOpensWhenTheMainWindowShows)
{
    composeOwnScript();
    saveScript(path("mp_harbor.gsc"));
    restart();
    windows().openOnFirstShow(path("mp_harbor.gsc"));
    windows().show(WindowId::MapGsc);
    QCoreApplication::processEvents();
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("main() // mp_harbor"));
    EXPECT_EQ(pickList("CboAllies")->currentText(), QStringLiteral("british"));
}

// Save offers map scripts first and suggests the script last opened or saved in this run, nothing before.
TEST_F(Open, SaveOffersMapScriptsAndTheScriptLastOpenedOrSaved)
{
    const QStringList types = {QStringLiteral("Map Scripts (*.gsc)"), QStringLiteral("All Files (*)")};
    checkWork();
    EXPECT_EQ(saveDialogOffers(), std::make_pair(types, QString()));

    saveScript(path("mp_harbor.gsc"));
    EXPECT_EQ(saveDialogOffers().second, QStringLiteral("mp_harbor.gsc"));

    writeFile(path("mp_bay.gsc"), readFile(path("mp_harbor.gsc")));
    writeFile(path("mp_bay.arena"), "{\r\nmap \"mp_bay\"\r\nlongname \"Bay\"\r\ngametype \"dm\"\r\n}\r\n");
    open(path("mp_bay.gsc"));
    EXPECT_EQ(saveDialogOffers().second, QStringLiteral("mp_bay.gsc"));
    open(path("mp_bay.arena"));
    EXPECT_EQ(saveDialogOffers().second, QStringLiteral("mp_bay.gsc")) << "an arena file is no script";
    writeFile(path("mp_dunes.gsc"), "main()\n{\n\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n}\n");
    open(path("mp_dunes.gsc"));
    EXPECT_EQ(saveDialogOffers().second, QStringLiteral("mp_dunes.gsc")) << "Save keeps all of an opened file";

    restart();
    windows().show(WindowId::MapGsc);
    checkWork();
    EXPECT_EQ(saveDialogOffers().second, QString()) << "a new run suggests nothing";
}

// A mapper's own CoD2 main, with more than the form holds: the fields it has are filled, a line under
// the form says so, and Save writes over the file without a question, since it keeps the rest.
TEST_F(Open, AnyMainMapScriptOpensIntoTheFormAndSavesOverItselfWithoutAQuestion)
{
    const QByteArray mine = "#include maps\\mp\\_utility;\n"
                            "\n"
                            "main()\n"
                            "{\n"
                            "\tmaps\\mp\\_load::main();\n"
                            "\tlevel._effect[\"dust\"] = loadfx(\"fx/dust/dust_wind.efx\");\n"
                            "\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/ground_fire_med.efx\");\n"
                            "\tlevel._effect[\"smoke\"] = loadfx(\"fx/smoke/thin_black_smoke.efx\");\n"
                            "\tmaps\\MP\\_fx::loopfx(\"dust\", (-1200, 850, 16), 0.5);\n"
                            "\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n"
                            "\tambientPlay(\"ambient_mp_harbor\");\n"
                            "\tgame[\"allies\"] = \"british\";\n"
                            "\tgame[\"axis\"] = \"german\";\n"
                            "\tgame[\"british_soldiertype\"] = \"commando\";\n"
                            "\tif(getcvar(\"g_gametype\") == \"ctf\")\n"
                            "\t\tlevel.flags = 2;\n"
                            "}\n"
                            "\n"
                            "rotate()\n"
                            "{\n"
                            "\tself rotateyaw(360, 4);\n"
                            "}\n";
    writeFile(path("mp_dunes.gsc"), mine);
    EXPECT_EQ(open(path("mp_dunes.gsc")), QString()) << "no message box";
    EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblOpened")->text(),
              QStringLiteral("mp_dunes.gsc: 14 of the form's fields are in this file; its other 3 statements, 1 "
                             "function and 1 #include line are kept as they are"));
    EXPECT_EQ(box("txtAlias")->text(), QStringLiteral("[\"dust\"]"));
    EXPECT_EQ(box("txtPathFx")->text(), QStringLiteral("(\"fx/fire/ground_fire_med.efx\");"));
    EXPECT_EQ(box("txtX")->text(), QStringLiteral("-1200,"));
    EXPECT_EQ(box("txtWait")->text(), QStringLiteral(",0.5"));
    EXPECT_EQ(box("txtAliasThree")->text(), QString()) << "the file has one loopfx: the second stays empty";
    EXPECT_EQ(pickList("CboAllies")->currentText(), QStringLiteral("british"));
    EXPECT_EQ(pickList("cboSoldier")->currentText(), QStringLiteral("british_soldiertype"));
    EXPECT_EQ(pickList("cboDivision")->currentText(), QStringLiteral("commando"));
    EXPECT_EQ(box("Text5")->text(), QString()) << "no setCullFog in the file";

    saveScript(path("mp_dunes.gsc"));
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString()) << "no question";
    EXPECT_EQ(readFile(path("mp_dunes.gsc")), mine);
}

// What editors commonly do to a file: it still opens into exactly the fields it was saved from, and
// Check Work shows it as the editor left it.
TEST_F(Open, TheToolsOwnFileOpensAfterAnEditorsChanges)
{
    composeOwnScript();
    box("txtMain")->setText(QStringLiteral("main()"));
    checkWork();
    saveScript(path("mp_harbor.gsc"));
    const QByteArray bytes = readFile(path("mp_harbor.gsc"));
    // clang-format off
    const std::pair<const char*, QByteArray> edits[] = {
        {"tabs before each line", QByteArray(bytes).replace("\r\n ", "\r\n\t")},
        {"trailing blanks stripped", QByteArray(bytes).replace(" \r\n", "\r\n")},
        {"an extra final line break", bytes + "\r\n"},
        {"a comment line", QByteArray(bytes).replace("{\r\n", "{\r\n\t// mp_harbor, by a mapper\r\n")},
    };
    // clang-format on
    for (const auto& [what, edited] : edits) {
        SCOPED_TRACE(what);
        writeFile(path("edited.gsc"), edited);
        restart();
        windows().show(WindowId::MapGsc);
        EXPECT_EQ(open(path("edited.gsc")), QString());
        EXPECT_EQ(box("txtXone")->text(), QStringLiteral("-120,"));
        EXPECT_EQ(pickList("cboG_Division")->currentText(), QString::fromUtf8("fallschirmj\xC3\xA4ger"));
        EXPECT_EQ(composed(), fileText(edited)) << "Check Work shows the file as the editor left it";
    }
}

// An arena file of several blocks, as the games' own: the mapper picks one, or cancels and nothing changes.
TEST_F(Open, AnArenaFileOfSeveralBlocksOffersAChoice)
{
    writeFile(path("maps.arena"),
              "// the maps of a pack\n"
              "{\n\tmap\t\t\"mp_dunes\"\n\tlongname\t\"Dunes\"\n\tgametype\t\"dm tdm\"\n}\n\n"
              "{\n\tmap\t\t\"mp_bay\"\n\tlongname\t\"Bay\"\n\tgametype\t\"sd\"\n\tbots\t\t\"4\"\n}\n");
    shell::ChoiceDialog::setNextAnswer(std::nullopt);
    EXPECT_EQ(open(path("maps.arena")), QString());
    EXPECT_EQ(shell::ChoiceDialog::takeLastItems(),
              (QStringList{QStringLiteral("mp_dunes (Dunes)"), QStringLiteral("mp_bay (Bay)")}));
    EXPECT_EQ(windows().find(WindowId::Arena), nullptr) << "Cancel changes nothing";

    shell::ChoiceDialog::setNextAnswer(1);
    const QString note = open(path("maps.arena"));
    ASSERT_TRUE(shown(WindowId::Arena));
    EXPECT_EQ(control<QLineEdit>(WindowId::Arena, "txtMap")->text(), QStringLiteral("mp_bay"));
    EXPECT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->currentText(), QStringLiteral("sd"));
    EXPECT_TRUE(note.contains(QStringLiteral("bots")))
        << "the key the tool does not keep is named: " << note.toStdString();
}

// A field longer than its box shows its start after Open, as one typed in and left does.
TEST_F(Open, FieldsFilledByOpenShowTheStartOfTheirText)
{
    composeOwnScript();
    box("txtPath")->setText(QStringLiteral("(\"fx/explosions/large_vehicle_explosion_with_a_very_long_name.efx\");"));
    pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_harbor_at_night_with_the_sea"));
    checkWork();
    saveScript(path("mp_harbor.gsc"));

    restart();
    windows().show(WindowId::MapGsc);
    ASSERT_EQ(open(path("mp_harbor.gsc")), QString());
    for (QLineEdit* field : windows().find(WindowId::MapGsc)->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(field->window()))
            continue;
        SCOPED_TRACE(field->objectName().toStdString() + " " + field->text().toStdString());
        EXPECT_EQ(field->cursorPosition(), 0);
    }

    writeFile(path("long.arena"),
              "{\r\nmap \"mp_harbor_at_night_with_the_sea_and_the_ships\"\r\n"
              "longname \"The Harbour at Night, with the Sea and the Ships\"\r\ngametype \"tdm\"\r\n}\r\n");
    ASSERT_EQ(open(path("long.arena")), QString());
    for (const char* entry : {"txtMap", "txtGame"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(control<QLineEdit>(WindowId::Arena, entry)->cursorPosition(), 0);
    }
}

TEST_F(Open, AScriptWhoseLineBreaksAnEditorTurnedIntoLfOpensAndKeepsThem)
{
    composeOwnScript();
    saveScript(path("mp_harbor.gsc"));
    const QByteArray bytes = readFile(path("mp_harbor.gsc"));
    const QByteArray lf = writeFile(path("lf.gsc"), QByteArray(bytes).replace("\r\n", "\n"));

    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_EQ(open(path("lf.gsc")), QString());
    EXPECT_EQ(box("txtPath")->text(), QStringLiteral("(\"fx/fire/ground_fire_med.efx\");"));
    saveScript(path("again.gsc"));
    EXPECT_EQ(readFile(path("again.gsc")), lf) << "saved again with the file's own line breaks";
}

TEST_F(Open, AFileThatDoesNotFollowTheTemplateIsRefusedAndChangesNothing)
{
    checkWork();
    const QByteArray script = composed().toUtf8() + "\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {"setting.gsc", QByteArray(script).replace("game[\"axis\"] = \"german\";", "game[\"axis\"] = \"german\""),
         "it is not a map script the game can read: line 18, column 25: missing \";\" after the statement"},
        {"empty.gsc", QByteArray(), "it is not a map script the game can read: it holds no main() function"},
        {"arena.arena", script, "it is not an arena file the game can read: line 1: "},
        {"notes.txt", "{\r\nmap \"mp_toujane\"\r\nlong name \"Toujane\"\r\n", "it is not a map script the game can read: line 1, column 1: "},
    };
    // clang-format on
    box("txtMain")->setText(QStringLiteral("kept()"));
    // The changed field is let go at each Open's question; the refusal keeps it all the same.
    shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Discard);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.name), c.bytes);
        const QString message = open(path(c.name));
        EXPECT_EQ(shell::SaveQuestion::takeAskedTexts().size(), 1);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path(c.name)))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        EXPECT_EQ(box("txtMain")->text(), QStringLiteral("kept()"));
        EXPECT_EQ(composed().toUtf8() + "\r\n", script) << "the script box and the record stay as they were";
        EXPECT_EQ(windows().find(WindowId::Arena), nullptr) << "no window opened";
    }

    QFile big(path("big.gsc"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(16 * 1024 * 1024 + 1));
    big.close();
    EXPECT_FALSE(open(path("big.gsc")).isEmpty()) << "a file over 16 MiB is refused, not read whole";
    EXPECT_EQ(box("txtMain")->text(), QStringLiteral("kept()"));

    shell::FileDialog::setNextFileName(QString());
    trigger(WindowId::MapGsc, "mnuOpen");
    EXPECT_EQ(shell::MessageBox::takeLastText(), QString()) << "Cancel says nothing";
}

TEST_F(Open, AnArenaFileOpensTheArenaWindowShownAsShowArenaLeavesIt)
{
    const QByteArray arena = "{\r\nmap \"mp_toujane\"\r\nlongname \"Toujane\"\r\ngametype \"tdm dm\"\r\n}\r\n";
    writeFile(path("mp_toujane.arena"), arena);
    writeFile(path("copy.txt"), QByteArray(arena).replace("\r\n", "\n"));
    for (const char* name : {"mp_toujane.arena", "copy.txt"}) {
        SCOPED_TRACE(name);
        restart();
        windows().show(WindowId::MapGsc);
        EXPECT_EQ(open(path(name)), QString());
        ASSERT_TRUE(shown(WindowId::Arena));
        EXPECT_EQ(control<QLineEdit>(WindowId::Arena, "txtMap")->text(), QStringLiteral("mp_toujane"));
        EXPECT_EQ(control<QLineEdit>(WindowId::Arena, "txtGame")->text(), QStringLiteral("Toujane"));
        EXPECT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->currentText(), QStringLiteral("tdm dm"));
        EXPECT_EQ(control<QLabel>(WindowId::Arena, "Label1")->text().toUtf8() + "\r\n", arena);
        EXPECT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->count(), 10) << "loaded as the menu loads it";

        shell::FileDialog::setNextFileName(path("saved.arena"));
        control<QPushButton>(WindowId::Arena, "Command1")->click();
        EXPECT_EQ(readFile(path("saved.arena")), arena);
    }
}

// A script in the Windows code page, as a French mapper writes one: it opens on a UTF-8 system too, its
// fields show their characters, and Save writes a changed field in the file's code page and every other
// byte as it was; a character the code page lacks is refused and the file stays as it was.
TEST_F(Open, AWindows1252ScriptOpensAndSavesInItsOwnCodePage)
{
    const QByteArray file = "// Carte cr\xE9\xE9"
                            "e par Jos\xE9\r\n"
                            "main()\r\n"
                            "{\r\n"
                            "\tmaps\\mp\\_load::main();\r\n"
                            "\tambientPlay(\"ambient_for\xEAt\");\r\n"
                            "\tgame[\"layoutimage\"] = \"mp_chateau\";\r\n"
                            "}\r\n";
    writeFile(path("mp_foret.gsc"), file);
    EXPECT_EQ(open(path("mp_foret.gsc")), QString());
    EXPECT_EQ(pickList("cboAmbient")->currentText(), QString::fromUtf8("ambient_for\xC3\xAAt"));
    // Windows reads it in its own code page; a UTF-8 system in Windows-1252, and says so.
    QString unread;
    const bool systemReads = files::SystemCharset::decode(file, &unread).has_value();
    EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblFile")->text(),
              QStringLiteral("mp_foret.gsc%1 \u2014 saved").arg(systemReads ? "" : " (Windows-1252)"));
    EXPECT_TRUE(script().startsWith(QString::fromUtf8("// Carte cr\xC3\xA9\xC3\xA9"
                                                      "e par Jos\xC3\xA9\n")));

    box("txtLayoutImage")->setText(QString::fromUtf8("mp_ch\xC3\xA2teau"));
    saveScript(path("mp_foret.gsc"));
    EXPECT_EQ(readFile(path("mp_foret.gsc")), QByteArray(file).replace("mp_chateau", "mp_ch\xE2teau"));

    const QByteArray saved = readFile(path("mp_foret.gsc"));
    box("txtLayoutImage")->setText(QString::fromUtf8("\xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0"));
    shell::MessageBox::setNextAnswer();
    saveScript(path("mp_foret.gsc"));
    const QString refusal = shell::MessageBox::takeLastText();
    const QString where = systemReads ? QStringLiteral("system's character set")
                                      : QStringLiteral("file's character set, Windows-1252");
    EXPECT_TRUE(
        refusal.contains(QString::fromUtf8("the character \"\xD0\xBA\" (U+043A) cannot be written in the ") + where))
        << refusal.toStdString();
    EXPECT_EQ(readFile(path("mp_foret.gsc")), saved);

    // An arena file the system's set cannot read is refused: the arena window saves in that set alone.
    box("txtLayoutImage")->setText(QString::fromUtf8("mp_ch\xC3\xA2teau"));
    const QByteArray arena = "{\r\nmap \"mp_foret\"\r\nlongname \"For\xEAt\"\r\ngametype \"tdm\"\r\n}\r\n";
    writeFile(path("mp_foret.arena"), arena);
    const bool systemReadsArena = files::SystemCharset::decode(arena, &unread).has_value();
    const QString message = open(path("mp_foret.arena"));
    EXPECT_EQ(message.endsWith(QStringLiteral(", in which the arena window saves.")), !systemReadsArena)
        << message.toStdString();
}

} // namespace
