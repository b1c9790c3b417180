#include "WindowTest.h"

#include "shell/FieldBox.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Check Work reads the script it shows as the game does, and marks the fields that break it.
class CheckWork : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        // The pick lists as a mapper fills them; empty, they hold values the game needs.
        // clang-format off
        const std::pair<const char*, const char*> picked[] = {
            {"cboAmbient", "ambient_mp_harbor"},       {"CboAllies", "american"},
            {"cboSoldier", "american_soldiertype"},    {"cboSoldierV", "american_soldiervariation"},
            {"cboDivision", "airborne"},               {"cboWeather", "normal"},
            {"cboGerman", "german_soldiertype"},       {"cboG_Sold_Var", "german_soldiervariation"},
            {"cboG_Division", "wehrmacht"},            {"cboG_Weather", "normal"},
        };
        // clang-format on
        for (const auto& [name, text] : picked)
            control<QComboBox>(WindowId::MapGsc, name)->setEditText(QString::fromLatin1(text));
    }

    static QLineEdit* box(const char* name) { return control<QLineEdit>(WindowId::MapGsc, name); }
    static QListWidget* result() { return control<QListWidget>(WindowId::MapGsc, "lstCheck"); }
    // The list's rows, one a line: the summary, then each problem.
    static QString resultText()
    {
        QStringList rows;
        for (int i = 0; i < result()->count(); ++i)
            rows << result()->item(i)->text();
        return rows.join(QLatin1Char('\n'));
    }
    static void checkWork()
    {
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
        EXPECT_TRUE(readingEnded());
    }
    // A red frame over the field, and the problem in its tool tip.
    static bool marked(const QWidget* field)
    {
        const auto* frame = field->parentWidget()->findChild<QFrame*>(QStringLiteral("mark") + field->objectName());
        return frame && frame->isVisible() && frame->geometry().contains(field->geometry())
               && !field->toolTip().isEmpty();
    }

    // The fields of the form that a check may mark.
    static std::vector<QWidget*> fields()
    {
        std::vector<QWidget*> all;
        for (QLineEdit* line : windows().find(WindowId::MapGsc)->findChildren<QLineEdit*>())
            all.push_back(line);
        for (QComboBox* list : windows().find(WindowId::MapGsc)->findChildren<QComboBox*>())
            all.push_back(list);
        return all;
    }
};

TEST_F(CheckWork, ThePunctuatedDefaultsMarkNothing)
{
    checkWork();
    EXPECT_EQ(resultText(), QStringLiteral("No problems found."));
    for (QWidget* field : fields())
        EXPECT_FALSE(marked(field)) << field->objectName().toStdString();
}

// The plain values a new mapper types: each field is marked with what the script needs there.
TEST_F(CheckWork, PlainValuesAreMarkedOnTheirFields)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {"txtAlias",      "fire",  "First effect index: level._effect needs the effect's name in brackets and quotes, like \"[\"fire\"]\"."},
        {"txtAliasOne",   "fire",  "First looping effect name: loopfx needs the effect's name in quotes with a comma after it, like \"\"fire\",\"."},
        {"txtX",          "-1200", "First effect origin x needs a comma at its end, like \"16,\"."},
        {"txtY",          "850",   "First effect origin y needs a comma at its end, like \"24,\"."},
        {"txtWait",       "0.5",   "First effect wait time needs a comma at its start, like \",0.6\"."},
        {"Text7",         "9000",  "Cull fog argument 2 needs a comma at its end, like \"6000,\"."},
        {"txtAliasThree", "\"fog\",", "Second looping effect name: the effect \"fog\""},
        {"txtZthree",     "high",  "Second effect origin z: \"high\" is not a number; write it like \"32\"."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QLineEdit* field = box(c.field);
        const QString before = field->text();
        field->setText(QString::fromUtf8(c.typed));
        checkWork();
        EXPECT_TRUE(marked(field));
        EXPECT_TRUE(field->toolTip().startsWith(QString::fromUtf8(c.says))) << field->toolTip().toStdString();
        EXPECT_EQ(field->accessibleDescription(), field->toolTip());
        EXPECT_TRUE(resultText().contains(QString::fromUtf8(c.says))) << resultText().toStdString();
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed)) << "checking changes no field";

        field->setText(before);
        checkWork();
        EXPECT_FALSE(marked(field)) << "the next Check Work clears a mark it no longer finds";
    }
}

TEST_F(CheckWork, ListsErrorsFirstAndAProblemFocusesItsField)
{
    box("txtZthree")->setText(QStringLiteral("high"));
    box("txtX")->setText(QStringLiteral("-1200"));
    checkWork();
    const QString text = resultText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1 error, 1 warning:\n"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("origin x")), text.indexOf(QStringLiteral("origin z")));
    shell::Window* main = windows().find(WindowId::MapGsc);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, result()->visualItemRect(result()->item(2)).center());
    EXPECT_EQ(QApplication::focusWidget(), box("txtZthree")) << "a click on a problem goes to its field";
    QTest::mouseClick(result()->viewport(), Qt::LeftButton, {}, result()->visualItemRect(result()->item(0)).center());
    EXPECT_EQ(QApplication::focusWidget(), result()) << "the summary leads to no field";
}

