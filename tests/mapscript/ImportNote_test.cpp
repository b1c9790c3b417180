/*
 * Compares whole sentences from ImportNote::of against a table of counts, so any change to
 * wording, plurals or punctuation fails here.
 */
#include "mapscript/ImportNote.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

using mapscript::ImportNote;

// Zero counts drop out of the note, and the last two parts left are joined by "and". The second
// verb follows the sum of the rest: 1 statement alone "is kept as it is", while 1 statement and 1
// function "are kept as they are".
TEST(ImportNote, SaysHowManyFieldsTheFileHasAndThatTheRestIsKept)
{
    // The four counts stand in the order they are passed to of().
    struct Case {
        std::size_t fields;
        std::size_t statements;
        std::size_t functions;
        std::size_t lines;
        std::string note;
    };
    // clang-format off
    const Case cases[] = {
        {9,  24, 13, 0, "mp_x.gsc: 9 of the form's fields are in this file; its other 24 statements and 13 functions are kept as they are"},
        {1,   1,  1, 0, "mp_x.gsc: 1 of the form's fields is in this file; its other 1 statement and 1 function are kept as they are"},
        {32,  0,  0, 0, "mp_x.gsc: 32 of the form's fields are in this file; it holds nothing else"},
        {3,   1,  0, 0, "mp_x.gsc: 3 of the form's fields are in this file; its other 1 statement is kept as it is"},
        {3,   0,  2, 0, "mp_x.gsc: 3 of the form's fields are in this file; its other 2 functions are kept as they are"},
        {3,   0,  0, 1, "mp_x.gsc: 3 of the form's fields are in this file; its other 1 #include line is kept as it is"},
        {3,   2,  1, 2, "mp_x.gsc: 3 of the form's fields are in this file; its other 2 statements, 1 function and 2 #include lines are kept as they are"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ImportNote::of("mp_x.gsc", c.fields, c.statements, c.functions, c.lines), c.note);
}

} // namespace
