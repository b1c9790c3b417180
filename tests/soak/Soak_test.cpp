// A seeded random walk over all six windows, checked after every action against a model of the routes.
#include "WindowTest.h"

#include "effects/EffectsCatalogue.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/SaveQuestion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <random>

namespace {

using shell::WindowId;

// What the user sees of the windows: loaded and shown, per window.
struct Model {
    // True while the window exists, hidden or not. It is compared with whether windows().find()
    // returns a window.
    std::array<bool, shell::kWindowCount> loaded{};
    std::array<bool, shell::kWindowCount> shown{};
    bool ended = false;
    // Tells checkAgainstModel which row count to expect in Combo1: 0 before its list was first
    // dropped, 42 after.
    bool worldspawnDropped = false;
    std::optional<QString> mapScript; // the script the last Check Work showed

    // The two tests for a first load must run before loaded is set below, or they could not tell a
    // fresh window from one that is merely hidden.
    void show(WindowId id)
    {
        const auto i = static_cast<std::size_t>(id);
        if (!loaded[i] && id == WindowId::Tavrik)
            worldspawnDropped = false;
        // Loading the options window brings up the main window too. The inner call goes no deeper,
        // since the main window loads no other. Options that are only hidden come back without
        // this.
        if (!loaded[i] && id == WindowId::Options)
            show(WindowId::MapGsc);
        loaded[i] = shown[i] = true;
    }
    // A hidden window stays loaded, so it keeps its state and showing it again does not count as a
    // new load.
    void hide(WindowId id) { shown[static_cast<std::size_t>(id)] = false; }
    // The run ends when the main window closes or when no window is left loaded. Closing the
    // welcome window at the start is the second case: it is the sole loaded window, so none
    // remain.
    void close(WindowId id)
    {
        loaded[static_cast<std::size_t>(id)] = shown[static_cast<std::size_t>(id)] = false;
        if (id == WindowId::MapGsc || std::none_of(loaded.begin(), loaded.end(), [](bool l) { return l; }))
            end();
    }
    // loaded is left as it was, since after an end checkAgainstModel compares just the ended flag
    // and that no window is still visible.
    void end()
    {
        ended = true;
        shown = {};
    }
};

// Line edits of the main window. Check Work must copy the text of each into the script, so a name
// added here is both typed into and checked.
const char* const kMainEntries[] = {"txtMain", "txtAlias", "txtPath", "txtX", "txtWaitFx", "Text7", "txtLayoutImage"};
const char* const kMainPickLists[] = {"cboAmbient", "CboAllies", "cboSoldier",    "cboSoldierV",   "cboDivision",
                                      "cboWeather", "cboGerman", "cboG_Sold_Var", "cboG_Division", "cboG_Weather"};

// Each action works the real controls and then makes the same change in the model, so that
// checkAgainstModel can compare the two. The counters and the generator run on across restarts,
// while the model starts afresh.
class Soak : public WindowTest {
protected:
    // The one source of chance in the walk. Adding, removing or reordering a draw changes what
    // follows for a given seed, so an old seed then no longer replays the same walk.
    std::mt19937 random;
    Model model;
    // Numbers the file names, and cancelled saves use up a number too. A fresh name per save keeps
    // an earlier file from being taken for the result of this one.
    int saves = 0;
    int written = 0;
    // Counted when the next step starts again, so an end on the very last step is not included.
    int endings = 0;
    std::array<int, shell::kWindowCount> actions{};

    // Gives 0 to n - 1, both included. n must be at least 1: with 0 the upper bound wraps round to
    // the largest size_t.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
    bool coin() { return pick(2) == 0; }

