/*
 * Loads a golden file whole in the constructor and then answers lookups from memory. The
 * constructor fills two parallel vectors, so names_[i] names lists_[i], and text() builds on
 * lines(), which turns a name into that shared index.
 */
#include "Golden.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace golden {

namespace {

constexpr std::string_view kHeader = "== ";

} // namespace

Golden::Golden(std::string_view file) : file_(file)
{
    const std::string path = std::string(TAVRIK_GOLDEN_DIR) + "/" + file_;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read golden file " + path);
    for (std::string line; std::getline(in, line);) {
        if (line.find('\r') != std::string::npos)
            throw std::runtime_error(path + " holds a CR; golden files keep LF line ends");
        // A line that starts with the header mark opens a new list, so a list can't hold such a
        // line itself. Blank lines count as list lines, and one before the first header throws.
        if (line.starts_with(kHeader)) {
            names_.push_back(line.substr(kHeader.size()));
            lists_.emplace_back();
        } else if (lists_.empty()) {
            throw std::runtime_error(path + " has a line before its first \"== name\" header");
        } else {
            lists_.back().push_back(line);
        }
    }
    if (names_.empty())
        throw std::runtime_error(path + " holds no list");
}

const std::vector<std::string>& Golden::lines(std::string_view name) const
{
    // With a repeated name the first list wins.
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end())
        throw std::out_of_range(file_ + " has no list \"" + std::string(name) + "\"");
    return lists_[static_cast<std::size_t>(found - names_.begin())];
}

std::string Golden::text(std::string_view name) const
{
    const std::vector<std::string>& list = lines(name);
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            joined += "\r\n";
        joined += list[i];
    }
    return joined;
}

} // namespace golden
