#include "effects/EffectsCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using effects::EffectsCatalogue;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> Names(std::string_view category)
{
    const auto listing = EffectsCatalogue::sListing(category);
    return listing ? Lines(*listing) : std::vector<std::string>{};
}

TEST(EffectsCatalogue, CategoryNamesInCatalogueOrder)
{
    const auto names = EffectsCatalogue::CategoryNames();
    ASSERT_EQ(names.size(), 66u);
    EXPECT_EQ(names[0], "Mm_Effects");
    EXPECT_EQ(names[1], "Mil_Effects");
    EXPECT_EQ(names[2], "American_Effects");
    EXPECT_EQ(names[9], "Misc_Effects");
    EXPECT_EQ(names[64], "Wall_Effects");
    EXPECT_EQ(names[65], "Wine_Effects");

    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (const std::string& name : names) {
        EXPECT_TRUE(name.ends_with("_Effects")) << name;
    }
}

TEST(EffectsCatalogue, EveryCategoryListsDistinctEfxNames)
{
    std::set<std::string> all;
    std::size_t total = 0;
    std::size_t singles = 0;
    std::string longest;
    for (const std::string& category : EffectsCatalogue::CategoryNames()) {
        const std::vector<std::string> names = Names(category);
        ASSERT_FALSE(names.empty()) << category;
        singles += names.size() == 1 ? 1 : 0;
        for (const std::string& name : names) {
            EXPECT_TRUE(name.ends_with(".efx")) << category << ": \"" << name << '"';
            EXPECT_TRUE(all.insert(name).second) << "twice: " << name;
            if (name.size() > longest.size()) {
                longest = name;
            }
        }
        total += names.size();
    }
    EXPECT_EQ(total, 351u);
    EXPECT_EQ(all.size(), 351u);
    EXPECT_EQ(singles, 16u);
    EXPECT_EQ(longest, "distortion_playereffect_4k_heatwave.efx");
    EXPECT_EQ(longest.size(), 39u);
}

TEST(EffectsCatalogue, ListingsJoinNamesWithCrLfOnlyBetween)
{
    struct Case {
        std::string_view category;
        std::string_view listing;
    };
    const Case cases[] = {
        {"Ammo_Effects", "ammo_supply_exp.efx"},
        {"Mm_Effects", "20mm_metalhit.efx\r\n20 mm_wallexplode.efx"},
        {"Crate_Effects", "crateExp_ammo.efx\r\ncrateExp_dust.efx"},
        {"Impact_Effects", "impact_em.efx\r\nimpact_em_night.efx"},
        {"Fire_Effects",
         "fireheavysmoke.efx\r\nfire_airplane_emitter.efx\r\nfire_airplane_trail.efx\r\n"
         "fire_smoke_trail.efx\r\nflame_small_em.efx"},
        {"Battlefield_Effects", "battlefield_smokebank_S.efx"},
        {"Appliance_Effects", "glow_latern.efx\r\nglow_moroccan_chainlamp.efx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectsCatalogue::sListing(c.category), std::string(c.listing)) << c.category;
    }
    EXPECT_EQ(EffectsCatalogue::sListing("Mm_Effects")->size(), 40u);
    EXPECT_EQ(EffectsCatalogue::sListing("Crate_Effects")->size(), 36u);
}

TEST(EffectsCatalogue, MiscIsTheLargestListing)
{
    const std::string misc = EffectsCatalogue::sListing("Misc_Effects").value();
    EXPECT_EQ(misc.size(), 660u);
    const std::vector<std::string> names = Lines(misc);
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "cliff_dust_rocks_duhoc.efx");
    EXPECT_EQ(names.back(), "tincan_bounce.efx");
    for (const std::string& category : EffectsCatalogue::CategoryNames()) {
        EXPECT_LE(Names(category).size(), names.size()) << category;
    }
}

TEST(EffectsCatalogue, NamesKeepTheirListingOrderAndSpelling)
{
    // Pairs that sorting, case folding or respelling would break.
    struct Case {
        std::string_view category;
        std::string_view before;
        std::string_view after;
    };
    const Case cases[] = {
        {"Misc_Effects", "cloud_finger_trail.efx", "bunker_cavein_duhoc.efx"},
        {"Misc_Effects", "dark_smoke_trail.efx", "cruisader_flash.efx"},
        {"Smoke_Effects", "smoke_trail_mortar.efx", "brit_smoke_grenade.efx"},
        {"Smoke_Effects", "smoke_panzerfaust.efx", "smoke_panzerscrheck.efx"},
        {"Boat_Effects", "boat_floorsplash_higgens.efx", "boat_splash1_higgins.efx"},
        {"Flak_Effects", "flak_puff.efx", "flak_veirling_flash.efx"},
        {"Artillery_Effects", "artilleryExp_duhoc_clifftop.efx", "artilleryExp_grass.efx"},
        {"Weapons_Effects", "thompson_view.efx", "mg42hv_far.efx"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> names = Names(c.category);
        const auto before = std::ranges::find(names, c.before);
        ASSERT_NE(before, names.end()) << c.category << ": " << c.before;
        ASSERT_NE(before + 1, names.end()) << c.category << ": " << c.before;
        EXPECT_EQ(*(before + 1), c.after) << c.category;
    }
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
