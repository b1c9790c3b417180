#include "mapscript/ImportNote.h"

#include "gsc/SameName.h"

#include <algorithm>

namespace mapscript {

namespace {

struct Group {
    std::string label;
    std::size_t count = 0;
};

std::vector<Group> grouped(const std::vector<std::string>& labels)
{
    std::vector<Group> groups;
    for (const std::string& label : labels) {
        auto same = std::find_if(groups.begin(), groups.end(),
                                 [&](const Group& g) { return gsc::sameName(g.label, label); });
        if (same == groups.end())
            groups.push_back({label, 1});
        else
            ++same->count;
    }
    return groups;
}

std::string shown(const Group& group, bool kept)
{
    if (group.count == 1 && !kept)
        return group.label;
    return std::to_string(group.count) + (kept ? " more " : " ") + group.label;
}

} // namespace

std::string ImportNote::of(std::string_view fileName, const std::vector<std::string>& leftOut,
                           const std::vector<std::string>& kept)
{
    if (leftOut.empty())
        return {};
    const bool one = leftOut.size() == 1;
    std::string note = "Imported from " + std::string(fileName) + ": " + std::to_string(leftOut.size())
                       + (one ? " statement has" : " statements have") + " no field here and " + (one ? "is" : "are")
                       + " not kept \u2014 ";
    const std::vector<Group> groups = grouped(leftOut);
    const std::size_t named = groups.size() <= kPartsShown ? groups.size() : kPartsShown - 1;
    std::size_t others = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i >= named) {
            others += groups[i].count;
            continue;
        }
        const bool alsoKept = std::any_of(kept.begin(), kept.end(),
                                          [&](const std::string& k) { return gsc::sameName(k, groups[i].label); });
        note += (i > 0 ? ", " : "") + shown(groups[i], alsoKept);
    }
    // Two groups at least make up the others, so they are never one.
    if (others > 0)
        note += ", " + std::to_string(others) + " others";
    return note;
}

} // namespace mapscript
