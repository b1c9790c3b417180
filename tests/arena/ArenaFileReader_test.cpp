/*
 * Feeds texts of arena files to ArenaFileReader::read and checks either the blocks that come back
 * or the Diagnostic that refuses the text. Tables of cases pair a text with its wanted outcome,
 * and the layout, stock list and refusal tests read their texts twice, as written and through
 * crLf, so that both kinds of line ending must give the same line numbers. Where a text has to be
 * accepted, readFile unwraps the result and turns a refusal into a test failure that names it. The
 * wording of labels and notes is checked on ArenaBlock values filled in by hand, without the
 * reader. The last test compares reading times at two sizes of the same kind of text.
 */
#include "arena/Arena.h"
#include "arena/ArenaFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using arena::Arena;
using arena::ArenaBlock;
using arena::ArenaFile;
using arena::ArenaFileReader;
using diagnostic::Diagnostic;
using namespace std::string_literals;

// The same text as saved on Windows: every LF that has no CR gets one.
std::string crLf(std::string_view text)
{
    // Copies byte by byte and puts a CR in front of an LF that lacks one: "{\n" (2 bytes) becomes
    // "{\r\n" (3 bytes), while "{\r\n" comes back unchanged. A text that is already CR LF
    // throughout can therefore be passed in without doubling its CRs.
    std::string crlf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The test for i == 0 has to come first: at the first byte, text[i - 1] would index far
        // outside the text.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            crlf += '\r';
        crlf += text[i];
    }
    return crlf;
}

// Returns a pointer into the variant it was given, so the caller must keep that variant in a named
// variable for as long as it uses the file. On a refusal the failure is recorded and null comes
// back, and the caller has to check for it before going on.
const ArenaFile* readFile(const std::variant<ArenaFile, Diagnostic>& read, const std::string& context)
{
    const auto* file = std::get_if<ArenaFile>(&read);
    // The streamed part is evaluated only when the expectation fails. That matters here, because
    // std::get<Diagnostic> throws if the variant holds an ArenaFile.
    EXPECT_NE(file, nullptr) << context << ": refused: " << std::get<Diagnostic>(read).message;
    return file;
}

