#include "app/WindowsOutput.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace app {

namespace {

// A file or pipe gets its bytes in pieces of this size; a console gets each line as it ends.
constexpr std::size_t kFilePiece = 64 * 1024;

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// Where the text's last character is cut off (its lead byte and fewer continuation bytes than it
// needs), the length before it; otherwise the whole length.
std::size_t wholeCharacters(const std::string& text)
{
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

bool writeAll(HANDLE handle, const char* bytes, std::size_t size)
{
    while (size > 0) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, INT_MAX));
        if (!WriteFile(handle, bytes, piece, &written, nullptr) || written == 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool writeWide(HANDLE handle, const std::string& utf8, std::size_t size)
{
    if (size == 0)
        return true;
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(size), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(size), wide.data(), length);
    const wchar_t* next = wide.data();
    std::size_t left = wide.size();
    while (left > 0) {
        DWORD written = 0;
        // A console takes a bounded amount in one call.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(left, 8192));
        if (!WriteConsoleW(handle, next, piece, &written, nullptr) || written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

WindowsOutput::WindowsOutput(void* handle) : handle_(handle), console_(isConsole(handle))
{}

WindowsOutput::~WindowsOutput()
{
    writePending();
    // A cut-off character at the very end is written as the console shows a broken one.
    if (!pending_.empty())
        console_ ? writeWide(handle_, pending_, pending_.size()) : writeAll(handle_, pending_.data(), pending_.size());
}

void* WindowsOutput::standardHandle(unsigned long which)
{
    HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN)
        return handle;
    // Opened once for the program's life, as its standard handles are.
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

WindowsOutput::int_type WindowsOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize WindowsOutput::xsputn(const char* text, std::streamsize size)
{
    const std::string_view piece(text, static_cast<std::size_t>(size));
    bool due = false;
    if (console_) {
        pending_.append(piece);
        due = piece.find('\n') != std::string_view::npos;
    } else {
        // A file's lines end as Windows's do.
        for (const char c : piece) {
            if (c == '\n')
                pending_ += '\r';
            pending_ += c;
        }
        due = pending_.size() >= kFilePiece;
    }
    if (due && !writePending())
        return 0;
    return size;
}

int WindowsOutput::sync()
{
    return writePending() ? 0 : -1;
}

bool WindowsOutput::writePending()
{
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) {
        pending_.clear();
        return true;
    }
    const std::size_t whole = console_ ? wholeCharacters(pending_) : pending_.size();
    const bool written = console_ ? writeWide(handle_, pending_, whole) : writeAll(handle_, pending_.data(), whole);
    pending_.erase(0, whole);
    return written;
}

} // namespace app
