/*
 * Opens small scripts with ScriptImport::read, changes fields of the record it returns, and
 * compares what ScriptDocument::compose writes with the expected text. Each case takes the same
 * path: read gives a record and its places, a document is built from these and the file's text,
 * and compose runs first on the unchanged record and then on a changed copy. The composed text is
 * read once more to see whether the change survives the round trip, and the spans that come with
 * it are checked against the field values.
 */
#include "mapscript/ScriptDocument.h"

#include "MapScriptExample.h"
#include "RecordFields.h"
#include "mapscript/ScriptImport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

namespace {

using mapscript::mymapgsc;
using mapscript::ScriptDocument;
using mapscript::ScriptImport;

// Files of shapes the window tests' fixture does not have: statements sharing a line with braces or
// others, an empty main(), an else block. Each is opened, one change made, and composed again.
TEST(ScriptDocument, PutsChangesInPlaceWhateverTheFilesShape)
{
    struct Case {
        const char* what;
        std::string file;
        // Runs on a copy of the record that was read, so fields it does not touch keep the file's
        // values. In the case with a second effect, alias becomes ["b"] while alias1 is left
        // alone, so the loadfx line names b and the loopfx line still names a.
        std::function<void(mymapgsc&)> change;
        // Compared as one whole string, so a stray blank, tab or CR fails the case just as a wrong
        // value does.
        std::string composed;
        // Whether it opens again into the changed fields (a field typed without its punctuation gets it).
        bool reopensAsChanged = true;
    };
    // clang-format off
    const Case cases[] = {
        {"added after a statement that shares its line with the closing brace",
         "main() { ambientPlay(\"a\"); }",
         [](mymapgsc& r) { r.layout1 = "mp_x"; },
         "main() { ambientPlay(\"a\"); game[\"layoutimage\"] = \"mp_x\"; }"},
        {"added first in an empty main, indented by a tab",
         "main()\r\n{\r\n}\r\n",
         [](mymapgsc& r) { r.Ambient = "ambient_mp_dam"; },
         "main()\r\n{\r\n\tambientPlay (\"ambient_mp_dam\");\r\n}\r\n"},
        {"added first, in the indentation of main's first statement",
         "main()\n{\n    wait 1;\n}\n",
         [](mymapgsc& r) { r.a = "0,"; r.b = "1,"; r.c = "2,"; r.d = "3,"; r.e = "4,"; r.f = "5"; },
         "main()\n{\n    setCullFog(0, 1, 2, 3, 4, 5);\n    wait 1;\n}\n"},
        {"changed inside an else block",
         "main()\n{\n\tif (a)\n\t\twait 1;\n\telse\n\t{\n\t\tambientPlay(\"a\");\n\t}\n}\n",
         [](mymapgsc& r) { r.Ambient = "b"; },
         "main()\n{\n\tif (a)\n\t\twait 1;\n\telse\n\t{\n\t\tambientPlay(\"b\");\n\t}\n}\n"},
        {"emptied while sharing its line: the next statement takes its place",
         "main()\n{\n\tambientPlay(\"a\");  wait 1;\n}\n",
         [](mymapgsc& r) { r.Ambient.clear(); },
         "main()\n{\n\twait 1;\n}\n"},
        {"the second effect goes after the first's looping effect, spaced around its = as the file writes",
         "main()\n{\n\tlevel._effect[ \"a\" ] = loadfx( \"a.efx\" );\n\tloopfx( \"a\", ( 1, 2, 3 ), 4 );\n}",
         [](mymapgsc& r) { r.alias = "[\"b\"]"; r.alias2 = "[\"c\"]"; r.pathfx1 = "(\"c.efx\");"; },
         "main()\n{\n\tlevel._effect[ \"b\" ] = loadfx( \"a.efx\" );\n\tloopfx( \"a\", ( 1, 2, 3 ), 4 );\n"
         "\tlevel._effect[\"c\"] = loadfx(\"c.efx\");\n}"},
        {"added after a comment that a lone CR does not end: the comment runs to the LF",
         "main()\n{\t// was: ambientPlay(\"old\");\rfor now\n}\n",
         [](mymapgsc& r) { r.Ambient = "new"; },
         "main()\n{\t// was: ambientPlay(\"old\");\rfor now\n\tambientPlay (\"new\");\n}\n"},
        {"added after a trailing comment in lines ending CR CR LF, with the file's own line break",
         "main()\r\r\n{\r\r\n\tambientPlay(\"a\"); // wind\r\r\n}\r\r\n",
         [](mymapgsc& r) { r.layout1 = "mp_x"; },
         "main()\r\r\n{\r\r\n\tambientPlay(\"a\"); // wind\r\r\n\tgame[\"layoutimage\"] = \"mp_x\";\r\r\n}\r\r\n"},
        {"emptied in a line ending CR CR LF: the whole line goes",
         "main()\r\r\n{\r\r\n\tambientPlay(\"a\");\r\r\n\twait 1;\r\r\n}\r\r\n",
         [](mymapgsc& r) { r.Ambient.clear(); },
         "main()\r\r\n{\r\r\n\twait 1;\r\r\n}\r\r\n"},
        {"added in a file that writes no blank before a call's (",
         "main()\n{\n\tmaps\\mp\\_load::main();\n\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n}\n",
         [](mymapgsc& r) { r.Ambient = "ambient_mp_harbor"; },
         "main()\n{\n\tambientPlay(\"ambient_mp_harbor\");\n\tmaps\\mp\\_load::main();\n"
         "\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n}\n"},
        {"added in a file that writes a blank before each ( and none around =",
         "main()\n{\n\tmaps\\mp\\_load::main ();\n\tlevel.x=1;\n}\n",
         [](mymapgsc& r) { r.alias = "[\"a\"]"; r.pathfx = "(\"a.efx\");"; },
         "main()\n{\n\tlevel._effect[\"a\"]=loadfx (\"a.efx\");\n\tmaps\\mp\\_load::main ();\n\tlevel.x=1;\n}\n"},
        {"the spacing is learnt from code alone, not from comments and strings",
         "main()\n{\n\t// ambientPlay (\"x\"); setCullFog (1);\n\tprintln(\"a (b) = c\");\n\tmaps\\mp\\_load::main();\n}\n",
         [](mymapgsc& r) { r.Ambient = "y"; },
         "main()\n{\n\tambientPlay(\"y\");\n\t// ambientPlay (\"x\"); setCullFog (1);\n\tprintln(\"a (b) = c\");\n"
         "\tmaps\\mp\\_load::main();\n}\n"},
        {"a field typed without the form's punctuation goes in as typed",
         "main()\n{\n\tloopfx(\"a\", (1, 2, 3), 4);\n}\n",
         [](mymapgsc& r) { r.x = "10"; },
         "main()\n{\n\tloopfx(\"a\", (10, 2, 3), 4);\n}\n",
         false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases share one test body, so this puts the case's description on each failure
        // reported in this round.
        SCOPED_TRACE(c.what);
        auto read = ScriptImport::read(c.file, "mp_x.gsc", examples::windowFixedTexts());
        // A refusal would make the std::get below throw. ASSERT leaves the whole test, so the
        // cases after a refused one do not run.
        ASSERT_TRUE(std::holds_alternative<ScriptImport::Imported>(read));
        auto& imported = std::get<ScriptImport::Imported>(read);
        // Built from the record as read, before any change, so that the record and its places both
        // describe c.file.
        const ScriptDocument document(c.file, imported.record, imported.places);
        // With nothing changed the file must come back byte for byte, odd line ends such as CR CR
        // LF included. The same document composes again below, so this first call must not affect
        // the second.
        EXPECT_EQ(document.compose(imported.record).text, c.file);
        mymapgsc changed = imported.record;
        c.change(changed);
        const mapscript::ComposedScript composed = document.compose(changed);
        EXPECT_EQ(composed.text, c.composed);
        // What was saved opens again into the changed fields.
        auto reread = ScriptImport::read(composed.text, "mp_x.gsc", examples::windowFixedTexts());
        ASSERT_TRUE(std::holds_alternative<ScriptImport::Imported>(reread));
        if (c.reopensAsChanged) {
            // differences gives a text that is empty when the two records agree, so a failure
            // prints which fields differ.
            EXPECT_EQ(examples::differences(std::get<ScriptImport::Imported>(reread).record, changed), "");
        }
        // Check Work blames a field by where it stands: each place holds the field's value.
        for (const auto& span : composed.spans) {
            // The result is dereferenced at once, so each field that compose reports a span for
            // needs a row in the form.
            const mapscript::form::Row& row = *mapscript::form::rowOf(span.field);
            // The member access binds tighter than .*, so this reads the field of changed that the
            // pointer span.field selects.
            std::string value = changed.*span.field;
            const std::string before = row.before;
            const std::string after = row.after;
            // The punctuation comes off only when the value has both ends of it. The size test
            // comes first because before and after could otherwise match the same characters, and
            // the unsigned subtraction would wrap. A value typed without it stays whole.
            if (value.size() >= before.size() + after.size() && value.starts_with(before) && value.ends_with(after))
                value = value.substr(before.size(), value.size() - before.size() - after.size());
            // begin and end are offsets into the composed text, not into c.file, and end is one
            // past the last character.
            const std::string placed = composed.text.substr(span.begin, span.end - span.begin);
            // A span may cover the bare value or the value with its punctuation, so both spellings
            // pass.
            EXPECT_TRUE(placed == value || placed == changed.*span.field) << row.member << ": " << placed;
        }
    }
}

} // namespace
