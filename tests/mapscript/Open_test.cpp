#include "WindowTest.h"

#include "shell/MessageBox.h"
#include "shell/OpenDialog.h"
#include "shell/SaveDialog.h"
#include "shell/SaveQuestion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
    static void checkWork() { control<QPushButton>(WindowId::MapGsc, "Command1")->click(); }

    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    void saveScript(const QString& to)
    {
        shell::SaveDialog::setNextFileName(to);
        trigger(WindowId::MapGsc, "mnuSave");
    }

    // Opens the file through the menu, answering any message; gives the message, empty if none.
    static QString open(const QString& file)
    {
        shell::OpenDialog::setNextFileName(file);
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
        return shell::MessageBox::takeLastText();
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
    ASSERT_FALSE(bytes.isEmpty());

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
    EXPECT_EQ(composed(), saved) << "shown as Check Work shows it";
    EXPECT_EQ(script(), QString(saved).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    saveScript(path("again.gsc"));
    EXPECT_EQ(readFile(path("again.gsc")), bytes) << "Save writes the bytes it read";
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

    writeFile(path("long.arena"), "{\r\nmap \"mp_harbor_at_night_with_the_sea_and_the_ships\"\r\n"
                                  "longname \"The Harbour at Night, with the Sea and the Ships\"\r\ngametype \"tdm\"\r\n}\r\n");
    ASSERT_EQ(open(path("long.arena")), QString());
    for (const char* entry : {"txtMap", "txtGame"}) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(control<QLineEdit>(WindowId::Arena, entry)->cursorPosition(), 0);
    }
}

TEST_F(Open, AScriptWhoseLineBreaksAnEditorTurnedIntoLfOpensToo)
{
    composeOwnScript();
    saveScript(path("mp_harbor.gsc"));
    const QByteArray bytes = readFile(path("mp_harbor.gsc"));
    writeFile(path("lf.gsc"), QByteArray(bytes).replace("\r\n", "\n"));

    restart();
    windows().show(WindowId::MapGsc);
    EXPECT_EQ(open(path("lf.gsc")), QString());
    EXPECT_EQ(box("txtPath")->text(), QStringLiteral("(\"fx/fire/ground_fire_med.efx\");"));
    saveScript(path("crlf.gsc"));
    EXPECT_EQ(readFile(path("crlf.gsc")), bytes) << "saved again with CR LF";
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
    const Case cases[] = {
        {"loopfx.gsc", QByteArray(script).replace("maps\\mp\\_fx::loopfx(\"fire\"", "maps\\mp\\_fx::loopFX(\"fire\""),
         "line 5 differs"},
        {"setting.gsc", QByteArray(script).replace("game[\"axis\"] = \"german\";", "game[\"axis\"] = \"german\""),
         "line 18 differs"},
        {"empty.gsc", QByteArray(), "line 1 differs"},
        {"arena.arena", script, "is not an arena file"},
        {"notes.txt", "{\r\nmap \"mp_toujane\"\r\nlong name \"Toujane\"\r\n", "is not a map script"},
    };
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

    shell::OpenDialog::setNextFileName(QString());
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

        shell::SaveDialog::setNextFileName(path("saved.arena"));
        control<QPushButton>(WindowId::Arena, "Command1")->click();
        EXPECT_EQ(readFile(path("saved.arena")), arena);
    }
}

} // namespace
