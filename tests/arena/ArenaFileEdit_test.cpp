/*
 * Checks that ArenaFileEdit replaces the map, longname and gametype values of one block in a
 * file's text and leaves the other bytes alone. opened() reads the text with ArenaFileReader and
 * gives the edit the record found at a block index; edited() then asks with() for the text holding
 * a new record. with() answers with either the text or a Diagnostic. One edit serves several
 * records in turn, and each result starts from the text as opened, not from the previous result.
 */
#include "arena/ArenaFileEdit.h"
#include "arena/ArenaFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using arena::Arena;
using arena::ArenaFile;
using arena::ArenaFileEdit;
using arena::ArenaFileReader;

// The file opened at `block`, as the window opens it: the arena the game's reader finds there.
ArenaFileEdit opened(const std::string& text, std::size_t block)
{
    const auto read = ArenaFileReader::read(text);
    const auto* file = std::get_if<ArenaFile>(&read);
    // EXPECT records a failed read but carries on, so the next line falls back to an empty Arena
    // instead of following a null pointer. An index past the last block makes at() throw.
    EXPECT_NE(file, nullptr) << text;
    return ArenaFileEdit(text, block, file ? file->blocks.at(block).arena : Arena{});
}

// Returns an empty string after recording a failure when the record is refused. ASSERT can't be
// used here because it needs a function returning void.
std::string edited(const ArenaFileEdit& edit, const Arena& record)
{
    const auto with = edit.with(record);
    EXPECT_TRUE(std::holds_alternative<std::string>(with)) << "unwritable";
    return std::holds_alternative<std::string>(with) ? std::get<std::string>(with) : std::string();
}

// The first value has no blank and the other two do, so one record exercises both bare and quoted
// writing.
const Arena kChanged{"mp_bay", "The Bay", "sd re"};

