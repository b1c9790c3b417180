/*
 * Checks the built-in effects catalogue against a golden text file: the category names and their
 * order, each listing, and the search by part of a file name. The search results are worked out a
 * second time here by a plain scan of the golden lines, so the two ways have to agree on matches
 * and order.
 */
#include "Golden.h"
#include "effects/EffectsCatalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using effects::EffectsCatalogue;

// Every category name in catalogue order and every listing, character for character.
TEST(EffectsCatalogue, NamesAndListingsAreTheGoldenCopy)
{
    const golden::Golden catalogue("effects_catalogue.txt");
    std::size_t files = 0;
    for (const std::string& name : catalogue.names())
        files += catalogue.lines(name).size();
    // Checked first, because an empty or cut golden copy would leave the loops below with little
    // or nothing to compare.
    ASSERT_EQ(catalogue.names().size(), 66u) << "the golden copy itself";
    ASSERT_EQ(files, 351u) << "the golden copy itself";

    const auto names = EffectsCatalogue::CategoryNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), catalogue.names());
    for (const std::string& name : catalogue.names())
        EXPECT_EQ(EffectsCatalogue::sListing(name), catalogue.text(name)) << name;
}

TEST(EffectsCatalogue, OnlyExactCategoryNamesHaveListings)
{
    // Near misses in case, outer blanks and length, the empty name, and two names the catalogue
    // lacks.
    const std::string_view misses[] = {
        "smoke_effects",   "SMOKE_EFFECTS",      "Smoke_Effects ", " Smoke_Effects", "Smoke_Effect", "",
        "Higgens_Effects", "Tread_Dust_Effects",
    };
    for (std::string_view miss : misses) {
        EXPECT_EQ(EffectsCatalogue::sListing(miss), std::nullopt) << '"' << miss << '"';
    }
    EXPECT_TRUE(EffectsCatalogue::sListing("Smoke_Effects").has_value());
}

} // namespace

namespace {

std::string lower(std::string text)
{
    // tolower() is undefined for negative values, which a plain char above 127 may be, hence the
    // cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Finding by part of a file name, against every line of the golden copy in catalogue order.
TEST(EffectsCatalogue, FindGivesEveryListedNameHoldingThePartInCatalogueOrder)
{
    const golden::Golden catalogue("effects_catalogue.txt");
    // The empty part is tested apart: this scan would find it in all 351 lines, while Find gives
    // nothing for it.
    for (const std::string part : {"smoke_GRENADE", "20 mm", "EXP_", ".efx", "fire", "tinybon", "x"}) {
        SCOPED_TRACE(part);
        std::vector<effects::EffectMatch> expected;
        for (const std::string& name : catalogue.names()) {
            const std::vector<std::string>& files = catalogue.lines(name);
            for (std::size_t line = 0; line < files.size(); ++line) {
                if (lower(files[line]).find(lower(part)) != std::string::npos)
                    expected.push_back({name, line});
            }
        }
        EXPECT_EQ(EffectsCatalogue::Find(part), expected);
    }
    // Line numbers count from 0 within their category, so 1 is the second line.
    EXPECT_EQ(EffectsCatalogue::Find("20 mm"), (std::vector<effects::EffectMatch>{{"Mm_Effects", 1}}));
    EXPECT_EQ(EffectsCatalogue::Find(".efx").size(), 351u);
    EXPECT_TRUE(EffectsCatalogue::Find("tinybon").empty()) << "not a listed file";
    EXPECT_TRUE(EffectsCatalogue::Find("").empty());
}

} // namespace
