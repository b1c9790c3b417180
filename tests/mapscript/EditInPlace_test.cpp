#include "WindowTest.h"

#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// A mapper's main script as real ones are: comments, an #include, its one effect inside an `if`
// block, other statements and functions, tabs, LF line ends, no cull fog and no layout image.
const QByteArray kCreek = "// mp_creek: the map's main script\n"
                          "#include maps\\mp\\_utility;\n"
                          "\n"
                          "main()\n"
                          "{\n"
                          "\tmaps\\mp\\_load::main();\n"
                          "\n"
                          "\tif (getcvar(\"scr_fire\") != \"0\")\n"
                          "\t{\n"
                          "\t\t// the camp fire\n"
                          "\t\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/ground_fire_med.efx\");\n"
                          "\t\tmaps\\MP\\_fx::loopfx(\"fire\", (-1200, 850, 16), 0.5);\n"
                          "\t}\n"
                          "\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n"
                          "\tambientPlay(\"ambient_mp_harbor\");\n"
                          "\n"
                          "\tgame[\"allies\"] = \"british\";\n"
                          "\tgame[\"axis\"] = \"german\";\n"
                          "\tgame[\"british_soldiertype\"] = \"commando\";\n"
                          "\tthread radios();\n"
                          "}\n"
                          "\n"
                          "radios()\n"
                          "{\n"
                          "\tlevel.radios = getentarray(\"hqradio\", \"targetname\");\n"
                          "}\n";

QByteArray withCrLf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// Opening a main map script, changing fields, Check Work and Save over the same file.
class EditInPlace : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
    }

    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }
    static QComboBox* pickList(const char* name) { return control<QComboBox>(WindowId::MapGsc, name); }
    static QString composed() { return control<QLabel>(WindowId::MapGsc, "Label2")->text(); }
    static void checkWork()
    {
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }

    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    // Writes the file, opens it, lets `edit` change the fields, then Check Work and Save over it;
    // gives what the file then holds, and any message shown.
    std::pair<QByteArray, QString> editAndSave(const QByteArray& text, const std::function<void()>& edit)
    {
        writeFile(path("mp_creek.gsc"), text);
        shell::FileDialog::setNextFileName(path("mp_creek.gsc"));
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        EXPECT_TRUE(readingEnded());
        edit();
        checkWork();
        shell::MessageBox::takeLastText();
        shell::FileDialog::setNextFileName(path("mp_creek.gsc"));
        shell::MessageBox::setNextAnswer(false);
        trigger(WindowId::MapGsc, "mnuSave");
        return {readFile(path("mp_creek.gsc")), shell::MessageBox::takeLastText()};
    }
};

TEST_F(EditInPlace, AnOpenedScriptCheckedAndSavedUnchangedIsTheSameBytesWithoutAQuestion)
{
    const auto [saved, message] = editAndSave(kCreek, [] {});
    EXPECT_EQ(saved, kCreek);
    EXPECT_EQ(message, QString()) << "nothing is lost, so nothing is asked";
    EXPECT_EQ(composed().toUtf8(), kCreek) << "Check Work shows the file as it is";
    EXPECT_EQ(box("txtX")->text(), QStringLiteral("-1200,")) << "the effect inside the if block is the form's";
    EXPECT_EQ(box("txtAliasTwo")->text(), QString()) << "one effect";
    EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblOpened")->text(),
              QStringLiteral("mp_creek.gsc: 12 of the form's fields are in this file; its other 3 statements, 1 "
                             "function and 1 #include line are kept as they are"));

    // Saved under another name, that file is the one the window edits from here on.
    shell::FileDialog::setNextFileName(path("mp_creek_night.gsc"));
    trigger(WindowId::MapGsc, "mnuSave");
    EXPECT_EQ(readFile(path("mp_creek_night.gsc")), kCreek);
    EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "lblOpened")->text(),
              QStringLiteral("mp_creek_night.gsc: 12 of the form's fields are in this file; its other 3 statements, "
                             "1 function and 1 #include line are kept as they are"));
}

