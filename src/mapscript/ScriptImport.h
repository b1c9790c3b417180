// Reads any map's main script into the main window's record, with where each field stands in the file.
#pragma once

#include "diagnostic/Diagnostic.h"
#include "mapscript/MapGscForm.h"
#include "mapscript/ScriptPlaces.h"
#include "mapscript/mymapgsc.h"

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gsc {
struct Expression;
struct Statement;
} // namespace gsc

namespace mapscript {

class ScriptImport {
public:
    struct Imported {
        mymapgsc record;
        // One short label for each thing the form has no field for, in the order of the file: `setExpFog`,
        // `loadfx`, `#include`, `function rotate()`, `if`, `the 4th argument of loopfx on line 9`.
        std::vector<std::string> leftOut;
        // The line the window shows while the file is open: how many of the form's fields the file
        // has, and that the rest stays as it is.
        std::string note;
        // Where the form's statements and fields stand in the file, for editing it in place.
        ScriptPlaces places;
    };

    // `fixed` holds the form's fixed texts (labels, hidden keys); `fileName` is for the note. A text
    // the script reader refuses is refused with its first error, and one without a main() function
    // (any letter case) with a NoMain diagnostic. Otherwise the record is `fixed` with its editable fields taken
    // from the statements of main(), in the order written, those in an `if`, its `else`, a block, a
    // loop or a switch included, and empty where the file has no statement for them. Values are kept
    // as written
    // (`-1200`, `.32`, `"fx\\fire.efx"`) and the form's punctuation is added around them, as the
    // form's table has it, so that the form writes the same statements:
    //  - sMain: main's head as written;
    //  - the first two `level._effect[index] = loadfx(path);` fill alias `[index]` and pathfx
    //    `(path);`, then alias2 and pathfx1; a loadfx with a script path or other than one argument is
    //    not taken;
    //  - the first two `loopfx(name, (x, y, z), wait);` (any script path) fill alias1 `name,`, x `x,`,
    //    y `y,`, z `z` and waitT `,wait`, then alias3, x1, y2, z3 and waitV; one with fewer arguments
    //    or without the vector is not taken, and of one with more the rest is named on its own;
    //  - the first `setCullFog` of six values fills a to e `value,` and f `value`;
    //  - the first `ambientPlay("sound")` fills Ambient with the sound as written between its quotes;
    //  - `game["key"] = "value";` with both strings: the allies key fills allies; a key ending in
    //    `_soldiertype` or `_soldiervariation` fills soldierT and division or soldierV and weather, or,
    //    when it begins `german_`, germanT and germanD or germanV and germanW; an empty key fills the
    //    first of those four pairs still unfilled, as the form writes one for each empty pick list;
    //    the layoutimage key fills layout1. Keys and values stay as written between their quotes, and
    //    keys compare exactly, `fixed.game` before each;
    //  - the form's fixed lines (`game["axis"] = "german";` and the attackers and defenders lines,
    //    `maps\mp\_load::main();`) are the form's when they are as the form writes them,
    //    blanks and letter case of names aside; with other values they are left out.
    // Function names compare without regard to letter case, `level._effect` too. Everything else is
    // left out of the form, and stays in the file as written: each other statement of main(), those
    // inside its blocks with them, a statement of a kind the form has already filled, each other
    // function and each #include and #using_animtree line. An empty statement `;` changes nothing
    // and is passed over.
    // Once `stop` is set, the reading ends with a refusal that says so.
    static std::variant<Imported, diagnostic::Diagnostic> read(std::string_view text, std::string_view fileName,
                                                               const mymapgsc& fixed,
                                                               const std::atomic<bool>* stop = nullptr);

private:
    using Field = std::string mymapgsc::*;

    struct LeftOut {
        std::size_t offset;
        std::string label;
    };

    ScriptImport(std::string_view source, const mymapgsc& fixed);

    void takeAll(const gsc::Statement& body);
    // Whether the statement is one of the form's; one at the top level that is not counts as left out.
    // `soleBody` when it is the whole body of an `if`, `else` or loop, written without braces.
    bool take(const gsc::Statement& statement, bool topLevel, bool soleBody);
    bool takeEffect(const gsc::Statement& statement);
    bool takeLoop(const gsc::Statement& statement);
    bool takeFog(const gsc::Statement& statement);
    bool takeAmbient(const gsc::Statement& statement);
    bool takeSetting(const gsc::Statement& statement);
    bool takeLoadLine(const gsc::Statement& statement);

    std::string_view written(const gsc::Expression& expression) const;
    bool filled(Field field) const;
    // The field takes the value as written, with the form's punctuation around it.
    void fill(Field field, const gsc::Expression& value);
    // The field takes a string's text between its quotes, without its first `skipped` bytes.
    void fillBetweenQuotes(Field field, const gsc::Expression& string, std::size_t skipped);
    void placeStatement(form::Statement statement, const gsc::Statement& s);
    void leaveOut(std::size_t offset, std::string label);

    std::string_view source_;
    const mymapgsc& fixed_;
    mymapgsc record_;
    // The fields a statement has set, and the fixed fields whose line the file has, so a repeat is left out.
    std::vector<Field> filled_;
    std::vector<LeftOut> leftOut_;
    std::size_t otherStatements_ = 0;
    ScriptPlaces places_;
};

} // namespace mapscript