// Each layout must read as exactly one block with the wanted fields, the wanted list of ignored
// keys and the line of its opening brace. A new layout needs just one more row, as long as the
// first { in its text is the one that opens the block.
TEST(ArenaFileReader, ReadsOneBlockInEveryLayout)
{
    struct Layout {
        const char* what;
        std::string text;
        Arena want;
        // Keys other than map, longname and gametype, compared in order and spelling: bots
        // followed later by BOTS is expected once, as bots.
        std::vector<std::string> ignored;
    };
    const Arena harbour{"mp_harbour", "Harbour", "dm tdm sd"};
    const Layout layouts[] = {
        {"the stock layout, ending }",
         "{\n\tmap\t\t\"mp_harbour\"\n\tlongname\t\"Harbour\"\n\tgametype\t\"dm tdm sd\"\n}",
         harbour,
         {}},
        {"one, two and three tabs between key and value, ending } LF",
         "{\n\tmap\t\"mp_harbour\"\n\tlongname\t\t\"Harbour\"\n\tgametype\t\t\t\"dm tdm sd\"\n}\n",
         harbour,
         {}},
        {"spaces around keys and values, ending } LF LF",
         "{\n  map   \"mp_harbour\"  \n    longname \"Harbour\"\n gametype \t \"dm tdm sd\"\n}\n\n",
         harbour,
         {}},
        {"nothing before the keys",
         "{\nmap \"mp_harbour\"\nlongname \"Harbour\"\ngametype \"dm tdm sd\"\n}",
         harbour,
         {}},
        {"blank lines before, inside and after",
         "\n\n{\n\n\tmap \"mp_harbour\"\n\n\n\tlongname \"Harbour\"\n\tgametype \"dm tdm sd\"\n\n}\n\n\n",
         harbour,
         {}},
        {"// comments on lines of their own and after values",
         "// for the harbour pack\n{\n\t// the .bsp's name\n\tmap \"mp_harbour\" // not mp_docks\n"
         "\tlongname \"Harbour\"\n\tgametype \"dm tdm sd\"\n}\n// the end",
         harbour,
         {}},
        {"/* */ comments over lines, between key and value and around a whole entry",
         "/* for the\n   harbour pack */\n{\n\tmap /* .bsp */ \"mp_harbour\"\n\t/* longname \"Docks\" */\n"
         "\tlongname \"Harbour\"/**/\n\tgametype \"dm tdm sd\"\n}\n",
         harbour,
         {}},
        {"a comment still open after the last block hides the rest",
         "{\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\"\n\tgametype \"dm tdm sd\"\n}\n/* not yet\n{\n\tmap "
         "\"mp_b\"\n}\n",
         harbour,
         {}},
        {"keys in any letter case and order",
         "{\n\tGAMETYPE \"dm tdm sd\"\n\tLongName \"Harbour\"\n\tMap \"mp_harbour\"\n}\n",
         harbour,
         {}},
        {"bare values",
         "{\n\tmap mp_harbour\n\tlongname Harbour\n\tgametype dm\n}\n",
         {"mp_harbour", "Harbour", "dm"},
         {}},
        {"the whole block on one line", "{ map mp_harbour longname \"Harbour\" gametype \"dm tdm sd\" }", harbour, {}},
        {"other keys named once each, in file order, as first spelled",
         "{\n\tmap \"mp_harbour\"\n\tbots \"4\"\n\tlongname \"Harbour\"\n\tType \"mp\"\n\tBOTS \"2\"\n"
         "\tgametype \"dm tdm sd\"\n}\n",
         harbour,
         {"bots", "Type"}},
        {"a key given twice: the last counts",
         "{\n\tmap \"mp_docks\"\n\tlongname \"Harbour\"\n\tgametype \"dm tdm sd\"\n\tMAP \"mp_harbour\"\n}\n",
         harbour,
         {}},
        {"no longname or gametype: left empty", "{\n\tmap \"mp_harbour\"\n}\n", {"mp_harbour", "", ""}, {}},
        {"empty quoted values",
         "{\n\tmap \"mp_harbour\"\n\tlongname \"\"\n\tgametype \"\"\n}\n",
         {"mp_harbour", "", ""},
         {}},
        {"quoted values keep braces, comment marks and blanks as written",
         "{\n\tmap \"mp_harbour\"\n\tlongname \" { Harbour // } /* \"\n\tgametype \"\tdm  \"\n}\n",
         {"mp_harbour", " { Harbour // } /* ", "\tdm  "},
         {}},
        {"a quoted value running on over a line break keeps it",
         "{\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\nDocks\"\n\tgametype \"dm\"\n}\n",
         {"mp_harbour", "Harbour\nDocks", "dm"},
         {}},
        {"bytes as they are: NUL, bytes above 127, a lone CR",
         "{\n\tmap \"mp_\0x\"\n\tlongname \"Caf\xC3\xA9\"\n\tgametype \"dm\rtdm\"\n}\n"s,
         {"mp_\0x"s, "Caf\xC3\xA9", "dm\rtdm"},
         {}},
        {"the tool's own saved layout", harbour.sCompleteString() + "\r\n", harbour, {}},
    };
    for (const Layout& layout : layouts) {
        // Every layout again as saved on Windows; a line break inside a quoted value gets its CR too.
        const Arena windows{crLf(layout.want.map), crLf(layout.want.longname), crLf(layout.want.gametype)};
        // The first pair is the text as written, the second its CR LF form with the fields
        // expected from it. They differ where a quoted value holds a line break: "Harbour\nDocks"
        // must come back as "Harbour\r\nDocks", because the reader keeps the break as it stands.
        for (const auto& [text, want] : {std::pair{layout.text, layout.want}, std::pair{crLf(layout.text), windows}}) {
            // The suffix appears where crLf changed something. The layout on one line and the
            // tool's own saved layout come out of crLf unchanged, so both of their rounds carry
            // the plain name.
            const std::string context = layout.what + (text == layout.text ? ""s : ", CR LF");
            const auto read = ArenaFileReader::read(text);
            const ArenaFile* file = readFile(read, context);
            // The failure is already recorded by readFile, so the loop goes on and the remaining
            // layouts still get their turn.
            if (!file)
                continue;
            // An ASSERT, since front() on an empty list of blocks is undefined behaviour.
            ASSERT_EQ(file->blocks.size(), 1u) << context;
            const ArenaBlock& block = file->blocks.front();
            EXPECT_EQ(block.arena.map, want.map) << context;
            EXPECT_EQ(block.arena.longname, want.longname) << context;
            EXPECT_EQ(block.arena.gametype, want.gametype) << context;
            EXPECT_EQ(block.ignoredKeys, layout.ignored) << context;
            // The wanted line is the number of LFs before the first { plus one: "\n\n{" gives 2 +
            // 1 = 3. A CR adds nothing, so both forms of a text expect the same line.
            EXPECT_EQ(block.line, static_cast<int>(std::count(text.begin(), text.begin() + text.find('{'), '\n')) + 1)
                << context;
        }
    }
}