    QString someText()
    {
        // Pieces that are hard on quoting, line ends, encoding and markup: a quote, a backslash, a
        // line break, bytes outside ASCII, tags and an empty string.
        static const QString pieces[] = {
            QStringLiteral("mp_toujane"),
            QStringLiteral(" "),
            QStringLiteral("\""),
            QStringLiteral("\\"),
            QStringLiteral("\r\n"),
            QString::fromUtf8("caf\xC3\xA9"),
            QString::fromUtf8("\xE2\x82\xAC"),
            QStringLiteral("tdm dm"),
            QStringLiteral("[\"fire\"]"),
            QStringLiteral("<b>x</b>"),
            QString(),
        };
        QString text;
        // Joins 0 to 3 pieces, so the result may be empty, which the arena window's Save must
        // refuse.
        for (std::size_t n = pick(4); n > 0; --n)
            text += pieces[pick(std::size(pieces))];
        return text;
    }

    // Every text the mapper can change in the main window, which Check Work copies unchanged.
    static QStringList mainFieldTexts()
    {
        // Read back from the controls rather than remembered from what was typed, so any change a
        // control makes to its text is already included.
        QStringList texts;
        for (const char* name : kMainEntries)
            texts << control<QLineEdit>(WindowId::MapGsc, name)->text();
        for (const char* name : kMainPickLists)
            texts << control<QComboBox>(WindowId::MapGsc, name)->currentText();
        return texts;
    }

    // What a main window Save that went through wrote: the fields as they stand, checked again first if
    // they changed since the last Check Work; nothing before any Check Work.
    std::optional<QString> savedScript()
    {
        // Without a script save() gets no expected text and so requires that no file was written.
        if (!model.mapScript)
            return std::nullopt;
        // Read after the save has run, because Save may itself have renewed the script shown here.
        const QString text = control<QLabel>(WindowId::MapGsc, "Label2")->text();
        for (const QString& field : mainFieldTexts())
            EXPECT_TRUE(text.contains(field)) << field.toStdString();
        model.mapScript = text;
        return text;
    }

    // The windows and the model must be reset together and both begin with the welcome window, or
    // the next check would fail on a difference that no action caused.
    void startAgain()
    {
        WindowTest::restart();
        model = Model{};
        windows().show(WindowId::Dialog);
        model.show(WindowId::Dialog);
    }

    // One save through the seam, half of them cancelled; the file must hold the expected text.
    void save(const std::function<void()>& press, const std::optional<QString>& expected)
    {
        save(press, [expected] { return expected; });
    }

    // The same, with the text expected known only once the save ran.
    void save(const std::function<void()>& press, const std::function<std::optional<QString>()>& expectedAfter)
    {
        const bool cancel = coin();
        const QString path = scratch.filePath(QStringLiteral("save%1").arg(++saves));
        // Set before the press, which is what asks for the name. An empty name stands for a
        // cancelled dialog.
        shell::FileDialog::setNextFileName(cancel ? QString() : path);
        press();
        // Not asked for on a cancel, so savedScript neither checks the fields nor updates the
        // model for a save that did not go through.
        const std::optional<QString> expected = cancel ? std::nullopt : expectedAfter();
        if (cancel || !expected) {
            EXPECT_FALSE(QFile::exists(path));
            return;
        }
        // The file holds the text in the local 8-bit encoding plus one closing line break: a text
        // "a" must give the bytes of "a", CR and LF.
        EXPECT_EQ(readFile(path), expected->toLocal8Bit() + "\r\n");
        ++written;
    }

    void actOnDialog()
    {
        // Mostly OK, so walks go deep before the next ending.
        switch (pick(6)) {
        // Takes 0 to 3, four draws in six. The other two cases still match their own values
        // although they stand below.
        default:
            control<QPushButton>(WindowId::Dialog, "OKButton")->click();
            model.show(WindowId::MapGsc);
            // Hidden, not closed: the welcome window stays loaded behind the main window.
            model.hide(WindowId::Dialog);
            break;
        case 4:
            control<QPushButton>(WindowId::Dialog, "CancelButton")->click();
            model.end();
            break;
        case 5:
            closeBox(WindowId::Dialog);
            // This ends the run, since the welcome window is shown just at a start, when no other
            // window is loaded yet.
            model.close(WindowId::Dialog);
        }
    }

