#include "ModFolder.h"
#include "app/CheckCommand.h"
#include "files/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class GscCheckCommand : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = fs::temp_directory_path() / ("tavrik-check-" + name + "-" + std::to_string(now));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string write(const std::string& relative, const std::string& bytes)
    {
        const fs::path path = root_ / fs::path(relative).make_preferred();
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::string at(const std::string& relative) const { return (root_ / fs::path(relative).make_preferred()).string(); }

    struct Run {
        int code;
        std::string out;
        std::string err;
    };
    static Run check(const std::vector<std::string>& paths, gsc::Game game = gsc::Game::Any)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int code = app::CheckCommand::run(paths, out, err, game);
        return {code, out.str(), err.str()};
    }

    fs::path root_;
};

const char* const kClean = "main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n\tgame[\"allies\"] = \"american\";\r\n}\r\n";
const char* const kMissingSemicolon = "main()\n{\n\tmaps\\mp\\_load::main()\n\tgame[\"axis\"] = \"german\";\n}\n";
const char* const kEmptyKey = "main()\n{\n\tgame[\"\"] = \"\";\n}\n";

// The line before the summary when nothing in the scripts that read tells the three games apart.
std::string anyGame(int scripts = 1)
{
    return scripts == 1 ? "checked for any game, as nothing in it tells CoD, UO and CoD2 apart\n"
                        : "checked all " + std::to_string(scripts)
                              + " scripts for any game, as nothing in them tells CoD, UO and CoD2 apart\n";
}

TEST_F(GscCheckCommand, PrintsEachProblemAsCompilersDoAndExitsByTheWorst)
{
    const std::string clean = write("clean.gsc", kClean);
    const std::string broken = write("broken.gsc", kMissingSemicolon);
    const std::string warned = write("warned.gsc", kEmptyKey);

    const Run onlyClean = check({clean});
    EXPECT_EQ(onlyClean.out, anyGame() + "1 file, 0 errors, 0 warnings\n");
    EXPECT_EQ(onlyClean.err, "");
    EXPECT_EQ(onlyClean.code, 0);

    const Run warning = check({warned});
    EXPECT_EQ(warning.out, warned + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + anyGame()
                               + "1 file, 0 errors, 1 warning\n");
    EXPECT_EQ(warning.code, 0) << "a warning alone is no failure";

    const Run all = check({clean, broken, warned});
    EXPECT_EQ(all.out, broken + ":3:23: error: missing \";\" after the statement\n" + warned
                           + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + anyGame(2)
                           + "3 files, 1 error, 1 warning\n");
    EXPECT_EQ(all.code, 1);

    const Run missing = check({clean, at("nowhere.gsc"), broken});
    EXPECT_EQ(missing.err, at("nowhere.gsc") + ": error: cannot read: there is no such file or folder\n");
    EXPECT_EQ(missing.out, broken + ":3:23: error: missing \";\" after the statement\n" + anyGame()
                               + "2 files, 1 error, 0 warnings\n");
    EXPECT_EQ(missing.code, 2) << "a file that cannot be read outweighs an error";
}

// The reader's own warnings are --check's too: a ";" that looks missing between two lines' calls, and a
// cast for CoD2, whose compiler refuses them; with no game chosen the cast says the script is for CoD or UO.
TEST_F(GscCheckCommand, PrintsTheReadersOwnWarningsInTheOrderOfTheText)
{
    const std::string script = write("uo.gsc", "main()\n{\n\tx = (float)y;\n\tmaps\\mp\\_load::main()\n"
                                               "\tambientPlay(\"ambient_france\");\n}\n");
    const std::string semicolon = script
                                  + ":4:23: warning: a \";\" is probably missing after this call: without it, the call "
                                    "on the next line is made on what this one returns\n";
    const Run inferred = check({script});
    EXPECT_EQ(inferred.out, semicolon + "checked for CoD or UO, from " + script
                                + ": the cast on line 3 (only CoD and UO read casts)\n1 file, 0 errors, 1 warning\n");
    EXPECT_EQ(inferred.code, 0);

    const Run forCod2 = check({script}, gsc::Game::CoD2);
    EXPECT_EQ(forCod2.out, script
                               + ":3:6: warning: CoD and UO read the cast \"(float)\", but CoD2's compiler refuses "
                                 "casts: leave it out of a script for CoD2\n"
                               + semicolon + "checked for CoD2, as --game chose\n1 file, 0 errors, 2 warnings\n");
}

