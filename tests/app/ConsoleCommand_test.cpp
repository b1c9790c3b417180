/*
 * Drives the command-line side of the program in process and checks its exit code and both output
 * streams. A helper hands ConsoleCommand::run string streams and returns what they hold beside the
 * code. The tests expect 0 for a plain answer, 1 when a checked file has an error and 2 for
 * arguments that cannot be used.
 */
#include "app/ConsoleCommand.h"
#include "app/Product.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::ConsoleCommand;

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = ConsoleCommand::run(arguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(ConsoleCommand, OnlyOptionsAskForTheConsole)
{
    EXPECT_TRUE(ConsoleCommand::asked({"--check", "mp_harbor.gsc"}));
    EXPECT_TRUE(ConsoleCommand::asked({"--version"}));
    EXPECT_FALSE(ConsoleCommand::asked({"mp_harbor.gsc"})) << "a file opens in the windows";
    EXPECT_FALSE(ConsoleCommand::asked({}));
}

TEST(ConsoleCommand, HelpVersionAndWrongArguments)
{
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string(app::product::kProgram) + " " + app::product::kVersion + "\n");

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--check PATH..."), std::string::npos);

    // One option lacks its path, the other is misspelt. The usage text belongs on err, so out must
    // stay empty.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--check"}, {"--chek", "x.gsc"}}) {
        const Outcome r = run(wrong);
        EXPECT_EQ(r.code, 2) << wrong[0];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage: "), std::string::npos);
    }
}

TEST(ConsoleCommand, CheckReadsTheFilesItIsGiven)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavrik-console-test";
    std::filesystem::create_directories(folder);
    const std::string broken = (folder / "mp_broken.gsc").string();
    std::ofstream(broken, std::ios::binary) << "main()\r\n{\r\n setCullFog(0, 9000 .55, .33, .40, 0);\r\n}\r\n";
    const Outcome r = run({"--check", broken});
    EXPECT_EQ(r.code, 1);
    // The 8 covers the characters ":3:20: e" after the path; the wording beyond them is left open.
    EXPECT_EQ(r.out.substr(0, broken.size() + 8), broken + ":3:20: e") << r.out;
    EXPECT_NE(r.out.find("1 file, 1 error, 0 warnings"), std::string::npos) << r.out;
    std::filesystem::remove_all(folder);
}

} // namespace
