/*
 * Runs the command-line check on real files in a temporary folder and compares its exit code and
 * both of its output texts. Problems and the closing summary go to the first stream, paths that
 * cannot be read to the second. The exit code follows the worst result: 0 with nothing above a
 * warning, 1 for an error in a script, 2 for an unreadable path or no path at all. Tests write
 * their files first and then pass full paths, since the expected lines begin with those paths.
 */
#include "ModFolder.h"
#include "gsc/CheckCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class GscCheckCommand : public testing::Test {
protected:
    // GoogleTest calls this before each test body. The test's name and a clock count go into the
    // folder's name, so that tests running at the same time do not share one.
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = fs::temp_directory_path() / ("tavrik-check-" + name + "-" + std::to_string(now));
        // Removing a folder that does not exist is no error, so this needs no check first.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // Runs after a failed assertion as well, so failing tests leave no folder behind.
    void TearDown() override { fs::remove_all(root_); }

    // Creates the folders on the way and returns the full path, ready to be passed to check().
    std::string write(const std::string& relative, const std::string& bytes)
    {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps "\n" and "\r\n" as given, where Windows would otherwise turn "\n" into
        // "\r\n". The unnamed stream closes at the end of the statement, so the bytes are written
        // out before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Only joins the path and touches no disk, so it can also name a file that must not exist.
    std::string at(const std::string& relative) const { return (root_ / relative).string(); }

    // check() fills this by position, so the order of the members matters.
    struct Run {
        int code;
        std::string out;
        std::string err;
    };
    // Calls the command in this process, with string streams standing for the two outputs.
    static Run check(const std::vector<std::string>& paths)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int code = gsc::CheckCommand::run(paths, out, err);
        return {code, out.str(), err.str()};
    }

    // Set anew by SetUp() for each test. Joining an absolute path to it would drop the root, so
    // write() and at() need relative ones.
    fs::path root_;
};

const char* const kClean = "main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n\tgame[\"allies\"] = \"american\";\r\n}\r\n";
// The error is expected at 3:23: the tab is column 1, the call fills columns 2 to 22, and the
// missing ";" belongs right after it.
const char* const kMissingSemicolon = "main()\n{\n\tmaps\\mp\\_load::main()\n\tgame[\"axis\"] = \"german\";\n}\n";
// The warning is expected at 3:7, the opening quote of the key: tab 1, "game" 2 to 5, "[" 6.
const char* const kEmptyKey = "main()\n{\n\tgame[\"\"] = \"\";\n}\n";

TEST_F(GscCheckCommand, PrintsEachProblemAsCompilersDoAndExitsByTheWorst)
{
    const std::string clean = write("clean.gsc", kClean);
    const std::string broken = write("broken.gsc", kMissingSemicolon);
    const std::string warned = write("warned.gsc", kEmptyKey);

    const Run onlyClean = check({clean});
    EXPECT_EQ(onlyClean.out, "1 file, 0 errors, 0 warnings\n");
    EXPECT_EQ(onlyClean.err, "");
    EXPECT_EQ(onlyClean.code, 0);

    const Run warning = check({warned});
    EXPECT_EQ(warning.out, warned
                               + ":3:7: warning: this setting has an empty key, so it sets nothing\n"
                                 "1 file, 0 errors, 1 warning\n");
    EXPECT_EQ(warning.code, 0) << "a warning alone is no failure";

    // Problems come in the order the paths were given, and the summary adds up all the files.
    const Run all = check({clean, broken, warned});
    EXPECT_EQ(all.out, broken + ":3:23: error: missing \";\" after the statement\n" + warned
                           + ":3:7: warning: this setting has an empty key, so it sets nothing\n"
                             "3 files, 1 error, 1 warning\n");
    EXPECT_EQ(all.code, 1);

    // The unreadable path stands in the middle to show that the files after it are still checked.
    // It is not counted, hence "2 files".
    const Run missing = check({clean, at("nowhere.gsc"), broken});
    EXPECT_EQ(missing.err, at("nowhere.gsc") + ": error: cannot read: there is no such file or folder\n");
    EXPECT_EQ(missing.out, broken + ":3:23: error: missing \";\" after the statement\n2 files, 1 error, 0 warnings\n");
    EXPECT_EQ(missing.code, 2) << "a file that cannot be read outweighs an error";
}

