// The Windows program's console companion, tavrik-gaming-tools.com beside tavrik-gaming-tools.exe.
// A command prompt neither waits for a window program nor takes its exit code, and runs a ".com"
// before the ".exe" of the same name when the command is typed without extension: this console
// program runs the console commands itself and, for anything else, starts the window program beside
// it with the same arguments and returns.
#include "app/ConsoleCommand.h"
#include "app/Product.h"
#include "app/WindowsOutput.h"

#include <windows.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The command line after the program's own name, as typed: the window program parses it itself.
// The name ends at its closing quote, or at the first space or tab when it is not quoted.
std::wstring argumentsAfterName(std::wstring_view commandLine)
{
    const std::size_t end = commandLine.starts_with(L'"') ? commandLine.find(L'"', 1)
                                                          : commandLine.find_first_of(L" \t");
    if (end == std::wstring_view::npos)
        return {};
    return std::wstring(commandLine.substr(commandLine.starts_with(L'"') ? end + 1 : end));
}

std::filesystem::path windowProgram()
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (size < self.size()) {
            self.resize(size);
            break;
        }
        self.resize(self.size() * 2);
    }
    return std::filesystem::path(self).replace_extension(L".exe");
}

int startWindowProgram()
{
    const std::filesystem::path program = windowProgram();
    std::wstring commandLine = L"\"" + program.native() + L"\"" + argumentsAfterName(GetCommandLineW());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Detached, the window program has no console: the toolkit's own messages would go into the
    // prompt's after it has come back.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &startup, &started)) {
        const DWORD error = GetLastError();
        const std::u8string name = program.u8string();
        app::WindowsOutput errBuffer(app::WindowsOutput::standardHandle(STD_ERROR_HANDLE));
        std::ostream err(&errBuffer);
        err << app::product::kProgram << ": cannot start " << std::string(name.begin(), name.end())
            << " (Windows error " << error << "): keep " << app::product::kProgram
            << ".exe beside this program, as the zip holds them\n";
        return 2;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (app::ConsoleCommand::asked(std::vector<std::string>(argv + 1, argv + argc)))
        return app::ConsoleCommand::runInConsole(argc, argv);
    return startWindowProgram();
}