// A stock-style list of thirteen maps: a heading comment, one or two blank lines between blocks,
// a block commented out and one key the tool does not show.
const char* const kStockStyle = R"(// Harbour pack: every map of the pack in the game's map list.
{
	map		"mp_harbour"
	longname	"Harbour"
	gametype	"dm tdm sd"
}

{
	map		"mp_quarry"
	longname	"Quarry"
	gametype	"dm tdm"
}

{
	map		"mp_saltmarsh"
	longname	"Salt Marsh"
	gametype	"sd"
}


{
	map		"mp_viaduct"
	longname	"Viaduct"
	gametype	"dm tdm sd hq"
}

{
	map		"mp_orchard"
	longname	"Orchard"
	gametype	"ctf"
}

/*
{
	map		"mp_mill"
	longname	"Mill"
	gametype	"dm"
}
*/

{
	map		"mp_lighthouse"
	longname	"Lighthouse"
	gametype	"dm tdm"
}

{
	map		"mp_tannery"
	longname	"Tannery"
	gametype	"sd hq"
}

{
	map		"mp_ferry"
	longname	"Ferry Crossing"
	gametype	"dm"
}


{
	map		"mp_foundry"
	longname	"Foundry"
	gametype	"tdm"
}

{
	map		"mp_chapel"
	longname	"Chapel"
	gametype	"sd"
}

{
	map		"mp_sawmill"
	longname	"Sawmill"
	gametype	"dm tdm sd"
	bots		"6"
}

{
	map		"mp_signalbox"
	longname	"Signal Box"
	gametype	"ctf hq"
}

{
	map		"mp_brickworks"
	longname	"Brickworks"
	gametype	"dm tdm sd hq ctf"
}
)";

// Checks order, line numbers and ignored keys over a longer list. The line numbers come from a
// simple scan of the same text, not from numbers typed in by hand, so the sample can be edited
// without recounting its lines; the list of maps and the fixed indexes near the end still have to
// follow such an edit.
TEST(ArenaFileReader, ReadsEveryBlockOfAStockStyleFileInFileOrder)
{
    const std::vector<std::string> maps = {"mp_harbour",    "mp_quarry",    "mp_saltmarsh", "mp_viaduct", "mp_orchard",
                                           "mp_lighthouse", "mp_tannery",   "mp_ferry",     "mp_foundry", "mp_chapel",
                                           "mp_sawmill",    "mp_signalbox", "mp_brickworks"};
    // The lines a block opens on, found as a mapper would: the lines holding "{" alone, outside the comment.
    std::vector<int> opening;
    std::istringstream lines(kStockStyle);
    int number = 0;
    bool commented = false;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line == "/*" || line == "*/")
            commented = line == "/*";
        else if (line == "{" && !commented)
            opening.push_back(number);
    }
    // If the scan and the list of maps disagree, the test stops here, because opening[i] below is
    // indexed by the position in maps.
    ASSERT_EQ(opening.size(), maps.size());

    for (const std::string& text : {std::string(kStockStyle), crLf(kStockStyle)}) {
        const auto read = ArenaFileReader::read(text);
        const ArenaFile* file = readFile(read, "stock style");
        ASSERT_NE(file, nullptr);
        // Guards the fixed indexes below, which go up to 12.
        ASSERT_EQ(file->blocks.size(), maps.size());
        for (std::size_t i = 0; i < maps.size(); ++i) {
            EXPECT_EQ(file->blocks[i].arena.map, maps[i]);
            EXPECT_EQ(file->blocks[i].line, opening[i]) << maps[i];
        }
        EXPECT_EQ(file->blocks[2].choiceLabel(), "mp_saltmarsh (Salt Marsh)");
        EXPECT_EQ(file->blocks[12].arena.gametype, "dm tdm sd hq ctf");
        // Block 10 is mp_sawmill, the one block of the sample with a bots key; block 9, mp_chapel,
        // shows that the key does not spill over to a neighbour.
        EXPECT_EQ(file->blocks[10].ignoredKeys, std::vector<std::string>{"bots"});
        EXPECT_EQ(file->blocks[9].ignoredKeys, std::vector<std::string>{});
    }
}

