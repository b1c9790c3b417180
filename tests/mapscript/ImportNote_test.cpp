#include "mapscript/ImportNote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mapscript::ImportNote;

TEST(ImportNote, CountsAlikeLabelsInTheOrderFirstSeenAndNamesAtMostThreeThings)
{
    struct Case {
        const char* what;
        std::vector<std::string> leftOut;
        std::vector<std::string> kept;
        std::string note;
    };
    const std::string head = "Imported from mp_x.gsc: ";
    // clang-format off
    const Case cases[] = {
        {"nothing left out", {}, {"loadfx"}, ""},
        {"one statement", {"setExpFog"}, {}, head + "1 statement has no field here and is not kept \u2014 setExpFog"},
        {"one more of a kind kept", {"loadfx"}, {"loadfx"},
         head + "1 statement has no field here and is not kept \u2014 1 more loadfx"},
        {"three groups, counted in any letter case",
         {"setExpFog", "loadfx", "setcvar", "LoadFX", "setExpFog", "loadfx"}, {"loadFx", "setCullFog"},
         head + "6 statements have no field here and are not kept \u2014 2 setExpFog, 3 more loadfx, setcvar"},
        {"four groups: two, then the others",
         {"setExpFog", "loadfx", "loadfx", "loadfx", "if", "setcvar", "setcvar", "function rotate()"}, {"loadfx"},
         head + "8 statements have no field here and are not kept \u2014 setExpFog, 3 more loadfx, 4 others"},
        {"four groups of one", {"a", "b", "c", "d"}, {},
         head + "4 statements have no field here and are not kept \u2014 a, b, 2 others"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ImportNote::of("mp_x.gsc", c.leftOut, c.kept), c.note) << c.what;
}

} // namespace