// A mod is for one game: a script that names none, the level's _fx script here, takes the game its
// folder's other scripts name, and is held to that game's stock scripts.
TEST_F(GscCheckCommand, AScriptThatNamesNoGameTakesItsFoldersGame)
{
    write("maps/mp/mp_dunes.gsc", "#include maps\\mp\\_utility;\nmain()\n{\n\tmaps\\mp\\mp_dunes_fx::main();\n}\n");
    const std::string fx = write("maps/mp/mp_dunes_fx.gsc", "main()\n{\n\tmaps\\_utility::can_shoot();\n}\n");
    const Run folder = check({at("maps")});
    EXPECT_EQ(folder.out,
              fx
                  + ":3:2: error: no function \"can_shoot\" in the stock script maps\\_utility: check the name\n"
                    "checked all 2 scripts for CoD2; the first, "
                  + at("maps/mp/mp_dunes.gsc")
                  + ": from the #include on line 1 (only CoD2 reads #include)\n2 files, 1 error, 0 warnings\n");
    const Run alone = check({fx});
    EXPECT_EQ(alone.out, anyGame() + "1 file, 0 errors, 0 warnings\n") << "CoD's maps\\_utility has can_shoot";
}

TEST_F(GscCheckCommand, NamesAcrossTheModsFilesCountInTheSummaryAndTheExitCode)
{
    const examples::ModFolder mod("command");
    const std::string typo = "main()\n{\n\tmaps\\mp\\mp_test_fx::main();\n\tmaps\\mp\\_laod::main();\n}\n";
    const std::string map = mod.write("maps/mp/mp_test.gsc", typo).string();
    const std::string missing = map + ":4:2: warning: no script maps\\mp\\_laod under " + mod.rootText()
                                + " and no stock script of that name: check the path\n";
    const Run warned = check({map});
    EXPECT_EQ(warned.out, missing + anyGame() + "1 file, 0 errors, 1 warning\n");
    EXPECT_EQ(warned.code, 0) << "the mod may be checked without all of its files";

    mod.write("maps/mp/mp_test.gsc", typo + "main()\n{\n}\n");
    const Run refused = check({map});
    EXPECT_EQ(refused.out, missing + map
                               + ":6:1: error: a second function \"main\" in this file (the first is on line 1): the "
                                 "game refuses the script; rename or remove one\n"
                               + anyGame() + "1 file, 1 error, 1 warning\n");
    EXPECT_EQ(refused.code, 1);
}

TEST_F(GscCheckCommand, AFolderMeansEveryScriptBelowItInOrder)
{
    write("maps/mp/mp_b.gsc", kEmptyKey);
    write("maps/mp/MP_A.GSC", kEmptyKey);
    write("maps/mp/deep/mp_c.Gsc", kMissingSemicolon);
    write("maps/mp/readme.txt", "not a script (");
    write("maps/mp/mp_b.gsc.bak", "not a script (");

    const Run run = check({at("maps")});
    const std::string a = (fs::path(at("maps")) / "mp" / "MP_A.GSC").string();
    const std::string b = (fs::path(at("maps")) / "mp" / "mp_b.gsc").string();
    const std::string c = (fs::path(at("maps")) / "mp" / "deep" / "mp_c.Gsc").string();
    EXPECT_EQ(run.out, a + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + c
                           + ":3:23: error: missing \";\" after the statement\n" + b
                           + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + anyGame(2)
                           + "3 files, 1 error, 2 warnings\n");
    EXPECT_EQ(run.code, 1);

    // A file named on the command line is read whatever its name.
    const Run named = check({at("maps/mp/readme.txt")});
    EXPECT_EQ(named.out.substr(named.out.find('\n') + 1), "1 file, 1 error, 0 warnings\n");
}

