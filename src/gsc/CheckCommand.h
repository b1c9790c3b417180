// The command-line check: reads script files as the game does and prints each problem as compilers do.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace gsc {

class CheckCommand {
public:
    // Checks each path: a regular file whatever its name, or every *.gsc file below a folder (any
    // letter case, sorted). Prints "path:line:column: error: message" (or "warning:") for each problem
    // to `out`, then "N files, E errors, W warnings"; a path that cannot be read goes to `err` as
    // "path: error: cannot read: reason". Warnings are given for files that read without an error.
    // Gives 2 when a path could not be read, else 1 when there was an error, else 0.
    static int run(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err);

    // Larger files are refused unread.
    static constexpr unsigned long long kMaxFileSize = 16ull << 20;
};

} // namespace gsc
