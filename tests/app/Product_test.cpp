// The program's names, version and id against the menu entry, the listing and the changelog the packages carry.
#include "app/Product.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

using namespace app::product;

// Reads the whole file with its bytes as they are. ASSERT would need a function returning void, so
// a file that cannot be opened is reported by name and gives "", in which the searches below then
// find nothing.
std::string packagingFile(const std::string& name)
{
    std::ifstream in(std::string(TAVRIK_PACKAGING_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first match of `pattern`'s group in the text, or "" when there is none.
std::string firstMatch(const std::string& text, const std::string& pattern)
{
    // The match points into the text, so the group is copied out before returning. Group 1 has to
    // be the value wanted; match[0] would bring the key before it along.
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern)) ? match[1].str() : std::string();
}

TEST(Product, MenuEntryAndListingAndChangelogAgreeWithTheProgram)
{
    const std::string appId = kAppId;
    const std::string desktop = packagingFile(appId + ".desktop");
    const std::string metainfo = packagingFile(appId + ".metainfo.xml");
    const std::string changelog = packagingFile("changelog");
    // The search takes the leftmost match, so the newest release and the newest changelog entry
    // must stand first in their files. An entry that is missing is found as "" and fails against
    // its expected value. The listing's version pattern ends in an escaped quote because a plain
    // one right after the bracket would end the raw string.
    struct Case {
        const char* what;
        std::string found;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {"menu entry's program",      firstMatch(desktop, R"(\nExec=([^ \n]*))"),                     kProgram},
        {"menu entry's icon",         firstMatch(desktop, R"(\nIcon=([^\n]*))"),                      appId},
        {"menu entry's window class", firstMatch(desktop, R"(\nStartupWMClass=([^\n]*))"),            kProgram},
        {"listing's id",              firstMatch(metainfo, R"(<id>([^<]*)</id>)"),                    appId},
        {"listing's menu entry",      firstMatch(metainfo, R"(<launchable [^>]*>([^<]*)</launchable>)"), appId + ".desktop"},
        {"listing's program",         firstMatch(metainfo, R"(<binary>([^<]*)</binary>)"),            kProgram},
        {"listing's newest release",  firstMatch(metainfo, R"(<release [^>]*version="([^"]*)\")"),    kVersion},
        {"changelog's package",       firstMatch(changelog, R"(^(\S+) \()"),                          kProgram},
        {"changelog's newest entry",  firstMatch(changelog, R"(^\S+ \(([^)]*)\))"),                   kVersion},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

} // namespace