// Each layout a mapper's file may have, with nothing changed and with all three values changed.
TEST(ArenaFileEdit, ChangesOnlyTheValuesInEveryLayout)
{
    struct Layout {
        const char* what;
        std::string text;
        std::string changed;
    };
    // Where keys are added, the separator comes from the map line: in the layout with bots, the
    // new lines have two tabs after the key, as map does, and not the single tab after bots.
    const Layout layouts[] = {
        {"stock tabs, LF", "{\n\tmap\t\t\"mp_harbour\"\n\tlongname\t\"Harbour\"\n\tgametype\t\"dm tdm\"\n}\n",
         "{\n\tmap\t\t\"mp_bay\"\n\tlongname\t\"The Bay\"\n\tgametype\t\"sd re\"\n}\n"},
        {"the tool's own layout, CR LF, no break at the end",
         "{\r\nmap \"mp_harbour\"\r\nlongname \"Harbour\"\r\ngametype \"dm\"\r\n}",
         "{\r\nmap \"mp_bay\"\r\nlongname \"The Bay\"\r\ngametype \"sd re\"\r\n}"},
        {"bare values: one needing no quotes stays bare, blanks gain quotes",
         "{ map mp_harbour longname Harbour gametype dm }", "{ map mp_bay longname \"The Bay\" gametype \"sd re\" }"},
        {"keys in another order and case, comments inside and around",
         "// maps\r\n{\r\n  GameType \"dm\" // modes\r\n  /* long */ LongName \"Harbour\"\r\n  Map "
         "\"mp_harbour\"\r\n}\r\n",
         "// maps\r\n{\r\n  GameType \"sd re\" // modes\r\n  /* long */ LongName \"The Bay\"\r\n  Map "
         "\"mp_bay\"\r\n}\r\n"},
        {"a key given twice: the last, which the game reads, changes",
         "{\n\tmap \"mp_old\"\n\tmap \"mp_harbour\"\n\tlongname \"Harbour\"\n\tgametype \"dm\"\n}\n",
         "{\n\tmap \"mp_old\"\n\tmap \"mp_bay\"\n\tlongname \"The Bay\"\n\tgametype \"sd re\"\n}\n"},
        {"quoted values against the next key or brace stay quoted",
         "{map \"mp_harbour\"longname \"Harbour\"gametype \"dm\"}",
         "{map \"mp_bay\"longname \"The Bay\"gametype \"sd re\"}"},
        {"no long name nor game types: added before }, in the file's indent, separator and line ends",
         "{\r\n\tmap\t\t\"mp_harbour\"\r\n\tbots\t\"4\"\r\n}\r\n",
         "{\r\n\tmap\t\t\"mp_bay\"\r\n\tbots\t\"4\"\r\n\tlongname\t\t\"The Bay\"\r\n\tgametype\t\t\"sd re\"\r\n}\r\n"},
        {"missing keys in a block of one line go before its }", "{ map mp_harbour }",
         "{ map mp_bay longname \"The Bay\" gametype \"sd re\" }"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        const ArenaFileEdit edit = opened(layout.text, 0);
        const auto read = ArenaFileReader::read(layout.text);
        // An unchanged record must return the text exactly: bare values gain no quotes, and keys
        // the block lacks are not added with empty values.
        EXPECT_EQ(edited(edit, std::get<ArenaFile>(read).blocks[0].arena), layout.text) << "nothing changed";
        const std::string changed = edited(edit, kChanged);
        EXPECT_EQ(changed, layout.changed);
        // Reading the result back catches text that matches the expected string but means
        // something else to the reader. ASSERT stops here on a failed read, as std::get would
        // throw.
        const auto again = ArenaFileReader::read(changed);
        ASSERT_TRUE(std::holds_alternative<ArenaFile>(again));
        EXPECT_EQ(std::get<ArenaFile>(again).blocks[0].arena, kChanged) << "the game reads what was written";
    }
}

TEST(ArenaFileEdit, OtherBlocksStayByteForByte)
{
    // The three parts mix LF and CR LF, so any evening out of line ends would show up in the
    // comparison.
    const std::string head = "// Maps of the pack\n\n{\n\tmap\t\t\"mp_harbour\"\n\tlongname\t\"Harbour\"\n"
                             "\tgametype\t\"dm tdm\"\n}\n\n";
    const std::string second = "{\r\n\tmap\t\t\"mp_quarry\"\r\n\tlongname\t\"Quarry\"\r\n\tgametype\t\"sd\"\r\n}";
    // The block inside the comment isn't counted, which makes mp_ferry block 2, after mp_harbour
    // at 0 and mp_quarry at 1.
    const std::string tail = "\r\n\r\n/* retired:\n{ map mp_old }\n*/\n{\n  map mp_ferry\n  longname Ferry\n"
                             "  gametype hq\n}\n\n";
    const std::string text = head + second + tail;
    const ArenaFileEdit edit = opened(text, 1);
    EXPECT_EQ(edited(edit, {"mp_quarry", "Quarry", "sd"}), text);
    EXPECT_EQ(edited(edit, {"mp_quarry2", "Quarry at Night", "sd"}),
              head + "{\r\n\tmap\t\t\"mp_quarry2\"\r\n\tlongname\t\"Quarry at Night\"\r\n\tgametype\t\"sd\"\r\n}"
                  + tail);
    // The block index is fixed on construction, so another block needs another edit. Ferry gains
    // quotes because its new value has a blank, while mp_ferry and hq stay bare.
    EXPECT_EQ(edited(opened(text, 2), {"mp_ferry", "Old Ferry", "hq"}),
              head + second
                  + "\r\n\r\n/* retired:\n{ map mp_old }\n*/\n{\n  map mp_ferry\n"
                    "  longname \"Old Ferry\"\n  gametype hq\n}\n\n");
}

TEST(ArenaFileEdit, AKeyTheBlockLacksIsAddedOnlyOnceFilled)
{
    const ArenaFileEdit edit = opened("{\n\tmap\t\"mp_harbour\"\n}\n", 0);
    EXPECT_EQ(edited(edit, {"mp_bay", "", ""}), "{\n\tmap\t\"mp_bay\"\n}\n");
    EXPECT_EQ(edited(edit, {"mp_harbour", "", "dm"}), "{\n\tmap\t\"mp_harbour\"\n\tgametype\t\"dm\"\n}\n");
}

TEST(ArenaFileEdit, AQuoteThatNoLayoutCanHoldIsRefusedByItsKey)
{
    const ArenaFileEdit edit = opened("{\n\tmap \"mp_harbour\"\n\tlongname Harbour\n}\n", 0);
    // Gives the refused key and its position, or an empty string if with() returned text, so a
    // record wrongly accepted fails the comparison.
    const auto refused = [&](const Arena& record) {
        const auto with = edit.with(record);
        const auto* unwritable = std::get_if<diagnostic::Diagnostic>(&with);
        if (!unwritable)
            return std::string();
        EXPECT_EQ(unwritable->code, diagnostic::Code::Unwritable);
        return unwritable->found + " at " + std::to_string(unwritable->position.line) + ":"
               + std::to_string(unwritable->position.column);
    };
    EXPECT_EQ(refused({"mp_harbour", "The \"Harbour\"", ""}), "longname at 3:11") << "a blank needs quotes";
    EXPECT_EQ(refused({"mp_harbour", "Harbour", "\"dm\" tdm"}), "gametype at 4:1") << "added in quotes";
    // The map value was quoted in the file but loses its quotes here, since the new value contains
    // quotes and no blank.
    EXPECT_EQ(edited(edit, {"mp_\"h\"", "Harbour", "dm"}),
              "{\n\tmap mp_\"h\"\n\tlongname Harbour\n\tgametype \"dm\"\n}\n")
        << "a quote in a value that needs no quotes is written bare";
}

// A file the game's reader does not read as it was opened is the tool's own layout of one block.
TEST(ArenaFileEdit, TheToolsOwnLayoutWithAQuoteIsWrittenWhole)
{
    const Arena quoted{"mp_\"x\"", "X", "dm"};
    const std::string text = quoted.sCompleteString() + "\n";
    // Built directly, because opened() would pass the record the reader finds instead of the
    // quoted one.
    const ArenaFileEdit edit(text, 0, quoted);
    EXPECT_EQ(edited(edit, quoted), text);
    // A changed record replaces the whole text, so the LF it was opened with gives way to CR LF.
    EXPECT_EQ(edited(edit, kChanged), kChanged.sCompleteString() + "\r\n");
}

} // namespace