// Each text must be refused as a whole with the code ArenaSyntax, the number of a line, the offset
// of a line start and the exact wording. The wording is compared in full, so a change to a message
// in the reader has to be made here too.
TEST(ArenaFileReader, RefusesAFileWithTheLineAndWhatWasExpected)
{
    struct Case {
        const char* what;
        std::string text;
        int line;
        std::string message;
    };
    const std::string noBlock = "line 1: this file holds no block between { and }";
    const Case cases[] = {
        {"an empty file", "", 1, noBlock},
        {"blank lines and comments only", "\n\t\n// nothing yet\n/* later */\n", 1, noBlock},
        {"a whole file commented out", "/*\n{\n\tmap \"mp_harbour\"\n}\n*/\n", 1, noBlock},
        {"the closing brace missing", "{\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\"\n\tgametype \"dm\"\n", 4,
         "line 4: the block opened on line 1 is not closed with }"},
        {"the closing brace missing before the next block", "{\n\tmap \"mp_harbour\"\n\n{\n\tmap \"mp_quarry\"\n}\n", 4,
         "line 4: a new block opens here, but the block opened on line 1 is not closed with }"},
        {"a comment left open inside a block", "{\n\tmap mp_harbour\n\t/* longname\n\tgametype dm\n}\n", 3,
         "line 3: the comment opened here with /* is not closed with */, so the block opened on line 1 is not closed "
         "with }"},
        {"a closing quote missing at the end", "{\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\n}\n", 3,
         "line 3: the quote opened here is not closed"},
        {"a closing quote missing, with quotes further on",
         "{\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\n\tgametype \"dm\"\n}\n", 4,
         "line 4: the key dm\" has no value; write its value after it on the same line, in double quotes (check the "
         "closing quote on line 3: the text in quotes there runs on past the end of its line)"},
        {"a block without map", "\n{\n\tlongname \"Harbour\"\n\tgametype \"dm\"\n}\n", 2,
         "line 2: the block opened on line 2 has no map"},
        {"an empty map", "{\n\tmap \"\"\n}", 1, "line 1: the block opened on line 1 has no map"},
        {"a later block without map", "{\n\tmap \"mp_harbour\"\n}\n\n{\n\tMapName \"mp_quarry\"\n}\n", 5,
         "line 5: the block opened on line 5 has no map"},
        {"a value on the line after its key", "{\n\tmap \"mp_harbour\"\n\tlongname\n\t\"Harbour\"\n}\n", 3,
         "line 3: the key longname has no value; write its value after it on the same line, in double quotes"},
        {"a key right before the closing brace", "{ map \"mp_harbour\" gametype }", 1,
         "line 1: the key gametype has no value; write its value after it on the same line, in double quotes"},
        {"a bare value with a space in it", "{\n\tmap mp_harbour\n\tlongname Harbour Docks\n}\n", 3,
         "line 3: the key Docks has no value; write its value after it on the same line, in double quotes"},
        {"a key too long to name", "{ map mp_harbour " + std::string(100, 'k'), 1,
         "line 1: the key on this line has no value; write its value after it on the same line, in double quotes"},
        {"a map script", "main()\n{\n\tmaps\\mp\\_load::main();\n}\n", 1,
         "line 1: this text is outside any block; keys and values go between { and }"},
        {"text between blocks", "{\n\tmap mp_harbour\n}\nmap mp_quarry\n{\n\tmap mp_saltmarsh\n}", 4,
         "line 4: this text is outside any block; keys and values go between { and }"},
        {"a closing brace too many", "{\n\tmap mp_harbour\n}\n}\n", 4, "line 4: this } has no { before it to close"},
    };
    for (const Case& c : cases) {
        for (const std::string& text : {c.text, crLf(c.text)}) {
            const auto read = ArenaFileReader::read(text);
            const auto* refusal = std::get_if<Diagnostic>(&read);
            ASSERT_NE(refusal, nullptr) << c.what;
            EXPECT_EQ(refusal->code, diagnostic::Code::ArenaSyntax) << c.what;
            EXPECT_EQ(refusal->position.line, c.line) << c.what;
            const std::size_t at = refusal->position.offset;
            EXPECT_TRUE(at <= text.size() && (at == 0 || text[at - 1] == '\n'))
                << c.what << ": the place is the start of its line, not offset " << at;
            // The reader's message comes without its line number; the prefix is put on here so
            // that the table can show the sentence whole.
            EXPECT_EQ("line " + std::to_string(c.line) + ": " + refusal->message, c.message) << c.what;
        }
    }
}