// Each change, in a file of LF and the same file in CR LF: the file after Save is the file with
// only that change, in the file's own line breaks.
TEST_F(EditInPlace, ChangedFieldsChangeOnlyTheirTextAndFilledOrEmptiedStatementsComeAndGo)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        QByteArray from;
        QByteArray to;
    };
    const auto fillFog = [] {
        const char* boxes[] = {"Text5", "Text7", "Text8", "Text9", "Text10", "Text11"};
        const char* values[] = {"0,", "6000,", ".32,", ".33,", ".40,", "0"};
        for (int i = 0; i < 6; ++i)
            box(boxes[i])->setText(QString::fromLatin1(values[i]));
    };
    // clang-format off
    const Case cases[] = {
        {"one field changed, inside the if block",
         [] { box("txtX")->setText(QStringLiteral("-1100,")); },
         "(-1200, 850, 16)", "(-1100, 850, 16)"},
        {"a picked value",
         [] { pickList("CboAllies")->setEditText(QStringLiteral("american")); },
         "\"allies\"] = \"british\";", "\"allies\"] = \"american\";"},
        {"the head",
         [] { box("txtMain")->setText(QStringLiteral("MAIN( )")); },
         "main()\n{", "MAIN( )\n{"},
        {"a missing statement goes after the nearest of the form's statements before it",
         [] { box("txtLayoutImage")->setText(QStringLiteral("mp_creek")); },
         "\tgame[\"british_soldiertype\"] = \"commando\";\n",
         "\tgame[\"british_soldiertype\"] = \"commando\";\n\tgame[\"layoutimage\"] = \"mp_creek\";\n"},
        {"with none before it in main's own block, first in main",
         fillFog,
         "{\n\tmaps\\mp\\_load::main();\n", "{\n\tsetCullFog(0, 6000, .32, .33, .40, 0);\n\tmaps\\mp\\_load::main();\n"},
        {"an emptied statement goes, with its line",
         [] { pickList("cboAmbient")->setEditText(QString()); },
         "\tambientPlay(\"ambient_mp_harbor\");\n", ""},
        {"a pair of picked fields emptied",
         [] { pickList("cboSoldier")->setEditText(QString()); pickList("cboDivision")->setEditText(QString()); },
         "\tgame[\"british_soldiertype\"] = \"commando\";\n", ""},
        {"one of a pair emptied keeps the statement",
         [] { pickList("cboDivision")->setEditText(QString()); },
         "\"british_soldiertype\"] = \"commando\";", "\"british_soldiertype\"] = \"\";"},
        {"the second effect filled, with the first inside an if block, goes first in main, spaced as the file writes",
         [] { box("txtAliasTwo")->setText(QStringLiteral("[\"smoke\"]")); box("txtPathFx")->setText(QStringLiteral("(\"fx/smoke/ash_smoke.efx\");")); },
         "{\n\tmaps\\mp\\_load::main();\n", "{\n\tlevel._effect[\"smoke\"] = loadfx(\"fx/smoke/ash_smoke.efx\");\n\tmaps\\mp\\_load::main();\n"},
        {"the cull fog filled goes first in main, written as the file writes its calls",
         [] { for (const auto& [name, text] : {std::pair{"Text5", "0,"}, {"Text7", "6000,"}, {"Text8", ".32,"}, {"Text9", ".33,"}, {"Text10", ".40,"}, {"Text11", "0"}}) box(name)->setText(QString::fromLatin1(text)); },
         "{\n\tmaps\\mp\\_load::main();\n", "{\n\tsetCullFog(0, 6000, .32, .33, .40, 0);\n\tmaps\\mp\\_load::main();\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const bool crlf : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (crlf ? ", CR LF" : ", LF"));
            const QByteArray file = crlf ? withCrLf(kCreek) : kCreek;
            const QByteArray from = crlf ? withCrLf(c.from) : c.from;
            const QByteArray to = crlf ? withCrLf(c.to) : c.to;
            ASSERT_EQ(file.count(from), 1) << "the fixture holds the text the case changes";
            const auto [saved, message] = editAndSave(file, c.edit);
            EXPECT_EQ(QString::fromUtf8(saved), QString::fromUtf8(QByteArray(file).replace(from, to)));
            EXPECT_EQ(message, QString());
            restart();
            windows().show(WindowId::MapGsc);
        }
    }
}

