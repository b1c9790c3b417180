#include "MapScriptExample.h"
#include "ModFolder.h"
#include "app/CheckCommand.h"
#include "mapscript/ScriptCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using mapscript::mymapgsc;
using mapscript::ScriptCheck;

// The names and typical texts the main window gives its fields.
// clang-format off
const std::vector<ScriptCheck::NamedField> kFields = {
    {&mymapgsc::sMain,   "Main function head",        "main()"},
    {&mymapgsc::alias,   "First effect index",        "[\"fire\"]"},
    {&mymapgsc::pathfx,  "First effect file",         "(\"fx/fire/tinybon.efx\");"},
    {&mymapgsc::alias1,  "First looping effect name", "\"fire\","},
    {&mymapgsc::x,       "First effect origin x",     "16,"},
    {&mymapgsc::y,       "First effect origin y",     "24,"},
    {&mymapgsc::z,       "First effect origin z",     "0"},
    {&mymapgsc::waitT,   "First effect wait time",    ",0.6"},
    {&mymapgsc::alias2,  "Second effect index",       "[\"smoke\"]"},
    {&mymapgsc::pathfx1, "Second effect file",        "(\"fx/smoke/ash_smoke.efx\");"},
    {&mymapgsc::alias3,  "Second looping effect name", "\"smoke\","},
    {&mymapgsc::x1,      "Second effect origin x",    "16,"},
    {&mymapgsc::y2,      "Second effect origin y",    "24,"},
    {&mymapgsc::z3,      "Second effect origin z",    "32"},
    {&mymapgsc::waitV,   "Second effect wait time",   ",0.7"},
    {&mymapgsc::a,       "Cull fog argument 1",       "0,"},
    {&mymapgsc::b,       "Cull fog argument 2",       "6000,"},
    {&mymapgsc::c,       "Cull fog argument 3",       ".32,"},
    {&mymapgsc::d,       "Cull fog argument 4",       ".33,"},
    {&mymapgsc::e,       "Cull fog argument 5",       ".40,"},
    {&mymapgsc::f,       "Cull fog argument 6",       "0"},
    {&mymapgsc::Ambient, "Ambient sound",             "ambient_mp_harbor"},
    {&mymapgsc::allies,  "Allies",                    "american"},
    {&mymapgsc::soldierT, "Soldier types",            "american_soldiertype"},
    {&mymapgsc::soldierV, "Soldier variation",        "american_soldiervariation"},
    {&mymapgsc::division, "Soldier division",         "airborne"},
    {&mymapgsc::weather, "Weather",                   "normal"},
    {&mymapgsc::germanT, "German soldier",            "german_soldiertype"},
    {&mymapgsc::germanV, "German variation",          "german_soldiervariation"},
    {&mymapgsc::germanD, "German division",           "wehrmacht"},
    {&mymapgsc::germanW, "German weather",            "normal"},
    {&mymapgsc::layout1, "Layout image",              "mp_harbor"},
};
// clang-format on

std::string describe(const std::vector<ScriptCheck::Problem>& problems)
{
    // One line per problem, in the order reported. No problems give an empty text, so comparing
    // texts instead of counts makes a failure print the problems themselves.
    std::string all;
    for (const auto& p : problems)
        all += (p.error ? "error: " : "warning: ") + p.message + "\n";
    return all;
}

// No file is passed here, so the check has no mod folder to look in and a call to a script that is
// not stock is warned about as such.
std::vector<ScriptCheck::Problem> problemsOf(const mymapgsc& record)
{
    return ScriptCheck::of(record, mapscript::ComposedScript::of(record), kFields);
}

// The other tests lean on this one: a single changed field can be expected to give exactly one
// problem only because this record starts with none.
TEST(ScriptCheck, ThePunctuatedDefaultsWithThePickListsUsedHaveNoProblem)
{
    EXPECT_EQ(describe(problemsOf(examples::pickListsUsedRecord())), "");
}

// The empty pick lists of a form just opened: what the game needs, and settings that set nothing.
TEST(ScriptCheck, EmptyPickListsAreWarnedAbout)
{
    const auto problems = problemsOf(examples::untouchedWindowRecord());
    std::vector<std::string mymapgsc::*> fields;
    for (const auto& p : problems) {
        EXPECT_FALSE(p.error) << p.message;
        fields.push_back(p.field);
    }
    // Vector equality holds the order and the number of problems as well as the fields. The order
    // is the check's own, not that of kFields, where Ambient and allies stand before the soldier
    // types.
    EXPECT_EQ(fields,
              (std::vector<std::string mymapgsc::*>{&mymapgsc::soldierT, &mymapgsc::soldierV, &mymapgsc::germanT,
                                                    &mymapgsc::germanV, &mymapgsc::allies, &mymapgsc::Ambient}))
        << describe(problems);
}

