// One golden file of tests/data: named lists of lines, each list under its "== name" header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace golden {

class Golden {
public:
    // Reads tests/data/<file>; throws std::runtime_error if the file is missing or holds no list.
    explicit Golden(std::string_view file);

    // The lists' names in file order.
    const std::vector<std::string>& names() const { return names_; }

    // The lines of the named list, in order; throws std::out_of_range if the file has no such list.
    const std::vector<std::string>& lines(std::string_view name) const;

    // The named list's lines joined by CR LF, with none after the last: a one-line list gives its line.
    std::string text(std::string_view name) const;

private:
    std::string file_;
    std::vector<std::string> names_;
    std::vector<std::vector<std::string>> lists_;
};

} // namespace golden