    void actOnMain()
    {
        // Check Work has two draws in twelve. The two ways to end have one each and then pass one
        // time in eight, together 1 in 48, so that a run lasts long enough to reach the other
        // windows.
        switch (pick(12)) {
        case 0:
        case 1: {
            control<QPushButton>(WindowId::MapGsc, "Command1")->click();
            const QString text = control<QLabel>(WindowId::MapGsc, "Label2")->text();
            for (const QString& field : mainFieldTexts())
                EXPECT_TRUE(text.contains(field)) << field.toStdString();
            // The editor gives its line breaks back as a bare \n, so the script's \r\n is
            // converted before comparing.
            EXPECT_EQ(control<QPlainTextEdit>(WindowId::MapGsc, "Text12")->toPlainText(),
                      QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            model.mapScript = text;
            break;
        }
        case 2:
            save([] { trigger(WindowId::MapGsc, "mnuSave"); }, [this] { return savedScript(); });
            // The refusal is expected whether or not the dialog was set to cancel. savedScript
            // leaves an empty mapScript empty, so this test still sees the state from before the
            // press.
            if (!model.mapScript)
                expectedMessage = QStringLiteral("Press << Check Work >> first: Save writes the script that Check Work "
                                                 "last showed.");
            break;
        case 3:
            control<QLineEdit>(WindowId::MapGsc, kMainEntries[pick(std::size(kMainEntries))])->setText(someText());
            break;
        case 4: {
            // Both routes are tried: free text in the edit field, and a row of the list. The
            // second needs a list with at least one row, as pick does.
            QComboBox* list = control<QComboBox>(WindowId::MapGsc, kMainPickLists[pick(std::size(kMainPickLists))]);
            if (coin())
                list->setEditText(someText());
            else
                list->setCurrentIndex(static_cast<int>(pick(static_cast<std::size_t>(list->count()))));
            break;
        }
        case 5:
            trigger(WindowId::MapGsc, "mnuArena");
            model.show(WindowId::Arena);
            break;
        case 6:
            trigger(WindowId::MapGsc, "mnuCod2");
            model.show(WindowId::Cod2Efx);
            break;
        case 7:
            trigger(WindowId::MapGsc, "mnuCod_Options");
            model.show(WindowId::Options);
            break;
        case 8:
            // The model is left alone and expectedMessage stays empty, so the checks after the
            // action require that no window came or went and no message was shown.
            trigger(WindowId::MapGsc, "mnuHelp");
            break;
        case 9:
            // Typing over the shown script does not touch the model: what Save writes is compared
            // with Label2, not with this editor.
            control<QPlainTextEdit>(WindowId::MapGsc, "Text12")->setPlainText(someText());
            break;
        case 10:
            if (pick(8) == 0)
                endAsked([] { trigger(WindowId::MapGsc, "mnuExit"); });
            break;
        default:
            if (pick(8) == 0)
                endAsked([] { closeBox(WindowId::MapGsc); });
        }
    }

    // An end that asks first about unsaved changes: Cancel keeps the run going, Discard lets it end.
    void endAsked(const std::function<void()>& press)
    {
        const bool cancel = coin();
        // The answer must be in place before the press, as the question comes up during it. It is
        // withdrawn afterwards so that it cannot answer a later question.
        shell::SaveQuestion::setAnswer(cancel ? shell::SaveQuestion::Answer::Cancel
                                              : shell::SaveQuestion::Answer::Discard);
        press();
        shell::SaveQuestion::setAnswer(std::nullopt);
        const bool asked = !shell::SaveQuestion::takeAskedTexts().isEmpty();
        // Cancel keeps the run going only if the question was really asked. With nothing unsaved
        // there is no question to cancel, and the end goes ahead.
        if (!cancel || !asked)
            model.end();
    }

    static QStringList arenaEntries()
    {
        // The order matters: the Save check pairs these entries by index with the keys map,
        // longname and gametype.
        return {control<QLineEdit>(WindowId::Arena, "txtMap")->text(),
                control<QLineEdit>(WindowId::Arena, "txtGame")->text(),
                control<QComboBox>(WindowId::Arena, "cboGt")->currentText()};
    }

    void actOnArena()
    {
        switch (pick(6)) {
        case 0:
            control<QLineEdit>(WindowId::Arena, coin() ? "txtMap" : "txtGame")->setText(someText());
            break;
        case 1: {
            // The row is drawn from 10, the list length that checkAgainstModel requires after each
            // step.
            QComboBox* list = control<QComboBox>(WindowId::Arena, "cboGt");
            if (coin())
                list->setEditText(someText());
            else
                list->setCurrentIndex(static_cast<int>(pick(10)));
            break;
        }
        case 2: {
            // Empty entries do no harm here, since every text contains the empty string. It is
            // Save that refuses them.
            const QStringList entries = arenaEntries();
            control<QPushButton>(WindowId::Arena, "Command2")->click();
            const QString text = control<QLabel>(WindowId::Arena, "Label1")->text();
            for (const QString& entry : entries)
                EXPECT_TRUE(text.contains(entry)) << entry.toStdString();
            break;
        }
        case 3: {
            // Save refuses while an entry is empty; otherwise it writes the entries as they stand, shown
            // first where they changed since the last Show Arena.
            const QStringList entries = arenaEntries();
            // Taken before the press, and captured by value for the check that runs after it. A
            // null QString equals an empty one, so this finds an entry left blank.
            const bool refused = entries.contains(QString());
            save([] { control<QPushButton>(WindowId::Arena, "Command1")->click(); },
                 [refused, entries]() -> std::optional<QString> {
                     if (refused)
                         return std::nullopt;
                     const QString text = control<QLabel>(WindowId::Arena, "Label1")->text();
                     const char* keys[] = {"map", "longname", "gametype"};
                     for (int i = 0; i < 3; ++i) {
                         // The line breaks on both sides make the key and its quoted value fill a
                         // whole line, so a match inside a longer line does not count.
                         const QString line =
                             QStringLiteral("\r\n%1 \"%2\"\r\n").arg(QLatin1String(keys[i]), entries[i]);
                         EXPECT_TRUE(text.contains(line)) << line.toStdString();
                     }
                     return text;
                 });
            // A refusal shows its message even when the dialog was set to cancel; a save or a
            // plain cancel must show none.
            expectedMessage = refused
                                  ? QStringLiteral("You must fill in all the fields or it will not compile correctly")
                                  : QString();
            break;
        }
        default: {
            // Closing asks about unsaved entries, as an end does: Cancel keeps the window.
            const bool cancel = coin();
            // Drops texts left from earlier questions, so that the second call below reports this
            // close alone.
            shell::SaveQuestion::takeAskedTexts();
            shell::SaveQuestion::setAnswer(cancel ? shell::SaveQuestion::Answer::Cancel
                                                  : shell::SaveQuestion::Answer::Discard);
            closeBox(WindowId::Arena);
            shell::SaveQuestion::setAnswer(std::nullopt);
            const bool asked = !shell::SaveQuestion::takeAskedTexts().isEmpty();
            if (!cancel || !asked)
                model.close(WindowId::Arena);
        }
        }
    }

    void actOnEffects()
    {
        QListWidget* list = control<QListWidget>(WindowId::Cod2Efx, "List1");
        switch (pick(6)) {
        case 0: {
            // The range matches the 66 rows that checkAgainstModel requires of this list.
            QListWidgetItem* item = list->item(static_cast<int>(pick(66)));
            // A row scrolled out of sight has its rectangle outside the viewport, and the click
            // would miss it.
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            // A category the catalogue does not know turns into a text the window should not show,
            // so the comparison fails instead of being skipped.
            const QString listing = QString::fromStdString(
                effects::EffectsCatalogue::sListing(item->text().toStdString()).value_or("no such category"));
            EXPECT_EQ(control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->toPlainText(),
                      QString(listing).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            break;
        }
        case 1:
            control<QPlainTextEdit>(WindowId::Cod2Efx, "Text1")->setPlainText(someText());
            break;
        case 2:
            trigger(WindowId::Cod2Efx, "mnuWs");
            model.show(WindowId::Tavrik);
            break;
        case 3:
            // Unlike the main window's entry of the same name, this one goes back to the main
            // window and hides the effects window, which stays loaded.
            trigger(WindowId::Cod2Efx, "mnuExit");
            model.show(WindowId::MapGsc);
            model.hide(WindowId::Cod2Efx);
            break;
        case 4:
            trigger(WindowId::Cod2Efx, "mnuAbout");
            break;
        default:
            closeBox(WindowId::Cod2Efx);
            model.close(WindowId::Cod2Efx);
        }
    }

    void actOnWorldspawn()
    {
        QComboBox* combo = control<QComboBox>(WindowId::Tavrik, "Combo1");
        switch (pick(6)) {
        case 0:
            // Dropping the list is what fills it, from 0 to 42 rows. The popup is closed at once
            // so that it does not stay open over the next action.
            combo->showPopup();
            combo->hidePopup();
            model.worldspawnDropped = true;
            break;
        case 1:
            combo->setEditText(coin() ? QStringLiteral("sp_hill400_assault") : someText());
            break;
        case 2:
            // The list is empty until it was first dropped, and pick must not be called with 0.
            if (combo->count() > 0)
                combo->setCurrentIndex(static_cast<int>(pick(static_cast<std::size_t>(combo->count()))));
            break;
        case 3:
            control<QPushButton>(WindowId::Tavrik, "Command1")->click();
            break;
        case 4:
            trigger(WindowId::Tavrik, "mnuEffects");
            model.show(WindowId::Cod2Efx);
            // Hidden only, so a filled list is still expected to be filled when the window comes
            // back.
            model.hide(WindowId::Tavrik);
            break;
        default:
            closeBox(WindowId::Tavrik);
            model.close(WindowId::Tavrik);
        }
    }

    void actOnOptions()
    {
        switch (pick(4)) {
        case 0:
        case 1: {
            static const char* const toggles[] = {"Option1", "Option2", "Option3", "Option4"};
            // Not tracked in the model: a toggle must change neither the windows nor the messages.
            control<QPushButton>(WindowId::Options, toggles[pick(4)])->click();
            break;
        }
        case 2:
            trigger(WindowId::Options, "mnuMain_Map_Config");
            model.show(WindowId::MapGsc);
            model.hide(WindowId::Options);
            break;
        default:
            closeBox(WindowId::Options);
            model.close(WindowId::Options);
        }
    }

    // An ASSERT here leaves this method but not the walk, so the caller has to look for failures
    // itself afterwards.
    void checkAgainstModel(int step)
    {
        ASSERT_EQ(windows().ended(), model.ended) << "step " << step;
        for (int i = 0; i < shell::kWindowCount; ++i) {
            // After an end only visibility counts; whether a window object still exists is not
            // compared.
            if (model.ended) {
                ASSERT_FALSE(shown(static_cast<WindowId>(i))) << "window " << i << " outlived the end, step " << step;
                continue;
            }
            const auto id = static_cast<WindowId>(i);
            ASSERT_EQ(windows().find(id) != nullptr, model.loaded[static_cast<std::size_t>(i)])
                << "window " << i << " loaded, step " << step;
            ASSERT_EQ(shown(id), model.shown[static_cast<std::size_t>(i)]) << "window " << i << " shown, step " << step;
        }
        if (model.ended)
            return;
        if (windows().find(WindowId::Cod2Efx)) {
            ASSERT_EQ(control<QListWidget>(WindowId::Cod2Efx, "List1")->count(), 66);
        }
        if (windows().find(WindowId::Tavrik)) {
            // The count also shows that typed text never adds a row to the list.
            ASSERT_EQ(control<QComboBox>(WindowId::Tavrik, "Combo1")->count(), model.worldspawnDropped ? 42 : 0);
        }
        if (windows().find(WindowId::Arena)) {
            ASSERT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->count(), 10);
        }
        if (windows().find(WindowId::MapGsc)) {
            ASSERT_EQ(control<QComboBox>(WindowId::MapGsc, "cboAmbient")->count(), 16);
        }
    }

    // The message box text the current action should leave, empty for none. It is cleared before
    // each action and compared after it.
    QString expectedMessage;
};

TEST_F(Soak, RandomWalkOverAllWindows)
{
    // A variable that is set but is not a number reads as 0.
    const unsigned seed = qEnvironmentVariableIsSet("TAVRIK_SOAK_SEED")
                              ? static_cast<unsigned>(qEnvironmentVariableIntValue("TAVRIK_SOAK_SEED"))
                              : 20261222u;
    // A very short walk can fail at the end, where at least one written file and one ending are
    // required.
    const int steps = qEnvironmentVariableIsSet("TAVRIK_SOAK_STEPS") ? qEnvironmentVariableIntValue("TAVRIK_SOAK_STEPS")
                                                                     : 5000;
    std::printf("soak seed %u, %d steps (replay with TAVRIK_SOAK_SEED=%u)\n", seed, steps, seed);
    random.seed(seed);
    startAgain();

    for (int step = 0; step < steps; ++step) {
        // The restart waits until the next step, so the state right after an end is still checked.
        if (model.ended) {
            ++endings;
            startAgain();
        }
        // The user can work just the windows in sight. They are gathered in id order, so the same
        // seed picks the same window.
        std::vector<WindowId> choices;
        for (int i = 0; i < shell::kWindowCount; ++i) {
            if (model.shown[static_cast<std::size_t>(i)])
                choices.push_back(static_cast<WindowId>(i));
        }
        ASSERT_FALSE(choices.empty()) << "no window left to work with, step " << step;
        expectedMessage.clear();
        shell::MessageBox::setNextAnswer();
        const WindowId target = choices[pick(choices.size())];
        ++actions[static_cast<std::size_t>(target)];
        switch (target) {
        case WindowId::Dialog:
            actOnDialog();
            break;
        case WindowId::MapGsc:
            actOnMain();
            break;
        case WindowId::Arena:
            actOnArena();
            break;
        case WindowId::Cod2Efx:
            actOnEffects();
            break;
        case WindowId::Tavrik:
            actOnWorldspawn();
            break;
        case WindowId::Options:
            actOnOptions();
            break;
        // The model never shows this window, so it cannot be picked.
        case WindowId::Fx:
            break;
        }
        ASSERT_EQ(shell::MessageBox::takeLastText(), expectedMessage) << "step " << step;
        checkAgainstModel(step);
        // Stops at the first failing step, plain EXPECT failures included. Walking on with windows
        // and model out of step would bury the cause under follow-on failures.
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "replay with TAVRIK_SOAK_SEED=" << seed << ", failed at step " << step;
            return;
        }
    }
    std::printf("actions per window %d %d %d %d %d %d, %d files written, %d endings\n", actions[0], actions[1],
                actions[2], actions[3], actions[4], actions[5], written, endings);
    // Without a written file or an ending, the checks on saving and restarting would have passed
    // without being put to use.
    EXPECT_GT(written, 0);
    EXPECT_GT(endings, 0);
}

} // namespace
