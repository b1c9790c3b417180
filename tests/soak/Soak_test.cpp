// A seeded random walk over all six windows, checked after every action against a model of the routes.
#include "WindowTest.h"

#include "arena/Arena.h"
#include "effects/EffectsCatalogue.h"
#include "mapscript/mymapgsc.h"
#include "shell/MessageBox.h"
#include "shell/SaveDialog.h"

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

using mapscript::mymapgsc;
using shell::WindowId;

// What the user sees of the windows: loaded and shown, per window.
struct Model {
    std::array<bool, shell::kWindowCount> loaded{};
    std::array<bool, shell::kWindowCount> shown{};
    bool ended = false;
    bool worldspawnDropped = false;
    std::optional<std::string> mapScript;  // the text the last Check Work composed
    std::optional<arena::Arena> arena;     // the record the last Show Arena wrote

    void show(WindowId id)
    {
        const auto i = static_cast<std::size_t>(id);
        if (!loaded[i] && id == WindowId::Tavrik)
            worldspawnDropped = false;
        if (!loaded[i] && id == WindowId::Options)
            show(WindowId::MapGsc);
        loaded[i] = shown[i] = true;
    }
    void hide(WindowId id) { shown[static_cast<std::size_t>(id)] = false; }
    void close(WindowId id)
    {
        loaded[static_cast<std::size_t>(id)] = shown[static_cast<std::size_t>(id)] = false;
        if (id == WindowId::MapGsc || std::none_of(loaded.begin(), loaded.end(), [](bool l) { return l; }))
            end();
    }
    void end()
    {
        ended = true;
        shown = {};
    }
};

// The main window's fields by the record field they fill, read the way a mapper reads them.
const std::vector<std::pair<const char*, std::string mymapgsc::*>> kMainFields = {
    {"txtMain", &mymapgsc::sMain}, {"cboSoldier", &mymapgsc::soldierT}, {"cboSoldierV", &mymapgsc::soldierV},
    {"cboWeather", &mymapgsc::weather}, {"cboDivision", &mymapgsc::division}, {"CboAllies", &mymapgsc::allies},
    {"Text6", &mymapgsc::axis}, {"Text2", &mymapgsc::attackers}, {"Text4", &mymapgsc::defenders},
    {"Text1", &mymapgsc::attackers1}, {"Text3", &mymapgsc::defender1}, {"Text4", &mymapgsc::axis1},
    {"Text2", &mymapgsc::allies1}, {"cboAmbient", &mymapgsc::Ambient}, {"cboGerman", &mymapgsc::germanT},
    {"cboG_Sold_Var", &mymapgsc::germanV}, {"cboG_Weather", &mymapgsc::germanW},
    {"cboG_Division", &mymapgsc::germanD}, {"txtLayoutImage", &mymapgsc::layout1}, {"txtPath", &mymapgsc::pathfx},
    {"txtPathFx", &mymapgsc::pathfx1}, {"txtAlias", &mymapgsc::alias}, {"txtAliasOne", &mymapgsc::alias1},
    {"txtAliasTwo", &mymapgsc::alias2}, {"txtAliasThree", &mymapgsc::alias3}, {"lblEffect", &mymapgsc::effect},
    {"lblEffect1", &mymapgsc::effect1}, {"lblLoadfx", &mymapgsc::loadfx}, {"lblLoadfx1", &mymapgsc::loadfx1},
    {"lblMaps", &mymapgsc::maps}, {"lblMaps1", &mymapgsc::maps1}, {"txtWait", &mymapgsc::waitT},
    {"txtWaitFx", &mymapgsc::waitV}, {"txtX", &mymapgsc::x}, {"txtXone", &mymapgsc::x1}, {"txtY", &mymapgsc::y},
    {"txtYtwo", &mymapgsc::y2}, {"txtZ", &mymapgsc::z}, {"txtZthree", &mymapgsc::z3}, {"lblScf", &mymapgsc::sCF},
    {"Label3", &mymapgsc::mp}, {"Label15", &mymapgsc::mMP}, {"Text5", &mymapgsc::a}, {"Text7", &mymapgsc::b},
    {"Text8", &mymapgsc::c}, {"Text9", &mymapgsc::d}, {"Text10", &mymapgsc::e}, {"Text11", &mymapgsc::f},
};

const char* const kMainEntries[] = {"txtMain", "txtAlias", "txtPath", "txtX", "txtWaitFx", "Text7", "txtLayoutImage"};
const char* const kMainPickLists[] = {"cboAmbient", "CboAllies", "cboSoldier", "cboSoldierV", "cboDivision",
                                      "cboWeather", "cboGerman", "cboG_Sold_Var", "cboG_Division", "cboG_Weather"};