TEST_F(GscCheckCommand, RefusesFilesLargerThanAnyScript)
{
    const std::string big = write("big.gsc", "");
    fs::resize_file(big, files::FileBytes::kMaxSize + 1);
    const Run tooBig = check({big});
    EXPECT_EQ(tooBig.err, big + ": error: cannot read: it is larger than 16 MiB, which no map script is\n");
    EXPECT_EQ(tooBig.out, "0 files, 0 errors, 0 warnings\n");
    EXPECT_EQ(tooBig.code, 2);
    const Run inFolder = check({at("")});
    EXPECT_EQ(inFolder.err, tooBig.err) << "found in a folder, it is named alone";
    EXPECT_EQ(inFolder.code, 2);

    const Run none = check({});
    EXPECT_EQ(none.code, 2);
    EXPECT_FALSE(none.err.empty());
}

// A mod folder's arena files are checked with its scripts, in the order of their paths.
TEST_F(GscCheckCommand, AFolderMeansItsArenaFilesToo)
{
    write("maps/mp/mp_x.gsc", kEmptyKey);
    write("mp/mp_x.arena", "{\n\tmap\t\"mp_x\"\n}\n");
    write("mp/broken.arena", "{\n\tmap\t\"mp_broken\"\n");
    const Run run = check({at("")});
    const std::string script = (root_ / "maps" / "mp" / "mp_x.gsc").string();
    EXPECT_EQ(run.out, script + ":3:7: warning: this setting has an empty key, so it sets nothing\n"
                           + (root_ / "mp" / "broken.arena").string()
                           + ":2:1: error: arena file: the block opened on line 1 is not closed with }\n" + anyGame()
                           + "3 files, 1 error, 1 warning\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.code, 1);
}

TEST_F(GscCheckCommand, AFolderWithNoScriptChecksNothingAndSaysSo)
{
    write("mp/mp_harbor.txt", "{\n\tmap\t\"mp_harbor\"\n}\n");
    write("maps/readme.txt", "main() {}\n");
    fs::create_directories(at("maps/mp/empty"));
    const Run run = check({at("")});
    EXPECT_EQ(run.err,
              at("") + ": error: there is no .gsc or .arena file in this folder or below it, so nothing was checked\n");
    EXPECT_EQ(run.out, "0 files, 0 errors, 0 warnings\n");
    EXPECT_EQ(run.code, 2);
}

// Arena files are read as the game reads them, not as scripts; a byte-order mark is named as what it is,
// and the rest of the file is still checked, its columns counted as an editor shows them.
TEST_F(GscCheckCommand, ChecksEachFileAsWhatItIs)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string bomLine = ":1:1: error: the file starts with a UTF-8 byte-order mark (the bytes EF BB BF), "
                                "which the game does not accept: save the file again without it (in the editor's "
                                "encoding choice, \"UTF-8 without BOM\" or \"ANSI\")\n";
    const std::string arena = "{\n\tmap\t\t\"mp_harbor\"\n\tlongname\t\"Harbor\"\n\tgametype\t\"dm tdm\"\n}\n\n"
                              "{\n\tmap\t\t\"mp_docks\"\n\tgametype\t\"sd\"\n}\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string lines; // each problem's line, after the path
        int code;
    };
    const std::vector<Case> cases = {
        {"mp_harbor.arena", arena, "", 0},
        {"MP_DOCKS.ARENA", "{\n\tmap\t\"mp_docks\"\n",
         ":2:1: error: arena file: the block opened on line 1 is not closed with }\n", 1},
        {"mp_bom.arena", bom + arena, bomLine, 1},
        {"mp_bom.gsc", bom + kClean, bomLine, 1},
        {"mp_bom_broken.gsc", bom + "main() { a = 1 }\n", bomLine + ":1:15: error: missing \";\" after the statement\n",
         1},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes);
        const Run run = check({path});
        std::string expected;
        for (std::size_t from = 0; from < c.lines.size(); from = c.lines.find('\n', from) + 1)
            expected += path + c.lines.substr(from, c.lines.find('\n', from) + 1 - from);
        const auto errors = std::count(c.lines.begin(), c.lines.end(), '\n');
        const bool readClean = std::string_view(c.name).ends_with(".gsc")
                               && c.lines.find("missing") == std::string::npos;
        EXPECT_EQ(run.out, expected + (readClean ? anyGame() : "") + "1 file, " + std::to_string(errors)
                               + (errors == 1 ? " error" : " errors") + ", 0 warnings\n")
            << c.name;
        EXPECT_EQ(run.err, "") << c.name;
        EXPECT_EQ(run.code, c.code) << c.name;
    }
}

