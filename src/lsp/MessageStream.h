// The protocol's framing on a byte stream: a header of "Name: value" lines, a blank line, then a body of Content-Length
// bytes.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace lsp {

class MessageReader {
public:
    explicit MessageReader(std::istream& in) : in_(in) {}

    enum class Status {
        Message,   // body holds a whole message
        Malformed, // a header that makes no sense, or a body too large to take: passed over
        End,       // the stream ended (a message cut short at its end is dropped)
    };
    struct Read {
        Status status = Status::End;
        std::string body;
        // For a malformed header, what was wrong with it.
        std::string problem;
    };
    // The next message; never waits for more than the header and body promise.
    Read next();

    // Far past a 16 MiB script escaped as JSON; a longer body is read past, not held.
    static constexpr std::size_t kMaxBody = 256u << 20;
    // No header line of the protocol comes near this; a longer one is passed over to its end.
    static constexpr std::size_t kMaxHeaderLine = 4096;

private:
    enum class Line { Text, TooLong, End };
    Line headerLine(std::string& line);
    // Reads `size` bytes into body, growing it as the bytes come, so that a header that promises more
    // than is sent costs no more room than was sent.
    bool readBody(std::size_t size, std::string& body);
    bool skip(std::size_t size);

    std::istream& in_;
};

// Writes one message with its header and flushes it, so that the client sees it at once.
void writeMessage(std::ostream& out, std::string_view body);

} // namespace lsp