class Soak : public WindowTest {
protected:
    std::mt19937 random;
    Model model;
    int saves = 0;
    int written = 0;
    int endings = 0;
    std::array<int, shell::kWindowCount> actions{};

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); }
    bool coin() { return pick(2) == 0; }

    QString someText()
    {
        static const QString pieces[] = {
            QStringLiteral("mp_toujane"), QStringLiteral(" "), QStringLiteral("\""), QStringLiteral("\\"),
            QStringLiteral("\r\n"), QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("\xE2\x82\xAC"),
            QStringLiteral("tdm dm"), QStringLiteral("[\"fire\"]"), QStringLiteral("<b>x</b>"), QString(),
        };
        QString text;
        for (std::size_t n = pick(4); n > 0; --n)
            text += pieces[pick(std::size(pieces))];
        return text;
    }

    static QString controlText(QWidget* w)
    {
        if (auto* box = qobject_cast<QLineEdit*>(w))
            return box->text();
        if (auto* list = qobject_cast<QComboBox*>(w))
            return list->currentText();
        return qobject_cast<QLabel*>(w)->text();
    }

    static std::string composeFromMainWindow()
    {
        mymapgsc record;
        for (const auto& [name, field] : kMainFields)
            record.*field = controlText(control<QWidget>(WindowId::MapGsc, name)).toStdString();
        record.layoutimage = "layoutimage";
        return record.sHead();
    }

    void startAgain()
    {
        WindowTest::restart();
        model = Model{};
        windows().show(WindowId::Dialog);
        model.show(WindowId::Dialog);
    }

    // One save through the seam, half of them cancelled; the file must hold the expected text.
    void save(const std::function<void()>& press, const std::optional<std::string>& expected)
    {
        const bool cancel = coin();
        const QString path = scratch.filePath(QStringLiteral("save%1").arg(++saves));
        shell::SaveDialog::setNextFileName(cancel ? QString() : path);
        press();
        if (cancel || !expected) {
            EXPECT_FALSE(QFile::exists(path));
            return;
        }
        EXPECT_EQ(readFile(path), QString::fromStdString(*expected).toLocal8Bit() + "\r\n");
        ++written;
    }

    void actOnDialog()
    {
        // Mostly OK, so walks go deep before the next ending.
        switch (pick(6)) {
        default:
            control<QPushButton>(WindowId::Dialog, "OKButton")->click();
            model.show(WindowId::MapGsc);
            model.hide(WindowId::Dialog);
            break;
        case 4:
            control<QPushButton>(WindowId::Dialog, "CancelButton")->click();
            model.end();
            break;
        case 5:
            closeBox(WindowId::Dialog);
            model.close(WindowId::Dialog);
        }
    }

    void actOnMain()
    {
        switch (pick(12)) {
        case 0:
        case 1: {
            control<QPushButton>(WindowId::MapGsc, "Command1")->click();
            model.mapScript = composeFromMainWindow();
            const QString text = QString::fromStdString(*model.mapScript);
            EXPECT_EQ(control<QLabel>(WindowId::MapGsc, "Label2")->text(), text);
            EXPECT_EQ(control<QPlainTextEdit>(WindowId::MapGsc, "Text12")->toPlainText(),
                      QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            break;
        }
        case 2:
            save([] { trigger(WindowId::MapGsc, "mnuSave"); }, model.mapScript);
            if (!model.mapScript)
                expectedMessage = QStringLiteral("Press << Check Work >> first: Save writes the script that Check Work "
                                                 "last showed.");
            break;
        case 3:
            control<QLineEdit>(WindowId::MapGsc, kMainEntries[pick(std::size(kMainEntries))])->setText(someText());
            break;
        case 4: {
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
            trigger(WindowId::MapGsc, "mnuHelp");
            break;
        case 9:
            control<QPlainTextEdit>(WindowId::MapGsc, "Text12")->setPlainText(someText());
            break;
        case 10:
            if (pick(8) == 0) {
                trigger(WindowId::MapGsc, "mnuExit");
                model.end();
            }
            break;
        default:
            if (pick(8) == 0) {
                closeBox(WindowId::MapGsc);
                model.close(WindowId::MapGsc);
            }
        }
    }

    void actOnArena()
    {
        switch (pick(6)) {
        case 0:
            control<QLineEdit>(WindowId::Arena, coin() ? "txtMap" : "txtGame")->setText(someText());
            break;
        case 1: {
            QComboBox* list = control<QComboBox>(WindowId::Arena, "cboGt");
            if (coin())
                list->setEditText(someText());
            else
                list->setCurrentIndex(static_cast<int>(pick(10)));
            break;
        }
        case 2: {
            control<QPushButton>(WindowId::Arena, "Command2")->click();
            arena::Arena record;
            record.map = control<QLineEdit>(WindowId::Arena, "txtMap")->text().toStdString();
            record.longname = control<QLineEdit>(WindowId::Arena, "txtGame")->text().toStdString();
            record.gametype = control<QComboBox>(WindowId::Arena, "cboGt")->currentText().toStdString();
            EXPECT_EQ(control<QLabel>(WindowId::Arena, "Label1")->text().toStdString(), record.sCompleteString());
            model.arena = record;
            break;
        }
        case 3: {
            const bool entryEmpty = control<QLineEdit>(WindowId::Arena, "txtMap")->text().isEmpty()
                                 || control<QLineEdit>(WindowId::Arena, "txtGame")->text().isEmpty()
                                 || control<QComboBox>(WindowId::Arena, "cboGt")->currentText().isEmpty();
            const arena::Arena record = model.arena.value_or(arena::Arena{});
            const bool refused = entryEmpty || record.map.empty() || record.longname.empty() || record.gametype.empty();
            save([] { control<QPushButton>(WindowId::Arena, "Command1")->click(); },
                 refused ? std::nullopt : std::optional<std::string>(record.sCompleteString()));
            expectedMessage = refused ? QStringLiteral("You must fill in all the fields or it will not compile correctly")
                                      : QString();
            break;
        }
        default:
            closeBox(WindowId::Arena);
            model.close(WindowId::Arena);
        }
    }

    void actOnEffects()
    {
        QListWidget* list = control<QListWidget>(WindowId::Cod2Efx, "List1");
        switch (pick(6)) {
        case 0: {
            QListWidgetItem* item = list->item(static_cast<int>(pick(66)));
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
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
            combo->showPopup();
            combo->hidePopup();
            model.worldspawnDropped = true;
            break;
        case 1:
            combo->setEditText(coin() ? QStringLiteral("sp_hill400_assault") : someText());
            break;
        case 2:
            if (combo->count() > 0)
                combo->setCurrentIndex(static_cast<int>(pick(static_cast<std::size_t>(combo->count()))));
            break;
        case 3:
            control<QPushButton>(WindowId::Tavrik, "Command1")->click();
            break;
        case 4:
            trigger(WindowId::Tavrik, "mnuEffects");
            model.show(WindowId::Cod2Efx);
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

    void checkAgainstModel(int step)
    {
        ASSERT_EQ(windows().ended(), model.ended) << "step " << step;
        for (int i = 0; i < shell::kWindowCount; ++i) {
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
            ASSERT_EQ(control<QComboBox>(WindowId::Tavrik, "Combo1")->count(), model.worldspawnDropped ? 42 : 0);
        }
        if (windows().find(WindowId::Arena)) {
            ASSERT_EQ(control<QComboBox>(WindowId::Arena, "cboGt")->count(), 10);
        }
        if (windows().find(WindowId::MapGsc)) {
            ASSERT_EQ(control<QComboBox>(WindowId::MapGsc, "cboAmbient")->count(), 16);
        }
    }

    QString expectedMessage;
};

TEST_F(Soak, RandomWalkOverAllWindows)
{
    const unsigned seed = qEnvironmentVariableIsSet("TAVRIK_SOAK_SEED")
                              ? static_cast<unsigned>(qEnvironmentVariableIntValue("TAVRIK_SOAK_SEED"))
                              : 20261222u;
    const int steps = qEnvironmentVariableIsSet("TAVRIK_SOAK_STEPS") ? qEnvironmentVariableIntValue("TAVRIK_SOAK_STEPS")
                                                                      : 5000;
    std::printf("soak seed %u, %d steps (replay with TAVRIK_SOAK_SEED=%u)\n", seed, steps, seed);
    random.seed(seed);
    startAgain();

    for (int step = 0; step < steps; ++step) {
        if (model.ended) {
            ++endings;
            startAgain();
        }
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
        case WindowId::Dialog: actOnDialog(); break;
        case WindowId::MapGsc: actOnMain(); break;
        case WindowId::Arena: actOnArena(); break;
        case WindowId::Cod2Efx: actOnEffects(); break;
        case WindowId::Tavrik: actOnWorldspawn(); break;
        case WindowId::Options: actOnOptions(); break;
        }
        ASSERT_EQ(shell::MessageBox::takeLastText(), expectedMessage) << "step " << step;
        checkAgainstModel(step);
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "replay with TAVRIK_SOAK_SEED=" << seed << ", failed at step " << step;
            return;
        }
    }
    std::printf("actions per window %d %d %d %d %d %d, %d files written, %d endings\n", actions[0], actions[1],
                actions[2], actions[3], actions[4], actions[5], written, endings);
    EXPECT_GT(written, 0);
    EXPECT_GT(endings, 0);
}

} // namespace