// Any file the form reads, opened, checked and saved with nothing changed, comes back byte for byte.
TEST_F(EditInPlace, AnyOpenedScriptSavedUnchangedIsTheSameBytes)
{
    // clang-format off
    const std::pair<const char*, QByteArray> shapes[] = {
        {"LF",                        kCreek},
        {"CR LF",                     withCrLf(kCreek)},
        {"no final line break",       kCreek.chopped(1)},
        {"CR LF, none at the end",    withCrLf(kCreek).chopped(2)},
        {"one line",                  "main(){ambientPlay(\"ambient_mp_dam\");}"},
        {"comments between tokens",   "main ( ) /* head */\n{\n  ambientPlay( /* sound */ \"ambient_mp_dam\" ) ; // here\n"
                                      "  LEVEL._EFFECT [ \"a\" ] = LoadFx ( \"fx/a.efx\" ) ;\n}\n"},
        {"blank lines and spaces",    "\n\n  main()\n  {\n\n      setCullFog(0,1,2,3,4,5);\n\n  }\n\n\n"},
        {"values over two lines",     "main()\n{\n\tloopfx(\"a\", (1 +\n\t\t2, 3,\r\n 4), 0.5);\n\tambientPlay(\"a\tb\");\n}\n"},
        {"the tool's own file",       {}},
    };
    // clang-format on
    for (const auto& [what, shape] : shapes) {
        SCOPED_TRACE(what);
        QByteArray text = shape;
        if (text.isEmpty()) {
            checkWork();
            shell::FileDialog::setNextFileName(path("own.gsc"));
            trigger(WindowId::MapGsc, "mnuSave");
            text = readFile(path("own.gsc"));
            ASSERT_FALSE(text.isEmpty());
        }
        const auto [saved, message] = editAndSave(text, [] {});
        EXPECT_EQ(saved, text);
        EXPECT_EQ(message, QString());
        restart();
        windows().show(WindowId::MapGsc);
    }
}

// The tool's own file, as it saved it: a changed field changes its text, an emptied statement's line goes.
TEST_F(EditInPlace, TheToolsOwnFileChangesOnlyWhereItsFieldsChanged)
{
    pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_harbor"));
    box("txtLayoutImage")->setText(QStringLiteral("mp_creek"));
    checkWork();
    shell::FileDialog::setNextFileName(path("own.gsc"));
    trigger(WindowId::MapGsc, "mnuSave");
    const QByteArray own = readFile(path("own.gsc"));
    const QByteArray ambient = " ambientPlay (\"ambient_mp_harbor\");\r\n";
    ASSERT_EQ(own.count(ambient), 1);
    restart();
    windows().show(WindowId::MapGsc);

    const auto [emptied, message] = editAndSave(own, [] { pickList("cboAmbient")->setEditText(QString()); });
    EXPECT_EQ(QString::fromUtf8(emptied), QString::fromUtf8(QByteArray(own).replace(ambient, "")));
    restart();
    windows().show(WindowId::MapGsc);
    const auto [changed, none] = editAndSave(own, [] { box("txtLayoutImage")->setText(QStringLiteral("mp_dunes")); });
    EXPECT_EQ(QString::fromUtf8(changed), QString::fromUtf8(QByteArray(own).replace("mp_creek", "mp_dunes")));
}

