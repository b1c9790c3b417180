#include "app/ConsoleCommand.h"

#include "app/Product.h"
#include "gsc/CheckCommand.h"

#include <ostream>

namespace app {

namespace {

void usage(std::ostream& out)
{
    out << "Usage: " << product::kProgram << " [FILE]\n"
        << "       " << product::kProgram << " --check PATH...\n"
        << "\n"
        << "With no option, opens the windows; a FILE (a map script or an arena file) opens as File > Open\n"
        << "opens it once the main window shows.\n"
        << "\n"
        << "  --check PATH...  reads each .gsc file (a folder: every .gsc below it) as the game does, and each\n"
        << "                   .arena file as an arena file, and prints each problem as\n"
        << "                   path:line:column: error: message (or warning:), then a summary; exits 0 with\n"
        << "                   no error, 1 with an error, 2 when a file or folder cannot be read\n"
        << "  --help           prints this help\n"
        << "  --version        prints the program's version\n";
}

} // namespace

bool ConsoleCommand::asked(const std::vector<std::string>& arguments)
{
    return !arguments.empty() && arguments.front().starts_with("--");
}

int ConsoleCommand::run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const std::string& command = arguments.front();
    if (command == "--help") {
        usage(out);
        return 0;
    }
    if (command == "--version") {
        out << product::kProgram << ' ' << product::kVersion << '\n';
        return 0;
    }
    if (command == "--check") {
        const std::vector<std::string> paths(arguments.begin() + 1, arguments.end());
        if (!paths.empty())
            return gsc::CheckCommand::run(paths, out, err);
        err << product::kProgram << ": --check needs at least one file or folder\n";
    } else {
        err << product::kProgram << ": unknown option " << command << "\n";
    }
    usage(err);
    return 2;
}

} // namespace app
