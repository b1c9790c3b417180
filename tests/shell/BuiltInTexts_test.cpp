/*
 * Compares the captions, list items and welcome text of the windows with golden files. SetUp shows
 * the windows and keeps them, and the tests look them up by object name, or a control by its
 * window and name. In the caption and list tests the golden file supplies the names to check. A
 * failed lookup records a failure and gives null, so the loop goes on to the next name.
 */
#include "WindowTest.h"

#include "Golden.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace {

// The windows' built-in texts against the golden copies made from the design's own tables.
class BuiltInTexts : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // window() searches this list alone, so it must be filled before the first lookup.
        all = showAll();
    }

    shell::Window* window(const std::string& name) const
    {
        for (shell::Window* w : all) {
            if (w->objectName().toStdString() == name)
                return w;
        }
        ADD_FAILURE() << "no window named " << name;
        return nullptr;
    }

    // "<window>.<control>" names one control of one window.
    template <class T> T* control(const std::string& path) const
    {
        // Splits at the first dot: "frmCod2Efx.List1" gives the window frmCod2Efx and the control
        // List1.
        const std::size_t dot = path.find('.');
        shell::Window* w = window(path.substr(0, dot));
        // If the window is not found, the control stays null, so the failure is reported for the
        // window and again for the path.
        T* found = w ? w->findChild<T*>(QString::fromStdString(path.substr(dot + 1))) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    std::vector<shell::Window*> all;
};

std::vector<std::string> itemsOf(QComboBox* list)
{
    // A list filled as it drops down is dropped down first; the others hold their items since Load.
    list->showPopup();
    // The list can be closed at once, because the items are read from the combo box and not from
    // its popup.
    list->hidePopup();
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->itemText(i).toStdString());
    return items;
}

std::vector<std::string> itemsOf(QListWidget* list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i)->text().toStdString());
    return items;
}

TEST_F(BuiltInTexts, EveryWindowCaption)
{
    const golden::Golden captions("window_captions.txt");
    // Guards the loop: a golden file read as empty would otherwise pass without a single
    // comparison.
    ASSERT_EQ(captions.names().size(), 6u);
    for (const std::string& name : captions.names()) {
        SCOPED_TRACE(name);
        if (shell::Window* w = window(name)) {
            EXPECT_EQ(w->windowTitle().toStdString(), captions.text(name));
        }
    }
}

TEST_F(BuiltInTexts, EveryPickListAndListBoxHoldsItsItemsInOrder)
{
    const golden::Golden lists("pick_lists.txt");
    ASSERT_EQ(lists.names().size(), 13u) << "ten main-window lists, the game types, the maps and the categories";
    for (const std::string& name : lists.names()) {
        SCOPED_TRACE(name);
        // This name belongs to a QListWidget; the other twelve are looked up as combo boxes, and a
        // lookup with the wrong type would find nothing.
        if (name == "frmCod2Efx.List1") {
            if (auto* list = control<QListWidget>(name)) {
                EXPECT_EQ(itemsOf(list), lists.lines(name));
            }
        } else if (auto* list = control<QComboBox>(name)) {
            EXPECT_EQ(itemsOf(list), lists.lines(name));
        }
    }
}

TEST_F(BuiltInTexts, TheWelcomeText)
{
    const golden::Golden welcome("welcome_text.txt");
    if (auto* label = control<QLabel>("Dialog.Label1")) {
        EXPECT_EQ(label->text().toStdString(), welcome.text("Dialog.Label1"));
    }
}

} // namespace
