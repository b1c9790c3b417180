/*
 * Turns a byte stream into separate messages and writes them back out in the same framing. The
 * stream's position is the only thing carried from one call of `next()` to the next, so a body
 * whose length is known is either read whole or skipped whole before a message or a malformed one
 * is reported. Header lines come through `headerLine`, and a problem found in one is remembered
 * while the rest of the header is still read, because the length may stand in a later line.
 */
#include "lsp/MessageStream.h"

#include "text/Ascii.h"

#include <algorithm>
#include <charconv>

namespace lsp {

namespace {

constexpr std::string_view kLengthName = "content-length";

// The four-iterator form of `std::equal` compares the lengths too, so a longer name that merely
// begins the same does not match.
bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return text::lower(x) == text::lower(y); });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// A line that the stream's end cuts off gives `End`, and what was read of it does not count as a
// line.
MessageReader::Line MessageReader::headerLine(std::string& line)
{
    line.clear();
    bool tooLong = false;
    for (;;) {
        const int c = in_.get();
        if (c == std::char_traits<char>::eof())
            return Line::End;
        if (c == '\n')
            break;
        // The rest of a long line is still taken from the stream up to its `\n`, else the next
        // call would read its tail as a new header line.
        if (line.size() < kMaxHeaderLine)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    // Lines ending in `\r\n` and in a bare `\n` come out alike.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return tooLong ? Line::TooLong : Line::Text;
}

bool MessageReader::readBody(std::size_t size, std::string& body)
{
    constexpr std::size_t kStep = 1u << 20;
    body.clear();
    while (body.size() < size) {
        // For a size of 2.5 MiB the body grows to 1, 2 and then 2.5 MiB, each step only after the
        // one before has arrived in full.
        const std::size_t at = body.size();
        const std::size_t wanted = std::min(kStep, size - at);
        body.resize(at + wanted);
        in_.read(body.data() + at, static_cast<std::streamsize>(wanted));
        const auto got = static_cast<std::size_t>(in_.gcount());
        if (got < wanted) {
            body.clear();
            return false;
        }
    }
    return true;
}

bool MessageReader::skip(std::size_t size)
{
    // One fixed 64 KiB buffer is reused, so reading past a huge body takes no memory in proportion
    // to its size.
    char buffer[1 << 16];
    while (size > 0) {
        const std::size_t wanted = std::min(size, sizeof buffer);
        in_.read(buffer, static_cast<std::streamsize>(wanted));
        if (static_cast<std::size_t>(in_.gcount()) < wanted)
            return false;
        size -= wanted;
    }
    return true;
}

MessageReader::Read MessageReader::next()
{
    Read read;
    std::string line;
    bool haveLength = false;
    std::size_t length = 0;
    std::string problem;
    // Blank lines before a header are passed over: some clients end a body with a line break.
    bool started = false;
    for (;;) {
        const Line got = headerLine(line);
        if (got == Line::End)
            return read;
        if (got == Line::TooLong) {
            started = true;
            problem = "a header line longer than " + std::to_string(kMaxHeaderLine) + " bytes";
            continue;
        }
        if (line.empty()) {
            if (!started)
                continue;
            break;
        }
        started = true;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            problem = "a header line without \":\"";
            continue;
        }
        if (!sameNameIgnoringCase(trimmed(std::string_view(line).substr(0, colon)), kLengthName))
            continue;
        const std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
        std::size_t parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // `from_chars` stops at the first character that is no digit, so `12x` parses as 12 and
        // only the check of `end` refuses it. A minus sign or a number too large for `size_t`
        // comes back as an error.
        if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
            problem = "a Content-Length that is not a number of bytes";
            continue;
        }
        haveLength = true;
        length = parsed;
    }
    // With no length there is no telling where a body would end, so nothing is skipped and the
    // next call goes on right after the blank line.
    if (!haveLength) {
        read.status = Status::Malformed;
        read.problem = problem.empty() ? "a header without Content-Length" : problem;
        return read;
    }
    // A body too large to take, or after a header line that makes no sense, is read past, so that the
    // next message is found where it begins.
    if (length > kMaxBody || !problem.empty()) {
        // The stream ended inside the skipped body: `read` still has its initial status, `End`.
        if (!skip(length))
            return read;
        read.status = Status::Malformed;
        read.problem = problem.empty() ? "a message of " + std::to_string(length) + " bytes, more than the "
                                             + std::to_string(kMaxBody >> 20) + " MiB taken"
                                       : problem;
        return read;
    }
    if (!readBody(length, read.body))
        return read;
    read.status = Status::Message;
    return read;
}

void writeMessage(std::ostream& out, std::string_view body)
{
    out << "Content-Length: " << body.size() << "\r\n\r\n";
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    out.flush();
}

} // namespace lsp