// Windows names files in UTF-16: a name outside the narrow code page must still be found and read below
// a folder, as it is when named.
TEST_F(GscCheckCommand, ReadsNamesOfAnyAlphabet)
{
    const fs::path name = fs::path(u8"maps") / u8"mp" / u8"mp_église_港口.gsc";
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << kMissingSemicolon;
    const std::u8string utf8 = (root_ / name).u8string();
    const std::string path(utf8.begin(), utf8.end());
    const std::string line = path + ":3:23: error: missing \";\" after the statement\n1 file, 1 error, 0 warnings\n";

    const Run folder = check({at("maps")});
    EXPECT_EQ(folder.err, "");
    EXPECT_EQ(folder.out, line);
    EXPECT_EQ(folder.code, 1);
    const Run named = check({path});
    EXPECT_EQ(named.err, "");
    EXPECT_EQ(named.out, line);
}

#ifndef _WIN32
// Opening a pipe with no writer would wait for ever, and a device may never end: neither is opened,
// named or found in a folder, and each is said, with the files beside it checked all the same.
TEST_F(GscCheckCommand, ThingsThatAreNotFilesAreReportedUnopened)
{
    const std::string pipe = at("maps/pipe.gsc");
    fs::create_directories(at("maps"));
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", at("maps/null.gsc"));
    fs::create_symlink(at("maps/gone"), at("maps/gone.gsc"));
    // A link to a folder is followed; one back up is read once.
    fs::create_directory_symlink(at("maps"), at("maps/loop.gsc"));
    write("elsewhere/mp_linked.gsc", kClean);
    fs::create_directory_symlink(at("elsewhere"), at("maps/linked"));
    write("maps/mp_clean.gsc", kClean);

    const Run folder = check({at("maps")});
    EXPECT_EQ(folder.err, at("maps/gone.gsc") + ": error: cannot read: it is a link to nothing that exists\n"
                              + at("maps/null.gsc")
                              + ": error: cannot read: it is a link to a device, not a file; skipped unopened\n" + pipe
                              + ": error: cannot read: it is a pipe (FIFO), not a file; skipped unopened\n");
    EXPECT_EQ(folder.out, anyGame(2) + "2 files, 0 errors, 0 warnings\n") << "the scripts beside them are checked";
    EXPECT_EQ(folder.code, 2);

    const Run named = check({pipe, "/dev/null"});
    EXPECT_EQ(named.err, pipe
                             + ": error: cannot read: it is a pipe (FIFO), not a file; skipped unopened\n"
                               "/dev/null: error: cannot read: it is a device, not a file; skipped unopened\n");
    EXPECT_EQ(named.code, 2);
}

