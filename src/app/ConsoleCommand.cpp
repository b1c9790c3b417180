/*
 * Turns the command line into one console action and its exit code. The Windows entry path
 * rebuilds the arguments as UTF-8 and wraps the standard handles in its own streams, while
 * elsewhere argv and the standard streams are used directly; both then meet in the same
 * dispatcher. That dispatcher matches the first argument, hands checking and the language server
 * to their own classes, and ends in the usage text with code 2 when nothing fits.
 */
#include "app/ConsoleCommand.h"

#include "app/CheckCommand.h"
#include "app/Product.h"
#include "lsp/LanguageServer.h"

#include <csignal>
#include <iostream>
#include <optional>
#include <ostream>

#ifdef _WIN32
#include "app/WindowsOutput.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace app {

namespace {

// The caller picks the stream: `out` when help was asked for, `err` when the arguments were wrong,
// so that misuse leaves standard output empty.
void usage(std::ostream& out)
{
    out << "Usage: " << product::kProgram << " [FILE]\n"
        << "       " << product::kProgram << " --check [--game cod|uo|cod2] PATH...\n"
        << "       " << product::kProgram << " --lsp\n"
        << "\n"
        << "With no option, opens the windows; a FILE (a map script or an arena file) opens as File > Open\n"
        << "opens it once the main window shows.\n"
        << "\n"
        << "  --check PATH...  reads each .gsc file (a folder: every .gsc and .arena below it) as the game\n"
        << "                   does, each .arena file as an arena file, and prints each problem as\n"
        << "                   path:line:column: error: message (or warning:), then a summary; exits 0 with\n"
        << "                   no error, 1 with an error, 2 when a file or folder cannot be read\n"
        << "  --game GAME      checks for that game (cod, uo or cod2); without it each script is checked\n"
        << "                   for the game its own lines name, and the summary says which and why\n"
        << "  --lsp            serves the Language Server Protocol on standard input and output, for an editor:\n"
        << "                   the same checks as --check on the scripts it opens, with completion, hover,\n"
        << "                   go to definition and the outline of a script\n"
        << "  --help           prints this help\n"
        << "  --version        prints the program's version\n";
}

#ifdef _WIN32
std::vector<std::string> wideArguments()
{
    int count = 0;
    wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // Starts at 1 to skip the program's name, as argv + 1 does on the other systems.
    for (int i = 1; wide && i < count; ++i) {
        // With a length of -1 the size counts the terminating null: "é" gives 3, two bytes and the
        // null. A failed conversion gives 0, and the string below then gets one byte all the same,
        // so that pop_back has something to remove and the argument becomes empty.
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, utf8.data(), size, nullptr, nullptr);
        utf8.pop_back();
        arguments.push_back(std::move(utf8));
    }
    // CommandLineToArgvW allocates the whole array as one block, which the caller frees with
    // LocalFree.
    LocalFree(wide);
    return arguments;
}
#endif

// The protocol counts bytes: on Windows the standard streams must not turn "\n" into "\r\n". An editor
// that ends before the server must not end it by a signal, but by the end of its input.
int serveLanguage()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Has to come before the first read or write on the standard streams; from here on, C stdio
    // and iostream output must not be mixed.
    std::ios::sync_with_stdio(false);
    return lsp::LanguageServer::serve(std::cin, std::cout);
}

} // namespace

bool ConsoleCommand::asked(const std::vector<std::string>& arguments)
{
    // Only the first argument counts: "a.gsc --check" is not a console command, while a bare "--"
    // is one and ends as an unknown option.
    return !arguments.empty() && arguments.front().starts_with("--");
}

// Needs at least one argument, since the first is read unchecked.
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
    // Editors that start a server on its standard streams often add "--stdio".
    if (command == "--lsp" && (arguments.size() == 1 || (arguments.size() == 2 && arguments[1] == "--stdio")))
        return serveLanguage();
    if (command == "--check") {
        auto first = arguments.begin() + 1;
        gsc::Game game = gsc::Game::Any;
        // Recognised only right after --check; anywhere later it is taken as a path. For "--check
        // --game uo a.gsc", `first` moves from "--game" past "uo", leaving a.gsc as the one path.
        if (first != arguments.end() && *first == "--game") {
            // The bound is tested before first[1] is read, so a trailing --game yields no game and
            // gets the same message as an unknown name.
            const std::optional<gsc::Game> named = first + 1 != arguments.end() ? gsc::gameNamed(first[1])
                                                                                : std::nullopt;
            if (!named) {
                err << product::kProgram << ": --game needs cod, uo or cod2\n";
                usage(err);
                return 2;
            }
            game = *named;
            first += 2;
        }
        const std::vector<std::string> paths(first, arguments.end());
        if (!paths.empty())
            return app::CheckCommand::run(paths, out, err, game);
        err << product::kProgram << ": --check needs at least one file or folder\n";
    } else {
        err << product::kProgram << ": unknown option " << command << "\n";
    }
    // Reached by --check without paths and by unmatched commands, each having printed its own
    // message first.
    usage(err);
    return 2;
}

int ConsoleCommand::runInConsole([[maybe_unused]] int argc, [[maybe_unused]] char* argv[])
{
#ifdef _WIN32
    // The buffers are declared before the streams that point to them, so they outlive them.
    WindowsOutput outBuffer(WindowsOutput::standardHandle(STD_OUTPUT_HANDLE));
    WindowsOutput errBuffer(WindowsOutput::standardHandle(STD_ERROR_HANDLE));
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    // A problem and the summary after it keep their order where both go to one console.
    err.tie(&out);
    const int code = run(wideArguments(), out, err);
    // Destroying a std::ostream does not flush its buffer, so both are flushed here, output before
    // errors.
    out.flush();
    err.flush();
    return code;
#else
    return run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
#endif
}

} // namespace app
