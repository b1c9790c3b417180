// Fuzz target for the arena reader: any bytes as a file, against what a read must keep.
#include "arena/ArenaReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Invariant.h"
#include "LineBreaks.h"
#include "ReadBack.h"

using arena::Arena;
using arena::ArenaReader;
using diagnostic::Diagnostic;
using fuzz::check;

// Where a text stops following the template, as the cases give it.
struct Mismatch {
    std::size_t line;
    std::string expected;
    bool operator==(const Mismatch&) const = default;
};

Mismatch mismatchOf(const diagnostic::Diagnostic& d)
{
    return {static_cast<std::size_t>(d.position.line), d.expected};
}

namespace {

const ArenaReader kReader;
const std::vector<fuzz::LineShape> kShapes = fuzz::shapes(Arena{}.sCompleteString(),
                                                          Arena{"\x01", "\x01", "\x01"}.sCompleteString());

bool sameRead(const std::variant<Arena, Diagnostic>& a, const std::variant<Arena, Diagnostic>& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* m = std::get_if<Diagnostic>(&a))
        return mismatchOf(*m) == mismatchOf(std::get<Diagnostic>(b));
    const Arena& x = std::get<Arena>(a);
    const Arena& y = std::get<Arena>(b);
    return x.map == y.map && x.longname == y.longname && x.gametype == y.gametype;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto read = kReader.read(input);
    const std::string crlf = examples::withCrLf(input);
    const std::vector<std::string_view> lines = fuzz::lines(crlf);

    bool breaksInFields = false;
    if (const auto* record = std::get_if<Arena>(&read)) {
        const std::string text = record->sCompleteString();
        for (const std::string* field : {&record->map, &record->longname, &record->gametype})
            breaksInFields = breaksInFields || field->find_first_of("\r\n") != std::string::npos;
        if (breaksInFields) {
            // Only a file whose own line breaks are CR LF, as the tool writes them, has fields that hold one.
            check(input.find("\r\n") != std::string_view::npos, "a field holds a line break only in a CR LF file");
            check(input == text || input == text + "\r\n", "the record read composes the file as it stands");
        } else {
            check(crlf == text || crlf == text + "\r\n", "the record read composes the file, less its last line break");
            check(lines.size() == 5, "a file read has five lines");
            for (std::size_t i = 0; i < lines.size(); ++i)
                check(kShapes[i].fitsLine(lines[i]), "every line of a file read has its fixed text in place");
        }
    } else {
        const Mismatch mismatch = mismatchOf(std::get<Diagnostic>(read));
        check(mismatch.line >= 1 && mismatch.line <= 6, "the line refused is one of five, or the one after");
        check(mismatch.line <= lines.size() + 1, "the line refused is in the file, or the first one missing");
        for (std::size_t i = 0; i + 1 < mismatch.line; ++i)
            check(kShapes[i].fitsLine(lines[i]), "every line before the one refused has its fixed text in place");
        // A quote can stand inside a field, but no CR can: five lines that keep their fixed texts,
        // with no CR but those of the line breaks, make a file the reader takes.
        bool fits = lines.size() == 5 && fuzz::count(crlf, '\r') == fuzz::lineBreaks(crlf);
        for (std::size_t i = 0; fits && i < lines.size(); ++i)
            fits = kShapes[i].fitsLine(lines[i]);
        check(!fits, "a file of five lines with their fixed texts in place is read");
        const std::string expected = mismatch.line <= kShapes.size() ? kShapes[mismatch.line - 1].start : "";
        check(mismatch.expected == expected, "the text expected is the fixed start of the line refused");
    }

    // Where no field holds a line break, LF alone reads as CR LF does.
    if (!breaksInFields && fuzz::count(input, '\r') == fuzz::lineBreaks(input))
        check(sameRead(kReader.read(examples::lfOnly(input)), read), "the LF-only form of a file reads the same");
    return 0;
}