// A chain of `depth` folders "d" below `top`, a script at its foot: made by folder descriptor, as a path
// past the system's length can be reached no other way. Gives the script's path.
std::string deepChain(const fs::path& top, int depth, const std::string& script)
{
    fs::create_directories(top);
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    std::string path = top.string();
    for (int i = 0; i < depth && fd >= 0; ++i) {
        ::mkdirat(fd, "d", 0755);
        const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = below;
        path += "/d";
    }
    const int file = ::openat(fd, "x.gsc", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(::write(file, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(file);
    ::close(fd);
    return path + "/x.gsc";
}

// Takes the chain apart from the top, each folder's folder moved up in its place: no path grows long.
void removeChain(const fs::path& top)
{
    const int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY);
    for (;;) {
        const int below = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        if (below < 0)
            break;
        ::unlinkat(below, "x.gsc", 0);
        const bool more = ::renameat(below, "d", fd, "next") == 0;
        ::close(below);
        ::unlinkat(fd, "d", AT_REMOVEDIR);
        if (!more || ::renameat(fd, "next", fd, "d") != 0)
            break;
    }
    ::unlinkat(fd, "x.gsc", 0);
    ::close(fd);
}

// A folder nested past the system's path length (4,096 bytes) is walked by folder descriptor: its
// script is checked and named by its whole path, in time that grows with the depth, not faster.
TEST_F(GscCheckCommand, AFolderNestedPastThePathLengthIsCheckedInTimeLinearInItsDepth)
{
    // In memory where the system has it: taking thousands of folders apart on a disk takes seconds.
    const fs::path scratch = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path())
                             / root_.filename();
    const std::string deep = deepChain(scratch / "deep", 2500, kMissingSemicolon);
    ASSERT_GT(deep.size(), 4096u);
    std::ofstream(scratch / "deep" / "mp_top.gsc", std::ios::binary) << kEmptyKey;
    // Through a link, a chain deeper than the folders held open: the way back up is not the link's target's.
    deepChain(scratch / "elsewhere", 100, kClean);
    fs::create_directory_symlink(scratch / "elsewhere", scratch / "deep" / "a");
    const Run run = check({(scratch / "deep").string()});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, deep + ":3:23: error: missing \";\" after the statement\n"
                           + (scratch / "deep/mp_top.gsc").string()
                           + ":3:7: warning: this setting has an empty key, so it sets nothing\n" + anyGame(2)
                           + "3 files, 1 error, 1 warning\n");
    EXPECT_EQ(run.code, 1);
    removeChain(scratch / "deep");
    removeChain(scratch / "elsewhere");

    // A clean script at the foot is checked against its mod too, which is looked for all the way up.
    const auto timed = [&scratch](int depth) {
        const fs::path top = scratch / ("chain" + std::to_string(depth));
        deepChain(top, depth, kClean);
        const auto start = std::chrono::steady_clock::now();
        const Run chain = check({top.string()});
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(chain.code, 0) << chain.err;
        EXPECT_TRUE(chain.out.ends_with("1 file, 0 errors, 0 warnings\n")) << depth;
        removeChain(top);
        return took;
    };
    // Both past the path length, below which each folder on the way up to the mod root is reached by its
    // whole path, as on any system.
    const auto shallow = timed(2500);
    const auto deeper = timed(10000);
    EXPECT_LT(deeper, shallow * 4 * 3) << "2500 levels " << shallow.count() << ", 10000 levels " << deeper.count();
    fs::remove_all(scratch);
}

// A line break in a name would split its problem's line in two, and an editor would link neither half.
TEST_F(GscCheckCommand, ControlCharactersInAPathAreEscaped)
{
    write("maps/mp_\nharbor\t\x1b.gsc", kMissingSemicolon);
    const Run run = check({at("maps")});
    EXPECT_EQ(run.out, at("maps")
                           + "/mp_\\nharbor\\t\\x1B.gsc:3:23: error: missing \";\" after the statement\n"
                             "1 file, 1 error, 0 warnings\n");
    // The mod's root, named in a message, is escaped there too.
    const std::string script = write("mod\nroot/maps/mp/mp_test.gsc", "main()\n{\n\tmaps\\mp\\_laod::main();\n}\n");
    const std::string root = at("mod\\nroot");
    EXPECT_EQ(check({script}).out, root + "/maps/mp/mp_test.gsc:3:2: warning: no script maps\\mp\\_laod under " + root
                                       + " and no stock script of that name: check the path\n" + anyGame()
                                       + "1 file, 0 errors, 1 warning\n");
    const Run missing = check({at("gone\r\n.gsc")});
    EXPECT_EQ(missing.err, at("gone\\r\\n.gsc") + ": error: cannot read: there is no such file or folder\n");
}
#endif

} // namespace
