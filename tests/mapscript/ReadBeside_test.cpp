#include "WindowTest.h"

#include "shell/BackgroundWork.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/PickList.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

using shell::BackgroundWork;

// A huge map script is read beside the main window: the window answers meanwhile, says what it reads,
// and Cancel or Escape stops the read. The test seam holds the read, as long as a huge file's would take.
class ReadBeside : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        // Over the size read at once: a main script of the usual statements and many more after them.
        QByteArray text = "main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n"
                          "\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/ground_fire_med.efx\");\r\n"
                          "\tmaps\\mp\\_fx::loopfx(\"fire\", (-1200, 850, 16), 0.5);\r\n"
                          "\tambientPlay(\"ambient_mp_creek\");\r\n";
        for (int i = 0; i < 20000; ++i)
            text += "\tx = 1;\r\n";
        bytes = writeFile(big(), text + "}\r\n");
    }
    void TearDown() override
    {
        BackgroundWork::releaseHeld();
        WindowTest::TearDown();
    }

    QString big() const { return scratch.filePath(QStringLiteral("mp_big.gsc")); }
    void open() const
    {
        shell::FileDialog::setNextFileName(big());
        shell::MessageBox::setNextAnswer();
        trigger(WindowId::MapGsc, "mnuOpen");
    }

    static shell::FieldBox* x() { return control<shell::FieldBox>(WindowId::MapGsc, "txtX"); }
    static QString ambient() { return control<shell::PickList>(WindowId::MapGsc, "cboAmbient")->fieldText(); }
    static QPushButton* cancel() { return control<QPushButton>(WindowId::MapGsc, "cmdCancel"); }
    static QPushButton* checkWork() { return control<QPushButton>(WindowId::MapGsc, "Command1"); }
    static QString checkLine()
    {
        const auto* list = control<QListWidget>(WindowId::MapGsc, "lstCheck");
        return list->count() ? list->item(0)->text() : QString();
    }
    static bool marked(const QWidget* field)
    {
        return field->parentWidget()->findChild<QFrame*>(QStringLiteral("mark") + field->objectName()) != nullptr;
    }
    // Whether the window handles its events: a timer set now fires.
    static bool answers()
    {
        bool fired = false;
        QTimer::singleShot(10, windows().find(WindowId::MapGsc), [&] { fired = true; });
        return QTest::qWaitFor([&] { return fired; }, 5000);
    }
    enum class Stop { CancelButton, Escape };
    static void stop(Stop how)
    {
        if (how == Stop::CancelButton)
            cancel()->click();
        else
            QTest::keyClick(windows().find(WindowId::MapGsc), Qt::Key_Escape);
    }

    QByteArray bytes;
};

TEST_F(ReadBeside, OpenLeavesTheWindowAnsweringAndFillsTheFormOnceRead)
{
    BackgroundWork::holdNext();
    open();
    EXPECT_TRUE(answers());
    EXPECT_EQ(checkLine(), QStringLiteral("Reading mp_big.gsc \u2026 (Esc or Cancel stops it)"));
    EXPECT_TRUE(cancel()->isVisible());
    EXPECT_FALSE(x()->isEnabled()) << "the form cannot change under the read";
    EXPECT_FALSE(checkWork()->isEnabled());
    EXPECT_EQ(ambient(), QString());

    BackgroundWork::releaseHeld();
    ASSERT_TRUE(readingEnded());
    EXPECT_EQ(ambient(), QStringLiteral("ambient_mp_creek"));
    EXPECT_EQ(x()->fieldText(), QStringLiteral("-1200,"));
    EXPECT_TRUE(x()->isEnabled());
    EXPECT_TRUE(checkWork()->isEnabled());
    EXPECT_EQ(checkLine(), QStringLiteral("No problems found."));
}

TEST_F(ReadBeside, StoppingOpenLeavesTheFormAndTheFileAsTheyWere)
{
    for (const Stop how : {Stop::CancelButton, Stop::Escape}) {
        SCOPED_TRACE(how == Stop::CancelButton ? "Cancel" : "Escape");
        restart();
        windows().show(WindowId::MapGsc);
        // A change of the mapper's, which Open was told to discard.
        x()->setFieldText(QStringLiteral("-5,"));
        shell::SaveQuestion::setAnswer(shell::SaveQuestion::Answer::Discard);
        BackgroundWork::holdNext();
        open();
        stop(how);
        EXPECT_FALSE(cancel()->isVisible());
        EXPECT_EQ(checkLine(), QStringLiteral("Open of mp_big.gsc stopped: the form is as it was."));
        BackgroundWork::releaseHeld();
        QTest::qWait(100);
        EXPECT_EQ(ambient(), QString()) << "nothing of the file comes after the stop";
        EXPECT_EQ(x()->fieldText(), QStringLiteral("-5,"));
        EXPECT_TRUE(x()->isEnabled());
        EXPECT_EQ(readFile(big()), bytes);
    }
}

// Check Work reads a copy: the fields stay editable, a check stopped marks nothing, one let run marks
// what it finds.
TEST_F(ReadBeside, CheckWorkOfAHugeScriptMarksOnceReadOrNothingWhenStopped)
{
    open();
    ASSERT_TRUE(readingEnded());
    for (const bool stopped : {true, false}) {
        SCOPED_TRACE(stopped ? "stopped" : "let run");
        x()->setFieldText(QStringLiteral("abc,"));
        BackgroundWork::holdNext();
        checkWork()->click();
        EXPECT_TRUE(answers());
        EXPECT_EQ(checkLine(), QStringLiteral("Checking the script \u2026 (Esc or Cancel stops it)"));
        EXPECT_TRUE(x()->isEnabled());
        if (stopped) {
            stop(Stop::CancelButton);
            EXPECT_TRUE(checkLine().startsWith(QStringLiteral("Check Work stopped")));
        }
        BackgroundWork::releaseHeld();
        ASSERT_TRUE(readingEnded());
        QTest::qWait(100);
        EXPECT_EQ(marked(x()), !stopped);
    }
}

// The tool ends, or its windows go, while a read runs: nothing is left waiting and nothing breaks.
TEST_F(ReadBeside, QuittingMidReadIsClean)
{
    for (const bool checking : {false, true}) {
        SCOPED_TRACE(checking ? "during Check Work" : "during Open");
        restart();
        windows().show(WindowId::MapGsc);
        if (checking) {
            open();
            ASSERT_TRUE(readingEnded());
        }
        BackgroundWork::holdNext();
        if (checking)
            checkWork()->click();
        else
            open();
        ASSERT_TRUE(cancel()->isVisible());
        trigger(WindowId::MapGsc, "mnuExit");
        EXPECT_FALSE(shown(WindowId::MapGsc));
        restart();
        QTest::qWait(50);
    }
    windows().show(WindowId::MapGsc);
    open();
    ASSERT_TRUE(readingEnded());
    EXPECT_EQ(ambient(), QStringLiteral("ambient_mp_creek")) << "the next run reads as ever";
}

} // namespace