// Fourteen warnings, one on each field of both effects, most long enough to wrap: the list scrolls,
// Tab reaches it after Check Work, the arrows show each problem whole in turn, and Enter or Space goes
// to its field.
TEST_F(CheckWork, TheKeyboardReachesEveryProblemAndGoesToItsField)
{
    // clang-format off
    const std::pair<const char*, const char*> typed[] = {
        {"txtAlias",    "fire"},  {"txtPath",   "(\"fx/fire/tinybon.efx\")"},    {"txtAliasOne",   "fire"},
        {"txtX",        "far,"},  {"txtY",      "far,"},  {"txtZ",      "far"},   {"txtWait",   ",soon"},
        {"txtAliasTwo", "smoke"}, {"txtPathFx", "(\"fx/smoke/ash_smoke.efx\")"}, {"txtAliasThree", "smoke"},
        {"txtXone",     "far,"},  {"txtYtwo",   "far,"},  {"txtZthree", "far"},   {"txtWaitFx", ",soon"},
    };
    // clang-format on
    for (const auto& [name, text] : typed)
        box(name)->setText(QString::fromLatin1(text));
    checkWork();
    const int problems = result()->count() - 1;
    ASSERT_EQ(problems, 14) << resultText().toStdString();
    EXPECT_GT(result()->verticalScrollBar()->maximum(), 0) << "more than the place shows at once";

    shell::Window* main = windows().find(WindowId::MapGsc);
    ASSERT_TRUE(activate(main));
    control<QPushButton>(WindowId::MapGsc, "Command1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), result()) << "Tab goes from Check Work to its list";

    QStringList seen;
    for (int row = 1; row <= problems; ++row) {
        SCOPED_TRACE(row);
        if (row > 1)
            QTest::keyClick(result(), Qt::Key_Down);
        ASSERT_EQ(result()->currentRow(), row);
        const QRect place = result()->visualItemRect(result()->currentItem());
        EXPECT_TRUE(result()->viewport()->rect().contains(place)) << "shown whole, not cut mid-line";
        seen << result()->currentItem()->text();
    }
    QTest::keyClick(result(), Qt::Key_Down);
    EXPECT_EQ(result()->currentRow(), problems) << "the last problem ends the list";
    EXPECT_EQ(seen.size(), problems);

    QTest::keyClick(result(), Qt::Key_Return);
    QWidget* last = QApplication::focusWidget();
    ASSERT_NE(last, result()) << "Enter goes to the last problem's field";
    EXPECT_TRUE(last->toolTip().contains(seen.back())) << last->objectName().toStdString();

    result()->setFocus();
    result()->setCurrentRow(1);
    QTest::keyClick(result(), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), box("txtAlias")) << "Space goes to the first problem's field";
}

// A chain of 300,000 links in a field (a long sum pasted, a field repeated) makes a tree as deep as the
// chain: Check Work reads it and walks it without taking stack for each link.
TEST_F(CheckWork, ReadsAFieldHoldingAChainOfThreeHundredThousandLinks)
{
    const auto repeated = [](const char* first, const char* link) {
        QString text = QString::fromLatin1(first);
        for (int i = 1; i < 300000; ++i)
            text += QLatin1String(link);
        return text;
    };
    const QString chains[] = {repeated("1", "+1"),  repeated("a", ".b"),         repeated("a", "[0]"),
                              repeated("a", "&&a"), repeated("\"a\"", "+\"a\""), repeated("a f()", " f()")};
    for (const QString& chain : chains) {
        SCOPED_TRACE(chain.left(12).toStdString());
        control<shell::FieldBox>(WindowId::MapGsc, "txtX")->setFieldText(chain + QLatin1Char(','));
        checkWork();
        EXPECT_FALSE(resultText().isEmpty());
        EXPECT_TRUE(marked(box("txtX"))) << "a chain is not a number";
    }
}

// A huge field (a pasted list of numbers) no longer freezes the window: the script box shows a huge
// line's start, so Check Work grows with the text, not with its square.
TEST_F(CheckWork, TakesTimeInProportionToTheText)
{
    const auto timed = [](qsizetype size) {
        QString text(size, QLatin1Char('1'));
        for (qsizetype i = 7; i < size; i += 8)
            text[i] = QLatin1Char(' ');
        control<shell::FieldBox>(WindowId::MapGsc, "txtX")->setFieldText(text);
        QElapsedTimer timer;
        timer.start();
        checkWork();
        QCoreApplication::processEvents();
        return double(timer.nsecsElapsed());
    };
    timed(4096);
    const double small = timed(256 * 1024);
    const double large = timed(2 * 1024 * 1024);
    // Eight times the text; the bound is loose for a busy machine, and a square would be 64 times.
    EXPECT_LT(large / small, 24.0) << "256 KiB: " << small / 1e6 << " ms, 2 MiB: " << large / 1e6 << " ms";
}

} // namespace