// The label is the map with the long name in brackets, or the map alone if the long name is empty.
// The note is empty without ignored keys, says "was" for one key and "were" for several, and joins
// the last two names with "and".
TEST(ArenaFileReader, LabelsAndNotesABlockInAMappersWords)
{
    struct Case {
        Arena arena;
        int line;
        std::vector<std::string> ignored;
        std::string label;
        std::string note;
    };
    // clang-format off
    const Case cases[] = {
        {{"mp_harbour", "Harbour", "dm"}, 1, {}, "mp_harbour (Harbour)", ""},
        {{"mp_harbour", "", "dm"}, 1, {}, "mp_harbour", ""},
        {{"mp_harbour", "Harbour", ""}, 7, {"bots"}, "mp_harbour (Harbour)",
         "Only map, longname and gametype are read: bots in the block on line 7 was left out."},
        {{"mp_harbour", "Harbour", ""}, 12, {"bots", "Type", "fraglimit"}, "mp_harbour (Harbour)",
         "Only map, longname and gametype are read: bots, Type and fraglimit in the block on line 12 were left out."},
    };
    // clang-format on
    for (const Case& c : cases) {
        ArenaBlock block;
        block.arena = c.arena;
        block.line = c.line;
        block.ignoredKeys = c.ignored;
        EXPECT_EQ(block.choiceLabel(), c.label);
        EXPECT_EQ(block.ignoredKeysNote(), c.note);
    }
}

// Each text is read at two sizes in this run: a reader that goes back over the text, or whose work per block
// grows with the blocks before it, takes 256 times as long on the larger one, a linear reader 16 times and
// somewhat more as the text outgrows the processor's caches.
TEST(ArenaFileReader, ReadsInTimeThatGrowsWithTheTextAlone)
{
    struct Case {
        const char* what;
        std::function<std::string(std::size_t)> make;
        bool reads;
    };
    // Adds whole pieces until the size is reached, so the text may end up to one piece less a byte
    // over it. The 18 bytes of "{ map mp_quarry }\n" fill half a mebibyte with 29128 blocks,
    // 524304 bytes in all.
    const auto repeated = [](std::string_view piece, std::size_t size) {
        std::string text;
        while (text.size() < size)
            text += piece;
        return text;
    };
    const Case cases[] = {
        {"a block of many keys, then many blocks",
         [&](std::size_t size) {
             // The first half is a single block whose keys all differ, so its list of ignored keys
             // grows with each line; searching that list from the start for each new key would
             // show up as quadratic time. The second half is many small blocks, which shows up
             // work that grows with the blocks already read.
             std::string text = "{ map mp_harbour\n";
             for (int key = 0; text.size() < size / 2; ++key)
                 text += "\tkey" + std::to_string(key) + " \"1\"\n";
             return text + "}\n" + repeated("{ map mp_quarry }\n", size / 2);
         },
         true},
        {"comments without end", [&](std::size_t size) { return "{ map mp_harbour " + repeated("/*/ // ", size); },
         false},
        {"a quoted value of many lines", [](std::size_t size) { return "{ map \"" + std::string(size, '\n') + "\" }"; },
         true},
    };
    constexpr std::size_t kSmall = 1u << 20;
    constexpr std::size_t kLarge = 16u << 20;
    for (const Case& c : cases) {
        // Starts far above any real time so that the first run replaces it. Index 0 is for the
        // small text and 1 for the large one, chosen below by size == kLarge.
        double seconds[2] = {1e9, 1e9};
        for (const std::size_t size : {kSmall, kLarge}) {
            const std::string text = c.make(size);
            // The fastest of enough runs to fill 50 ms: a read of microseconds, timed a few times, is
            // mostly the machine's other work.
            double spent = 0;
            // At least three runs, then more until 50 ms are spent: a read of 2 ms is repeated
            // about 25 times, one of 100 ms three times.
            for (int run = 0; run < 3 || spent < 0.05; ++run) {
                const auto start = std::chrono::steady_clock::now();
                // Only the read lies between the two clock calls. The text is made before them,
                // and the result is freed after the time is taken.
                const auto read = ArenaFileReader::read(text);
                const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                seconds[size == kLarge] = std::min(seconds[size == kLarge], taken);
                spent += taken;
                EXPECT_EQ(std::holds_alternative<ArenaFile>(read), c.reads) << c.what;
            }
        }
        std::printf("%s: %.4f s, then %.4f s\n", c.what, seconds[0], seconds[1]);
        // Sixteen times the text: linear is 16 times the time, quadratic 256. The block of many keys
        // takes about 35 times even so, its half a million names no longer in the processor's caches,
        // and more on a busy machine; 128 keeps the margin and still catches a quadratic reading.
        EXPECT_LT(seconds[1], 128 * seconds[0]) << c.what;
    }
}

} // namespace
