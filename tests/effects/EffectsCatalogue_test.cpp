#include "Golden.h"
#include "effects/EffectsCatalogue.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(catalogue.names().size(), 66u) << "the golden copy itself";
    ASSERT_EQ(files, 351u) << "the golden copy itself";

    const auto names = EffectsCatalogue::CategoryNames();
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), catalogue.names());
    for (const std::string& name : catalogue.names())
        EXPECT_EQ(EffectsCatalogue::sListing(name), catalogue.text(name)) << name;
}

TEST(EffectsCatalogue, OnlyExactCategoryNamesHaveListings)
{
    const std::string_view misses[] = {
        "smoke_effects", "SMOKE_EFFECTS", "Smoke_Effects ", " Smoke_Effects", "Smoke_Effect",
        "",              "Higgens_Effects", "Tread_Dust_Effects",
    };
    for (std::string_view miss : misses) {
        EXPECT_EQ(EffectsCatalogue::sListing(miss), std::nullopt) << '"' << miss << '"';
    }
    EXPECT_TRUE(EffectsCatalogue::sListing("Smoke_Effects").has_value());
}

} // namespace
