// The console commands' output on Windows: a console shows each character whatever its code page, and a
// file gets the UTF-8 bytes with Windows's line ends.
#include "app/WindowsOutput.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

using app::WindowsOutput;

const char* const kNames = "mp_\xC3\xA9glise.gsc \xD0\xBA\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0";
const wchar_t* const kShown = L"mp_\u00E9glise.gsc \u043A\u0430\u0440\u0442\u0430";

// What the console shows on the line above its cursor.
std::wstring lineAboveCursor(HANDLE console)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info) || info.dwCursorPosition.Y == 0)
        return L"(no line above the cursor)";
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L'\0');
    DWORD read = 0;
    const COORD start{0, static_cast<SHORT>(info.dwCursorPosition.Y - 1)};
    ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()), start, &read);
    line.resize(read);
    return line.substr(0, line.find_last_not_of(L' ') + 1);
}

// Run on a console of its own (tests/windows/CMakeLists.txt gives it one).
TEST(WindowsOutput, AConsoleOfCodePage437ShowsEveryCharacterEvenWhenItsBytesComeApart)
{
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE) << "no console";
    const UINT page = GetConsoleOutputCP();
    ASSERT_TRUE(SetConsoleOutputCP(437));
    {
        WindowsOutput buffer(console);
        std::ostream out(&buffer);
        // One byte at a time: a character's first byte reaches the stream before the rest.
        for (const char* byte = kNames; *byte; ++byte)
            out.put(*byte).flush();
        out << '\n';
        EXPECT_EQ(lineAboveCursor(console), kShown);
        out << "\n2 files, 1 error, 0 warnings" << std::flush;
    }
    EXPECT_EQ(GetConsoleOutputCP(), 437u) << "the prompt's code page stays as it was";
    CONSOLE_SCREEN_BUFFER_INFO info{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(console, &info));
    EXPECT_EQ(info.dwCursorPosition.X, 28) << "a flush writes a line that has not ended";
    SetConsoleOutputCP(page);
    CloseHandle(console);
}

TEST(WindowsOutput, AFileGetsTheUtf8BytesWithWindowsLineEnds)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / L"tavrik-output-\u00E9.txt";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        WindowsOutput buffer(file);
        std::ostream out(&buffer);
        out << kNames << '\n' << std::string(100000, 'x') << "\nend";
    }
    CloseHandle(file);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::filesystem::remove(path);
    EXPECT_EQ(bytes, kNames + std::string("\r\n") + std::string(100000, 'x') + "\r\nend");
}

} // namespace