TEST_F(GscCheckCommand, NamesAcrossTheModsFilesCountInTheSummaryAndTheExitCode)
{
    const examples::ModFolder mod("command");
    const std::string typo = "main()\n{\n\tmaps\\mp\\mp_test_fx::main();\n\tmaps\\mp\\_laod::main();\n}\n";
    const std::string map = mod.write("maps/mp/mp_test.gsc", typo).string();
    const std::string missing = map + ":4:2: warning: no script maps\\mp\\_laod under " + mod.rootText()
                                + " and no stock script of that name: check the path\n";
    const Run warned = check({map});
    EXPECT_EQ(warned.out, missing + "1 file, 0 errors, 1 warning\n");
    EXPECT_EQ(warned.code, 0) << "the mod may be checked without all of its files";

    // The first text has five lines, so the second main() starts at 6:1. The warning about the
    // path stays, and the new error raises the exit code to 1.
    mod.write("maps/mp/mp_test.gsc", typo + "main()\n{\n}\n");
    const Run refused = check({map});
    EXPECT_EQ(refused.out, missing + map
                               + ":6:1: error: a second function \"main\" in this file (the first is on line 1): the "
                                 "game refuses the script; rename or remove one\n1 file, 1 error, 1 warning\n");
    EXPECT_EQ(refused.code, 1);
}

TEST_F(GscCheckCommand, AFolderMeansEveryScriptBelowItInOrder)
{
    // The three scripts spell their ending .gsc, .GSC and .Gsc, and all are found; the .txt and
    // .bak files are passed over, hence "3 files".
    write("maps/mp/mp_b.gsc", kEmptyKey);
    write("maps/mp/MP_A.GSC", kEmptyKey);
    write("maps/mp/deep/mp_c.Gsc", kMissingSemicolon);
    write("maps/mp/readme.txt", "not a script (");
    write("maps/mp/mp_b.gsc.bak", "not a script (");

    const Run run = check({at("maps")});
    // Joined piece by piece so that the parts below the named folder get the platform's own
    // separator, as in the expected output.
    const std::string a = (fs::path(at("maps")) / "mp" / "MP_A.GSC").string();
    const std::string b = (fs::path(at("maps")) / "mp" / "mp_b.gsc").string();
    const std::string c = (fs::path(at("maps")) / "mp" / "deep" / "mp_c.Gsc").string();
    // The order heeds case: "M" sorts before "d" and "d" before "m", so the folder deep comes
    // between the two files. Ignoring case would put deep first.
    EXPECT_EQ(run.out, a + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + c
                           + ":3:23: error: missing \";\" after the statement\n" + b
                           + ":3:7: warning: this setting has an empty key, so it sets nothing\n"
                             "3 files, 1 error, 2 warnings\n");
    EXPECT_EQ(run.code, 1);

    // A file named on the command line is read whatever its name.
    const Run named = check({at("maps/mp/readme.txt")});
    // Drops the first line, the problem itself, as only the count matters here. Without a line
    // break, npos + 1 would wrap to 0 and the whole output would be compared.
    EXPECT_EQ(named.out.substr(named.out.find('\n') + 1), "1 file, 1 error, 0 warnings\n");
}

TEST_F(GscCheckCommand, RefusesFilesLargerThanAnyScriptAndThingsThatAreNotFiles)
{
    const std::string big = write("big.gsc", "");
    // Grows the empty file to one byte past the limit without building that much text in memory.
    fs::resize_file(big, gsc::CheckCommand::kMaxFileSize + 1);
    const Run tooBig = check({big});
    EXPECT_EQ(tooBig.err, big + ": error: cannot read: it is larger than 16 MiB, which no map script is\n");
    EXPECT_EQ(tooBig.out, "0 files, 0 errors, 0 warnings\n");
    EXPECT_EQ(tooBig.code, 2);

    const Run none = check({});
    EXPECT_EQ(none.code, 2);
    EXPECT_FALSE(none.err.empty());

#ifndef _WIN32
    // Opening a pipe with no writer would wait for ever.
    const std::string pipe = at("pipe.gsc");
    // Fatal, because without the pipe the check below would meet a missing file instead.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Named, it is refused; in a folder, it is passed over.
    const Run fifo = check({pipe, at("")});
    // at("") is the test's own folder, which still holds big.gsc, so that file is reported as
    // well. The pipe appears once only, for the path that named it.
    EXPECT_EQ(fifo.err, pipe + ": error: cannot read: it is not a file or a folder\n" + big
                            + ": error: cannot read: it is larger than 16 MiB, which no map script is\n");
    EXPECT_EQ(fifo.code, 2);
    // A device is neither a file nor a folder, so it is refused like the pipe.
    EXPECT_EQ(check({"/dev/null"}).code, 2);
#endif
}

} // namespace
