// Standard output or error on Windows: wide characters to a console, so that its code page does not
// matter; the UTF-8 bytes as they are to a file or a pipe.
#pragma once

#include <streambuf>
#include <string>

namespace app {

class WindowsOutput : public std::streambuf {
public:
    // handle: a console, file or pipe handle, which stays the caller's.
    explicit WindowsOutput(void* handle);
    ~WindowsOutput() override;
    WindowsOutput(const WindowsOutput&) = delete;
    WindowsOutput& operator=(const WindowsOutput&) = delete;

    // The handle of STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; where the program has none of its own (a
    // window program started at a prompt), the console it is attached to.
    static void* standardHandle(unsigned long which);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int sync() override;

private:
    // Writes what is pending; a character whose bytes are not all here yet waits for the rest.
    bool writePending();

    void* const handle_;
    const bool console_;
    std::string pending_;
};

} // namespace app
