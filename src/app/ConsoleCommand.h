// What the program does from a console, with no window: --check, --help and --version.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

class ConsoleCommand {
public:
    // Whether the arguments ask for a console command rather than the windows.
    static bool asked(const std::vector<std::string>& arguments);

    // Runs the command the first argument names; the exit code: 0 done (no error found), 1 an error
    // found in a script, 2 a file that cannot be read or arguments that make no sense.
    static int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    // Runs the command the program's own arguments name, to its standard output and error. On Windows
    // the arguments are taken from the wide command line, since the narrow ones hold only the code
    // page's characters, and the output goes to a console in wide characters, to a file or pipe in UTF-8.
    static int runInConsole(int argc, char* argv[]);
};

} // namespace app