// The tool's own file after an editor changed its line breaks and the spacing in a statement: the
// tool's reader still reads it, but other than the script reader does. It opens as any main script,
// so its line breaks and spacing stay, and the fields show the values the statements hold.
TEST_F(EditInPlace, TheToolsOwnFileAnEditorRespacedKeepsItsLineBreaksAndSpacing)
{
    pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_harbor"));
    checkWork();
    shell::FileDialog::setNextFileName(path("own.gsc"));
    trigger(WindowId::MapGsc, "mnuSave");
    const QByteArray own = readFile(path("own.gsc"));
    ASSERT_TRUE(own.contains("(16, 24, 0),0.6);\r\n"));
    restart();
    windows().show(WindowId::MapGsc);

    const QByteArray lf = QByteArray(own).replace("\r\n", "\n");
    // clang-format off
    const std::pair<const char*, QByteArray> edited[] = {
        {"LF, the origin spaced",                  QByteArray(lf).replace("(16, 24, 0)", "( 16, 24, 0 )")},
        {"LF, a blank before loadfx's bracket",    QByteArray(lf).replace("loadfx(", "loadfx (")},
        {"no last line break, the wait spaced",    own.chopped(2).replace("(16, 24, 0),0.6", "(16, 24, 0), 0.6")},
    };
    // clang-format on
    for (const auto& [what, text] : edited) {
        SCOPED_TRACE(what);
        const auto [saved, message] = editAndSave(
            text, [] { pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_dam")); });
        EXPECT_EQ(QString::fromUtf8(saved),
                  QString::fromUtf8(QByteArray(text).replace("ambient_mp_harbor", "ambient_mp_dam")));
        EXPECT_EQ(box("txtX")->text(), QStringLiteral("16,"));
        EXPECT_EQ(box("txtZ")->text(), QStringLiteral("0"));
        restart();
        windows().show(WindowId::MapGsc);
    }
}

// The tool's own file after an editor put lines above main(), as mappers do: they are no part of the
// head, so a changed head leaves them where they are.
TEST_F(EditInPlace, LinesAnEditorPutAboveMainInTheToolsOwnFileStayWhenTheHeadChanges)
{
    checkWork();
    shell::FileDialog::setNextFileName(path("own.gsc"));
    trigger(WindowId::MapGsc, "mnuSave");
    const QByteArray own = readFile(path("own.gsc"));
    ASSERT_TRUE(own.startsWith("main()\r\n{"));
    restart();
    windows().show(WindowId::MapGsc);

    const QByteArray above = "#include maps\\mp\\_utility;\r\n// mp_creek, by a mapper\r\n\r\n";
    const auto [saved, message] = editAndSave(above + own, [] {
        EXPECT_EQ(box("txtMain")->text(), QStringLiteral("main()"));
        box("txtMain")->setText(QStringLiteral("main( )"));
    });
    EXPECT_EQ(QString::fromUtf8(saved),
              QString::fromUtf8(above + QByteArray(own).replace("main()\r\n{", "main( )\r\n{")));
}

// The form's statements where mappers also write them: the whole body of an `if` without braces, a
// switch's case and a loop's block. Each is the form's, edited where it stands, and a field that shows
// it is never filled into a second statement.
TEST_F(EditInPlace, TheFormsStatementsInSwitchesLoopsAndUnbracedBodiesAreEditedWhereTheyStand)
{
    const QByteArray outpost = "main()\n"
                               "{\n"
                               "\tmaps\\mp\\_load::main();\n"
                               "\tif (getcvar(\"scr_outpost_wind\") == \"1\")\n"
                               "\t\tambientPlay(\"ambient_mp_snowy\");\n"
                               "\tgame[\"allies\"] = \"russian\";\n"
                               "\tswitch (getcvar(\"g_gametype\"))\n"
                               "\t{\n"
                               "\tcase \"sd\":\n"
                               "\t\tgame[\"layoutimage\"] = \"mp_outpost_sd\";\n"
                               "\t\tbreak;\n"
                               "\t}\n"
                               "\tfor (i = 0; i < 1; i++)\n"
                               "\t{\n"
                               "\t\tlevel._effect[\"snow\"] = loadfx(\"fx/snow/snow_light.efx\");\n"
                               "\t}\n"
                               "}\n";
    // clang-format off
    const struct {
        const char* what;
        std::function<void()> edit;
        QByteArray from;
        QByteArray to;
    } cases[] = {
        {"nothing changed",                 [] {},
         "", ""},
        {"the sound of an unbraced if",     [] { pickList("cboAmbient")->setEditText(QStringLiteral("ambient_mp_dam")); },
         "ambient_mp_snowy", "ambient_mp_dam"},
        {"the same, emptied: the if keeps a body",
                                            [] { pickList("cboAmbient")->setEditText(QString()); },
         "\t\tambientPlay(\"ambient_mp_snowy\");\n", "\t\t{}\n"},
        {"a switch's case",                 [] { box("txtLayoutImage")->setText(QStringLiteral("mp_outpost")); },
         "mp_outpost_sd", "mp_outpost"},
        {"a loop's block",                  [] { box("txtPath")->setText(QStringLiteral("(\"fx/snow/snow_heavy.efx\");")); },
         "snow_light", "snow_heavy"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [saved, message] = editAndSave(outpost, c.edit);
        EXPECT_EQ(QString::fromUtf8(saved), QString::fromUtf8(QByteArray(outpost).replace(c.from, c.to)));
        restart();
        windows().show(WindowId::MapGsc);
    }
}

// Check Work reads the file as it will be saved: a field that breaks it is marked, and neither the
// fields of a statement the file lacks nor a value in the file's own punctuation are held to what the
// form's own lines need.
TEST_F(EditInPlace, CheckWorkMarksTheFieldThatBreaksTheOpenedFileAndNoFieldItLacks)
{
    const auto marked = [](const char* name) {
        QWidget* field = control<QWidget>(WindowId::MapGsc, name);
        const auto* frame = field->parentWidget()->findChild<QFrame*>(QStringLiteral("mark") + field->objectName());
        return frame && frame->isVisible();
    };
    writeFile(path("mp_creek.gsc"), kCreek);
    shell::FileDialog::setNextFileName(path("mp_creek.gsc"));
    trigger(WindowId::MapGsc, "mnuOpen");
    EXPECT_FALSE(marked("txtAliasTwo")) << "the file has no second effect, so it needs no brackets";
    EXPECT_FALSE(marked("Text5")) << "nor the cull fog its values";
    box("txtY")->setText(QStringLiteral("850 (,"));
    checkWork();
    EXPECT_TRUE(composed().contains(QStringLiteral("(-1200, 850 (, 16)")));
    EXPECT_TRUE(marked("txtY"));
    EXPECT_FALSE(marked("txtX"));

    // The brackets around the index are the file's: a name typed without them is no problem there.
    box("txtY")->setText(QStringLiteral("850,"));
    box("txtAlias")->setText(QStringLiteral("\"camp\""));
    // Its looping effect plays it by the new name, so that the load is placed.
    box("txtAliasOne")->setText(QStringLiteral("\"camp\","));
    checkWork();
    EXPECT_TRUE(composed().contains(QStringLiteral("level._effect[\"camp\"] = loadfx(")));
    EXPECT_FALSE(marked("txtAlias"));
    EXPECT_FALSE(marked("txtY"));
}

// A fault in a statement the file keeps marks no field, however near it stands: the check list tells its
// line, and picking the problem there shows that line in the script box.
TEST_F(EditInPlace, AProblemOutsideTheFieldsIsListedWithItsLineAndShownThere)
{
    const QByteArray outpost = "main()\n"
                               "{\n"
                               "\tmaps\\mp\\mp_outpost_fx::main();\n"
                               "\tmaps\\mp\\_load::main();\n"
                               "\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/ground_fire_med.efx\");\n"
                               "\tgame[\"allies\"] = \"american\";\n"
                               "\tgame[\"axis\"] = \"german\";\n"
                               "\tmaps\\mp\\_fx::loopfx(\"fire\", (16, 24, 0), 0.6, (16, 24, 10), 1, 2, 3, 4);\n"
                               "}\n";
    writeFile(path("mp_outpost.gsc"), outpost);
    shell::FileDialog::setNextFileName(path("mp_outpost.gsc"));
    shell::MessageBox::setNextAnswer();
    trigger(WindowId::MapGsc, "mnuOpen");
    ASSERT_TRUE(readingEnded());
    ASSERT_EQ(composed().toUtf8(), outpost);
    auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    ASSERT_EQ(rows.size(), 3) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows[0], QStringLiteral("2 warnings:"));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Line 3: no stock script of the name maps\\mp\\mp_outpost_fx")))
        << rows[1].toStdString();
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Line 8: too many arguments"))) << rows[2].toStdString();
    for (QWidget* field : windows().find(WindowId::MapGsc)->findChildren<QWidget*>()) {
        // The game's line beside the check says why in its tool tip; it is no field.
        if (field->objectName().isEmpty() || field->objectName() == QLatin1String("lblGame"))
            continue;
        EXPECT_EQ(field->findChild<QFrame*>(QStringLiteral("mark") + field->objectName()), nullptr)
            << field->objectName().toStdString();
        EXPECT_EQ(field->toolTip(), QString()) << field->objectName().toStdString();
    }

    shell::Window* main = windows().find(WindowId::MapGsc);
    ASSERT_TRUE(activate(main));
    auto* script = control<QPlainTextEdit>(WindowId::MapGsc, "Text12");
    for (const auto& [row, line] : {std::pair{1, 3}, std::pair{2, 8}}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_EQ(QApplication::focusWidget(), script);
        EXPECT_EQ(script->textCursor().blockNumber() + 1, line);
        EXPECT_EQ(script->textCursor().selectedText(), QString::fromUtf8(outpost.split('\n')[line - 1]))
            << "the whole line is picked out";
    }
}

// A box emptied inside a statement the file keeps leaves a gap the game reads without a word: Check Work
// warns on that box, in the file's own punctuation.
TEST_F(EditInPlace, ABoxEmptiedInsideAStatementIsWarnedAbout)
{
    const QByteArray fog = "main()\n"
                           "{\n"
                           "\tsetCullFog (0, 6500, .5, .8, .8, 0);\n"
                           "\tmaps\\mp\\_load::main();\n"
                           "}\n";
    const auto marked = [](const char* name) {
        QWidget* field = control<QWidget>(WindowId::MapGsc, name);
        const auto* frame = field->parentWidget()->findChild<QFrame*>(QStringLiteral("mark") + field->objectName());
        return frame && frame->isVisible();
    };
    const auto [saved, message] = editAndSave(fog, [] { box("Text8")->setText(QString()); });
    EXPECT_EQ(saved, QByteArray(fog).replace(".5, .8", ", .8"));
    EXPECT_TRUE(marked("Text8"));
    EXPECT_EQ(box("Text8")->toolTip(),
              QStringLiteral("Cull fog argument 3 is empty: its statement needs a value here, like \".32\"."));
    auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1 warning:"));
    EXPECT_FALSE(marked("Text7"));
}

} // namespace
