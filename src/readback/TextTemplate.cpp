#include "readback/TextTemplate.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace readback {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

std::size_t commonPrefix(std::string_view a, std::string_view b)
{
    const std::size_t most = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

bool onlyWholeLineBreaks(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

// A byte the fixed text never uses, to mark the fields with; never CR, LF or a digit, which the
// markers themselves need.
char unusedByte(std::string_view fixedText)
{
    bool used[256] = {};
    for (char c : fixedText)
        used[static_cast<unsigned char>(c)] = true;
    for (int b = 1; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (!used[b] && c != '\r' && c != '\n' && (c < '0' || c > '9'))
            return c;
    }
    throw std::invalid_argument("the fixed text uses every byte, leaving none to mark the fields with");
}

// Where the line that `from` is on ends: at its CR or LF, or at the end of the text. Two byte searches,
// which are many times quicker than testing each byte against both.
std::size_t lineEnd(std::string_view text, std::size_t from)
{
    return std::min({text.find('\r', from), text.find('\n', from), text.size()});
}

std::size_t lineOf(std::string_view text, std::size_t at)
{
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

} // namespace

TextTemplate::TextTemplate(std::size_t fieldCount, const Compose& compose)
{
    const std::string fixedText = compose(std::vector<std::string>(fieldCount));
    const char mark = unusedByte(fixedText);
    std::vector<std::string> markers(fieldCount);
    for (std::size_t i = 0; i < fieldCount; ++i)
        markers[i] = mark + std::to_string(i) + mark;
    cutAtMarkers(compose(markers), mark, fieldCount);
    checkPieces(fixedText);
    learnLineStarts();
}

void TextTemplate::cutAtMarkers(std::string_view marked, char mark, std::size_t fieldCount)
{
    std::vector<bool> seen(fieldCount, false);
    pieces_.emplace_back();
    for (std::size_t at = 0; at < marked.size();) {
        if (marked[at] != mark) {
            pieces_.back() += marked[at++];
            continue;
        }
        const std::size_t close = marked.find(mark, at + 1);
        std::size_t field = fieldCount;
        if (close != std::string_view::npos) {
            const auto [end, error] = std::from_chars(marked.data() + at + 1, marked.data() + close, field);
            if (error != std::errc() || end != marked.data() + close)
                field = fieldCount;
        }
        if (field >= fieldCount || seen[field])
            throw std::invalid_argument(
                "a field is not copied unchanged into the text, or stands in it more than once");
        seen[field] = true;
        order_.push_back(field);
        pieces_.emplace_back();
        at = close + 1;
    }
    if (order_.size() != fieldCount)
        throw std::invalid_argument("a field takes no part in the text");
}

void TextTemplate::checkPieces(std::string_view fixedText) const
{
    std::string joined;
    for (const std::string& piece : pieces_) {
        if (!onlyWholeLineBreaks(piece))
            throw std::invalid_argument("the fixed text has a CR or LF outside a CR LF pair");
        joined += piece;
    }
    if (joined != fixedText)
        throw std::invalid_argument("the fixed text changes with the fields' texts");
    for (std::size_t k = 1; k + 1 < pieces_.size(); ++k)
        if (pieces_[k].empty())
            throw std::invalid_argument("the fields at " + std::to_string(order_[k - 1]) + " and "
                                        + std::to_string(order_[k])
                                        + " in the list stand side by side, with no fixed text to tell them apart");
}

void TextTemplate::learnLineStarts()
{
    lineStarts_.emplace_back();
    bool fieldOnLine = false;
    for (std::size_t k = 0; k < pieces_.size(); ++k) {
        std::string_view piece = pieces_[k];
        for (std::size_t cut; (cut = piece.find(kLineBreak)) != std::string_view::npos; piece.remove_prefix(cut + 2)) {
            if (!fieldOnLine)
                lineStarts_.back() += piece.substr(0, cut);
            lineStarts_.emplace_back();
            fieldOnLine = false;
        }
        if (!fieldOnLine)
            lineStarts_.back() += piece;
        fieldOnLine = fieldOnLine || k + 1 < pieces_.size();
    }
}

std::vector<TextTemplate::Span> TextTemplate::spans(const std::vector<std::size_t>& lengths) const
{
    std::vector<Span> spans(order_.size());
    std::size_t at = pieces_.front().size();
    for (std::size_t k = 0; k < order_.size(); ++k) {
        const std::size_t length = lengths.at(order_[k]);
        spans[order_[k]] = {at, at + length};
        at += length + pieces_[k + 1].size();
    }
    return spans;
}

std::variant<std::vector<std::string>, diagnostic::Diagnostic> TextTemplate::read(std::string_view text) const
{
    auto fields = readLines(text);
    // The tool's own files break their lines with CR LF; a field of such a file may hold any line
    // break of its own (one pasted into a single-line box), which only the spanning read can take.
    if (std::holds_alternative<diagnostic::Diagnostic>(fields) && text.find(kLineBreak) != std::string_view::npos)
        if (auto spanning = readSpanning(text); !std::holds_alternative<diagnostic::Diagnostic>(spanning))
            return spanning;
    return fields;
}

std::variant<std::vector<std::string>, diagnostic::Diagnostic> TextTemplate::readLines(std::string_view text) const
{
    // An editor may have turned the line breaks into LF alone: give every lone LF its CR back.
    const auto lone = [text](std::size_t i) { return text[i] == '\n' && (i == 0 || text[i - 1] != '\r'); };
    std::size_t lones = 0;
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        lones += lone(i) ? 1 : 0;
    if (lones == 0)
        return readCrLf(text);
    std::string crlf(text.size() + lones, '\0');
    char* out = crlf.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (lone(i))
            *out++ = '\r';
        *out++ = text[i];
    }
    return readCrLf(crlf);
}

std::variant<std::vector<std::string>, diagnostic::Diagnostic> TextTemplate::readCrLf(std::string_view text) const
{
    const std::string& lead = pieces_.front();
    const std::size_t led = commonPrefix(text, lead);
    if (led < lead.size())
        return mismatchAt(text, led, lead[led]);

    std::vector<std::string> fields(order_.size());
    std::size_t pos = lead.size();
    // The end of the line the field starts on; a field never goes past it.
    std::size_t eol = 0;
    for (std::size_t k = 1; k < pieces_.size(); ++k) {
        if (k == 1 || pos > eol)
            eol = lineEnd(text, pos);
        const std::string& piece = pieces_[k];
        const std::size_t head = piece.find_first_of(kLineBreak);
        // With nothing after it, the last field takes the rest of its line.
        std::size_t end = eol;
        if (head == std::string::npos && !piece.empty()) {
            const std::size_t found = text.substr(pos, eol - pos).find(piece);
            if (found == std::string_view::npos)
                return mismatchOnLineOf(text, pos);
            end = pos + found;
        } else if (head != std::string::npos) {
            // A piece that holds a line break can only stand where it makes the field's line end.
            if (eol - pos < head || text.compare(eol - head, head, piece, 0, head) != 0)
                return mismatchOnLineOf(text, pos);
            end = eol - head;
            const std::size_t matched = commonPrefix(text.substr(end), piece);
            if (matched < piece.size())
                return mismatchAt(text, end + matched, piece[matched]);
        }
        fields[order_[k - 1]] = std::string(text.substr(pos, end - pos));
        pos = end + piece.size();
    }

    const std::string_view rest = text.substr(pos);
    if (rest.empty() || rest == kLineBreak)
        return fields;
    return mismatchOnLineOf(text, rest.starts_with(kLineBreak) ? pos + 2 : pos);
}

std::variant<std::vector<std::string>, diagnostic::Diagnostic> TextTemplate::readSpanning(std::string_view text) const
{
    if (!text.starts_with(pieces_.front()))
        return mismatchOnLine(text, 1);
    // The text as written, without the line break the save adds after it.
    const std::string_view body = text.ends_with(kLineBreak) ? text.substr(0, text.size() - 2) : text;
    std::vector<std::string> fields(order_.size());
    std::size_t pos = pieces_.front().size();
    for (std::size_t k = 1; k < pieces_.size(); ++k) {
        const std::string& piece = pieces_[k];
        const bool last = k + 1 == pieces_.size();
        std::size_t end = last ? body.size() - std::min(body.size(), piece.size()) : body.find(piece, pos);
        if (end == std::string_view::npos || end < pos || body.compare(end, piece.size(), piece) != 0)
            return mismatchOnLineOf(text, std::min(pos, text.size()));
        fields[order_[k - 1]] = std::string(body.substr(pos, end - pos));
        pos = end + piece.size();
    }
    return fields;
}

diagnostic::Diagnostic TextTemplate::mismatchAt(std::string_view text, std::size_t at, char expected) const
{
    // A text that stops inside a line, just where the template ends that line, has that line
    // whole and lacks the next; a text that stops after a line break lacks the line it would start.
    const std::size_t line = lineOf(text, at);
    const bool stopsInsideALine = !text.empty() && text.back() != '\n';
    return mismatchOnLine(text, at == text.size() && expected == '\r' && stopsInsideALine ? line + 1 : line);
}

diagnostic::Diagnostic TextTemplate::mismatchOnLineOf(std::string_view text, std::size_t at) const
{
    return mismatchOnLine(text, lineOf(text, at));
}

diagnostic::Diagnostic TextTemplate::mismatchOnLine(std::string_view text, std::size_t line) const
{
    // At the start of the line, or at the end of a text that lacks it.
    std::size_t start = 0;
    for (std::size_t at = 1; at < line && start < text.size(); ++at)
        start = std::min(text.find('\n', start), text.size() - 1) + 1;
    std::string expected = line <= lineStarts_.size() ? lineStarts_[line - 1] : std::string();
    std::string message = "line " + std::to_string(line) + " does not follow the tool's own layout"
                          + (expected.empty() ? std::string() : ", whose line starts \"" + expected + "\"");
    return {
        diagnostic::Severity::Error,  {static_cast<int>(line), 1, start}, std::move(message), std::move(expected), {},
        diagnostic::Code::OtherLayout};
}

} // namespace readback
