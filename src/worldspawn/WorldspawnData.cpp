/*
 * Holds the constant text from which WorldspawnTable builds its rows: one array for the lines
 * common to all maps, one for the optional fields. Values are display text and are not parsed, so
 * spellings such as ".0" and "0.00" are shown as they stand, and an empty value still gets its
 * line: mp_matmata shows "diffusefraction -> " with nothing after it. The last column only
 * switches fixed-label lines on; their values come from kExtraValues, and without an entry there,
 * as for sp_breakout's origin, the label stands alone. Row order is also the order of lookup and
 * of the window's drop-down list.
 */
#include "worldspawn/WorldspawnData.h"

namespace worldspawn {

// clang-format off
constinit const std::array<MapValues, 40> kMapValues{{
    // map                  northyaw color                         Ambient  sundiffusecolor               diffusefraction sundirection        suncolor                      sunlight extra lines
    {"mp_breakout",         "90",    "1 .95 .95",                  "0.05",  "0.80 0.82 0.85",             "0.31",         "-137.8 305 0",     "0.9 0.95 1",                 "1.5",   extra::none},
    {"mp_brecourt",         "90",    "0.470588 0.560784 0.627451", "0.00",  "0.909804 0.952941 1.000000", "0.35",         "-40 44 0",         "1.000000 1.000000 1",        ".8",    extra::spawnflags},
    {"mp_burgundy",         "",      "0.000000 0.501961 1.000000", ".02",   ".85 .9 1",                   ".3",           "-45 210 0",        "1 .95 .85",                  "1.5",   extra::none},
    {"mp_carentan",         "",      ".85 .9 1",                   ".0",    ".85 .9 1",                   ".56",          "-40 -138 0",       "1 .95 .85",                  "1.8",   extra::none},
    {"mp_dawnville",        "90",    "0 0 0",                      ".0",    ".85 .9 1",                   ".6",           "-57 169 0",        "1.2",                        "",      extra::none},
    {"mp_decoy",            "180",   "0 0 0",                      ".0",    "0.15 0.21 .6",               "0.4",          "-60 245 0",        ".5 .52 .55",                 ".47",   extra::none},
    {"mp_downtown",         "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".40",          "-24 -127 0",       "1 .96 .98",                  "1.5",   extra::contrastgain},
    {"mp_farmhouse",        "",      "0.890196 0.733333 0.407843", "0",     ".58 .59 .71",                ".4",           "-19 -70 0",        ".94 .62 .5",                 "1.3",   extra::none},
    {"mp_leningrad",        "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".52",          "-70 35 0",         "1 .96 .98",                  "1.15",  extra::none},
    {"mp_matmata",          "",      "1.00 0.781 0.275",           ".02",   "1.00 0.86 .89",              "",             "-20 315 0",        "1.00 0.88 0.85",             "1.45",  extra::none},
    {"mp_railyard",         "",      "100 100 105",                ".1",    "100 100 100",                ".65",          "-40 225 0",        "100 100 105",                "1.3",   extra::none},
    {"mp_toujane",          "",      "0.813 0.804 0.706",          ".02",   "0.863 0.922 0.922",          ".4",           "-45 135 0",        "0.98 0.882 0.745",           "1.3",   extra::none},
    {"mp_trainstation",     "",      ".85 .9 1",                   ".02",   ".85 .9 1",                   ".3",           "-45 210 0",        "1 .95 .85",                  "1.5",   extra::none},
    {"sp_88ridge",          "",      ".5 .6 1",                    "0.015", ".5 .6 1",                    "0.3",          "-12.79 -8.3504 0", "1.000000 0.902 0.8274",      "1.8",   extra::none},
    {"sp_beltot",           "",      "0.75 0.733333 0.407843",     "0.05",  "0.588235 0.596078 0.713726", ".27",          "-35 110 0",        ".75 .55 .4",                 "1.4",   extra::none},
    {"sp_bergstein",        "",      "",                           ".02",   "100 100 100",                ".6",           "-80 355 0",        "100 100 105",                ".65",   extra::origin},
    {"sp_breakout",         "90",    "1 .95 .95",                  "0.05",  "0.80 0.82 0.85",             "0.31",         "-137.8 305 0",     "0.9 0.95 1",                 "1.5",   extra::origin},
    {"sp_cityhall",         "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".40",          "-31 -242 0",       "1 .96 .98",                  "1.25",  extra::origin},
    {"sp_crossroads",       "",      "",                           ".03",   "100 100 100",                ".9",           "340 68 0",         "100 100 105",                ".625",  extra::origin},
    {"sp_decoytown",        "-220",  "0 0 0",                      ".0",    "0.15 0.21 .6",               "0.4",          "-60 245 0",        ".5 .52 .55",                 ".47",   extra::origin},
    {"sp_decoytrenches",    "",      "0 0 0",                      ".0",    "0.15 0.21 .6",               "0.4",          "-60 245 0",        ".5 .52 .55",                 ".47",   extra::origin},
    {"sp_demolition",       "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".65",          "-70 0 0",          "1 .98 .9",                   "1.15",  extra::origin},
    {"sp_downtown_assault", "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".40",          "-24 -127 0",       "1 .96 .98",                  "1.15",  extra::origin},
    {"sp_downtown_sniper",  "",      "1.000000 0.877953 0.740157", "0.2",   "0.86 0.86 0.95",             ".33",          "-37 -27 0",        "1 1 1",                      "1",     extra::origin},
    {"sp_duhoc_assault",    "-45",   ".9 .9 1",                    ".02",   "0.909804 0.952941 1.000000", "0.4",          "-148 19.4 0",      ".8 .8 1",                    "1.1",   extra::origin},
    {"sp_duhoc_defend",     "-45",   "1 1 1",                      ".01",   "0.9 0.94 1",                 "0.3",          "-35 70 0",         "1 1 1",                      "1.15",  extra::origin},
    {"sp_elalamein",        "80",    ".7 .65 1",                   "0.15",  ".5 .7 1",                    "0.3",          "-25 -8.3504 0",    "1.000000 0.902 0.8274",      "1.7",   extra::origin},
    {"sp_eldaba",           "90",    ".5 .6 1",                    "0.015", ".5 .6 1",                    "0.3",          "-45 315 0",        "1.000000 0.99 0.95",         "1.8",   extra::origin},
    {"sp_hill400_assault",  "",      "",                           "",      "0.247059 0.282353 0.349020", ".5",           "-45 200 0",        "0.545098 0.596078 0.631373", "1",     extra::origin},
    {"sp_hill400_defend",   "",      "",                           "",      "0.247059 0.282353 0.349020", ".5",           "-45 200 0",        "0.545098 0.596078 0.631373", "1",     extra::origin},
    {"sp_libya",            "",      ".5 .6 1",                    "0.015", ".5 .6 1",                    "0.3",          "-12.79 -8.3504 0", "1.000000 0.902 0.8274",      "2",     extra::origin},
    {"sp_matmana",          "",      "",                           "0.02",  "1.00 0.86 0.89",             ".38",          "-20 315 0",        "1.00 0.88 0.85",             ".85",   extra::origin},
    {"sp_moscow",           "90",    "0.9 0.95 0.97",              ".1",    "0.572549 0.600000 0.678431", ".3",           "-36 -60 0",        "1 1 1",                      "1.4",   extra::origin},
    {"sp_newvillers",       "90",    "0.5 0.5 .62 1",              ".1",    ".55 .75 .8",                 ".5",           "-145 205 0",       ".55 .75 .8",                 ".8",    extra::origin},
    {"sp_rhine",            "",      "0.90 0.90 1",                ".1",    "0.78 0.80 1",                "0.25",         "-41 135 0",        "1 1 0.95",                   "1.6",   extra::origin},
    {"sp_silotown_assault", "",      "0.470588 0.560784 0.627451", ".03",   "0.909804 0.952941 1.000000", "0.4",          "-41 212 0",        "1.000000 1.000000 1",        "1",     extra::origin},
    {"sp_tankhunt",         "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".40",          "-42 -43 0",        "1 .96 .98",                  "1.15",  extra::origin},
    {"sp_toujane",          "",      "0.813 0.804 0.706",          "0",     "0.863 0.9 0.922",            "0.2",          "-45 135 0",        "0.98 0.882 0.745",           "1.3",   extra::origin},
    {"sp_toujane_ride",     "",      ".25 .5 .5",                  "0.03",  "0.7 0.60 0.62",              "0.4",          "-9 140 0",         ".9 .7 .33",                  "1.8",   extra::origin},
    {"sp_trainyard",        "",      "1 .96 .98",                  ".0",    ".9 .9 .96",                  ".65",          "-70 172 0",        "1 1 1",                      "1",     extra::origin},
}};

// Each map name must also be in kMapValues, because buildRows uses the row it finds without a
// check; the array size must equal the number of entries, since a left-over element would have an
// empty name that matches no row. An entry without a label shows only if the map's row has the
// matching flag: mp_brecourt has extra::spawnflags, so "8" appears as "spawnflags ->8". A labelled
// entry needs no flag, but a row has room for one lead line, so a second would replace the first.
// Spaces in labels are shown: "script_wait -> 15" but "script_delay ->2".
constinit const std::array<ExtraValue, 11> kExtraValues{{
    // map                 lead label               field                              value
    {"mp_brecourt",        "",                      &SettingsClass::spawnflags,        "8"},
    {"mp_downtown",        "",                      &SettingsClass::contrastgain,      ".4"},
    {"mp_matmata",         "Model ->",              &SettingsClass::model,             "xmodel/dome_04"},
    {"sp_bergstein",       "",                      &SettingsClass::origin,            "0 0 0"},
    {"sp_cityhall",        "model ->",              &SettingsClass::model,             "xmodel/prop_barrel_silver_snow"},
    {"sp_decoytown",       "script_dronelag -> ",   &SettingsClass::script_dronelag,   "1.7"},
    {"sp_demolition",      "script_noteworthy -> ", &SettingsClass::script_noteworthy, "has_explosives"},
    {"sp_duhoc_defend",    "script_wait -> ",       &SettingsClass::script_wait,       "15"},
    {"sp_hill400_assault", "script_delay ->",       &SettingsClass::script_delay,      "2"},
    {"sp_newvillers",      "bouncefraction ->",     &SettingsClass::bouncefraction,    ".4"},
    {"sp_toujane_ride",    "bouncefraction ->",     &SettingsClass::bouncefraction,    ".1"},
}};
// clang-format on

} // namespace worldspawn