// Plain values typed where the form wants its punctuation: each problem is marked on the field that holds it.
TEST(ScriptCheck, PointsAtTheFieldThatBreaksTheScript)
{
    struct Case {
        std::string mymapgsc::*field;
        const char* typed;
        bool error;
        const char* message;
        // A second field the change leaves wrong: the load whose name no placement names any more.
        std::string mymapgsc::*also = nullptr;
    };
    // clang-format off
    const Case cases[] = {
        {&mymapgsc::x, "-1200", true, "First effect origin x needs a comma at its end, like \"16,\"."},
        {&mymapgsc::y2, "850", true, "Second effect origin y needs a comma at its end, like \"24,\"."},
        {&mymapgsc::b, "9000", true, "Cull fog argument 2 needs a comma at its end, like \"6000,\"."},
        {&mymapgsc::pathfx, "(\"fx/fire/tinybon.efx\")", false,
         "First effect file: the statement needs a semicolon at its end; write it like \"(\"fx/fire/tinybon.efx\");\"."},
        {&mymapgsc::pathfx1, "(\"fx/smoke/ash_smoke.efx\";", true, ""},
        {&mymapgsc::alias, "[\"fire\"", true, "First effect index needs a closing square bracket at its end, like \"[\"fire\"]\"."},
        {&mymapgsc::sMain, "main(", true, ""},
        {&mymapgsc::alias3, "\"fog\",", false, "", &mymapgsc::alias2},
        {&mymapgsc::waitT, ",soon", false, "First effect wait time: \"soon\" is not a number; write it like \",0.6\"."},
        {&mymapgsc::z3, "high", false, "Second effect origin z: \"high\" is not a number; write it like \"32\"."},
        {&mymapgsc::allies, "", false, "Allies is empty: the game needs the allied team here (american, british or russian)."},
        {&mymapgsc::c, "", false, "Cull fog argument 3 is empty: its statement needs a value here, like \".32,\"."},
        {&mymapgsc::waitT, "", false, "First effect wait time is empty: its statement needs a value here, like \",0.6\"."},
        {&mymapgsc::pathfx1, "", false, "Second effect file is empty: its statement needs a value here, like \"(\"fx/smoke/ash_smoke.efx\");\"."},
    };
    // clang-format on
    for (const Case& c : cases) {
        mymapgsc record = examples::pickListsUsedRecord();
        record.*c.field = c.typed;
        auto problems = problemsOf(record);
        if (c.also) {
            ASSERT_EQ(problems.size(), 2u) << c.typed << "\n" << describe(problems);
            EXPECT_EQ(problems[0].field, c.also) << c.typed;
            problems.erase(problems.begin());
        }
        ASSERT_EQ(problems.size(), 1u) << c.typed << "\n" << describe(problems);
        EXPECT_EQ(problems[0].field, c.field) << c.typed;
        EXPECT_EQ(problems[0].error, c.error) << c.typed;
        if (*c.message) {
            EXPECT_EQ(problems[0].message, c.message);
        }
    }
}

// What --check prints for the file, as Check Work words a problem of the first effect file's field.
std::string commandLineCheck(const std::filesystem::path& file)
{
    std::ostringstream out;
    std::ostringstream err;
    app::CheckCommand::run({file.string()}, out, err);
    std::string problems;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        for (const std::string kind : {"error: ", "warning: "})
            if (const std::size_t at = line.find(": " + kind); at != std::string::npos)
                problems += kind + "First effect file: " + line.substr(at + 2 + kind.size()) + ".\n";
    return problems;
}

// A call typed into a field names a script of the mod the script was opened from: Check Work and --check
// report the same problems, each marked on the field that holds it.
TEST(ScriptCheck, AgreesWithTheCommandLineCheckOnTheModsScripts)
{
    const examples::ModFolder mod("checkwork");
    // The mod holds the form's two effect files, which are none of the stock ones.
    mod.write("fx/fire/tinybon.efx", "effect\n");
    mod.write("fx/smoke/ash_smoke.efx", "effect\n");
    mymapgsc record = examples::pickListsUsedRecord();
    record.pathfx = "(\"fx/fire/tinybon.efx\"); maps\\mp\\_laod::main();";
    std::string script = record.sHead();
    std::filesystem::path file = mod.write("maps/mp/mp_test.gsc", script);
    const auto warned = ScriptCheck::of(record, mapscript::ComposedScript::of(record), kFields, file);
    EXPECT_EQ(describe(warned), commandLineCheck(file));
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].field, &mymapgsc::pathfx);
    EXPECT_NE(warned[0].message.find("no script maps\\mp\\_laod under"), std::string::npos) << warned[0].message;

    // Composed and never opened, the script knows only the stock scripts.
    EXPECT_EQ(describe(problemsOf(record)),
              "warning: First effect file: no stock script of the name maps\\mp\\_laod, and this script is in no mod "
              "folder (one holding \"maps\") to look in: check the path.\n");

    // A field the game refuses shows its error alone, which is --check's error.
    record.pathfx = "(\"fx/fire/tinybon.efx\"); maps\\mp\\mp_test_fx::mian(); maps\\mp\\_laod::main();";
    script = record.sHead();
    file = mod.write("maps/mp/mp_test.gsc", script);
    const auto refused = ScriptCheck::of(record, mapscript::ComposedScript::of(record), kFields, file);
    ASSERT_EQ(refused.size(), 1u) << describe(refused);
    EXPECT_TRUE(refused[0].error);
    const std::string command = commandLineCheck(file);
    EXPECT_EQ(command.substr(0, command.find('\n') + 1), describe(refused)) << command;
}

// A problem in the form's fixed text (here a label's script path) lies in no field's own text: it is
// told by its line, with no field, and the field before it is not blamed.
TEST(ScriptCheck, AProblemInNoFieldIsToldByItsLine)
{
    mymapgsc record = examples::pickListsUsedRecord();
    record.maps1 = "maps\\mp\\_fxx::loopfx";
    const auto problems = problemsOf(record);
    ASSERT_EQ(problems.size(), 1u) << describe(problems);
    EXPECT_EQ(problems[0].field, nullptr);
    EXPECT_EQ(problems[0].line, 7);
    EXPECT_EQ(problems[0].message.rfind("Line 7: no stock script of the name maps\\mp\\_fxx", 0), 0u)
        << problems[0].message;
}

} // namespace
