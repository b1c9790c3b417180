/*
 * Checks how the toggles of the options window act on the fields of the main window. Each test
 * starts with the main window shown and the options window opened from its menu. The fields are
 * read as a map from object name to enabled state, so comparing whole maps catches a field that
 * changed by mistake as well as one that failed to change.
 */
#include "WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// These are keys into the map of field states, so they must match the object names to the letter,
// including the capital C of CboAllies.
const char* const kSwitched[] = {
    "cboAmbient",    "cboSoldier",    "cboSoldierV", "cboWeather", "cboDivision",    "cboG_Weather",
    "cboG_Sold_Var", "cboG_Division", "cboGerman",   "CboAllies",  "txtLayoutImage",
};

class OptionsWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        windows().show(WindowId::MapGsc);
        trigger(WindowId::MapGsc, "mnuCod_Options");
    }

    static QPushButton* toggle(const char* name) { return control<QPushButton>(WindowId::Options, name); }

    // The enabled state of every field of the main window, by name.
    static std::map<QString, bool> mainFieldStates()
    {
        std::map<QString, bool> states;
        for (QWidget* w : windows().find(WindowId::MapGsc)->findChildren<QWidget*>()) {
            // A control without an object name, such as the line edit Qt creates inside an
            // editable combo box, has no key and is skipped. isEnabled() is also false when a
            // parent widget is disabled.
            if (!w->objectName().isEmpty()
                && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w)))
                states[w->objectName()] = w->isEnabled();
        }
        return states;
    }
};

TEST_F(OptionsWindow, DisabledMapGscSwitchesOffTheElevenFieldsOnly)
{
    auto expected = mainFieldStates();
    for (const char* name : kSwitched) {
        // Without this check, the assignment below would add a misspelt name to the map as a new
        // entry.
        ASSERT_TRUE(expected.count(QString::fromLatin1(name))) << name;
        expected[QString::fromLatin1(name)] = false;
    }
    // Set while the field is still enabled; the press of Command1 further down must find the text
    // again.
    control<QComboBox>(WindowId::MapGsc, "CboAllies")->setEditText(QStringLiteral("british"));

    toggle("Option1")->click();
    EXPECT_EQ(mainFieldStates(), expected);
    EXPECT_TRUE(toggle("Option1")->isChecked());

    control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    EXPECT_TRUE(control<QLabel>(WindowId::MapGsc, "Label2")->text().contains(QStringLiteral("= \"british\";")))
        << "a switched-off field is still copied";

    toggle("Option2")->click();
    EXPECT_FALSE(toggle("Option1")->isChecked()) << "one toggle of a frame is pressed at a time";
    for (const auto& [name, enabled] : mainFieldStates())
        EXPECT_TRUE(enabled) << name.toStdString();
}

TEST_F(OptionsWindow, FxTogglesChangeNothingOutside)
{
    const auto before = mainFieldStates();
    toggle("Option4")->click();
    toggle("Option3")->click();
    // The second click on a pressed toggle must leave it pressed, not release it.
    toggle("Option3")->click();
    EXPECT_EQ(mainFieldStates(), before);
    EXPECT_TRUE(toggle("Option3")->isChecked());
    EXPECT_FALSE(toggle("Option4")->isChecked());
}

TEST_F(OptionsWindow, StateOutlivesHidingAndClosingThisWindow)
{
    toggle("Option1")->click();
    trigger(WindowId::Options, "mnuMain_Map_Config");
    EXPECT_FALSE(control<QComboBox>(WindowId::MapGsc, "cboAmbient")->isEnabled());
    trigger(WindowId::MapGsc, "mnuCod_Options");
    EXPECT_TRUE(toggle("Option1")->isChecked()) << "hidden, then shown unchanged";

    // Closing discards the window and its pressed toggle, but the fields stay disabled in the main
    // window. The reopened window therefore shows no toggle pressed although the fields are still
    // off.
    closeBox(WindowId::Options);
    EXPECT_FALSE(control<QComboBox>(WindowId::MapGsc, "cboAmbient")->isEnabled());
    trigger(WindowId::MapGsc, "mnuCod_Options");
    EXPECT_FALSE(toggle("Option1")->isChecked()) << "a new window presses no toggle";
}

TEST_F(OptionsWindow, TabOrderAndCaptions)
{
    shell::Window* options = windows().find(WindowId::Options);
    // Keyboard focus needs an active window: without one, focusWidget() may be null and the key
    // presses would have no target.
    ASSERT_TRUE(activate(options));
    toggle("Option2")->setFocus();
    // Starts at Option2 and ends there again, so the full cycle is checked.
    for (const char* next : {"Option3", "Option1", "Option4", "Option2"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), toggle(next)) << next;
    }
    EXPECT_EQ(toggle("Option2")->text(), QStringLiteral("Enabled MapGsc"));
    EXPECT_EQ(toggle("Option1")->text(), QStringLiteral("Disabled MapGsc"));
    EXPECT_EQ(control<QAction>(WindowId::Options, "mnuMain_Map_Config")->text(), QStringLiteral("Main Map Config"));
}

} // namespace
