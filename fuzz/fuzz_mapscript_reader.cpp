// Fuzz target for the map script reader: any bytes as a file, against what a read must keep.
#include "mapscript/MapScriptReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Invariant.h"
#include "LineBreaks.h"
#include "MapScriptExample.h"
#include "ReadBack.h"

using diagnostic::Diagnostic;
using fuzz::check;
using mapscript::MapScriptReader;
using mapscript::mymapgsc;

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

using Field = MapScriptReader::Field;

const std::vector<Field> kEditable(std::begin(mapscript::kEditableFields), std::end(mapscript::kEditableFields));

// The other 20; the reader must hand them back as the template has them.
std::vector<Field> fixedFields()
{
    std::vector<Field> fixed;
    for (const mapscript::NamedField& named : mapscript::kAllFields)
        if (std::find(kEditable.begin(), kEditable.end(), named.field) == kEditable.end())
            fixed.push_back(named.field);
    return fixed;
}
const std::vector<Field> kFixed = fixedFields();

const mymapgsc kTemplate = examples::windowFixedTexts();
const MapScriptReader kReader(kTemplate, kEditable);

std::vector<fuzz::LineShape> templateShapes()
{
    mymapgsc marked = kTemplate;
    for (Field field : kEditable)
        marked.*field = "\x01";
    return fuzz::shapes(kTemplate.sHead(), marked.sHead());
}
const std::vector<fuzz::LineShape> kShapes = templateShapes();

bool sameRead(const std::variant<mymapgsc, Diagnostic>& a, const std::variant<mymapgsc, Diagnostic>& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* m = std::get_if<Diagnostic>(&a))
        return mismatchOf(*m) == mismatchOf(std::get<Diagnostic>(b));
    for (Field field : kEditable)
        if (std::get<mymapgsc>(a).*field != std::get<mymapgsc>(b).*field)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto read = kReader.read(input);
    const std::string crlf = examples::withCrLf(input);
    const std::vector<std::string_view> lines = fuzz::lines(crlf);

    bool breaksInFields = false;
    if (const auto* record = std::get_if<mymapgsc>(&read)) {
        const std::string text = record->sHead();
        for (Field field : kEditable)
            breaksInFields = breaksInFields || (record->*field).find_first_of("\r\n") != std::string::npos;
        for (Field field : kFixed)
            check(record->*field == kTemplate.*field, "the fields the file cannot set are the template's");
        if (breaksInFields) {
            // Only a file whose own line breaks are CR LF, as the tool writes them, has fields that hold one.
            check(input.find("\r\n") != std::string_view::npos, "a field holds a line break only in a CR LF file");
            check(input == text || input == text + "\r\n", "the record read composes the file as it stands");
        } else {
            check(crlf == text || crlf == text + "\r\n", "the record read composes the file, less its last line break");
            check(lines.size() == kShapes.size(), "a file read has the template's 31 lines");
            for (std::size_t i = 0; i < lines.size(); ++i)
                check(kShapes[i].fitsLine(lines[i]), "every line of a file read has its fixed text in place");
        }
    } else {
        const Mismatch mismatch = mismatchOf(std::get<Diagnostic>(read));
        check(mismatch.line >= 1 && mismatch.line <= kShapes.size() + 1, "the line refused is one of 31, or one past");
        check(mismatch.line <= lines.size() + 1, "the line refused is in the file, or the first one missing");
        for (std::size_t i = 0; i + 1 < mismatch.line; ++i)
            check(kShapes[i].fitsLine(lines[i]), "every line before the one refused has its fixed text in place");
        const std::string expected = mismatch.line <= kShapes.size() ? kShapes[mismatch.line - 1].start : "";
        check(mismatch.expected == expected, "the text expected is the fixed start of the line refused");
    }

    // LF alone reads as CR LF does; a stray CR stays what it is in either form, so only compare
    // where every CR begins a line break and no field holds one.
    if (!breaksInFields && fuzz::count(input, '\r') == fuzz::lineBreaks(input))
        check(sameRead(kReader.read(examples::lfOnly(input)), read), "the LF-only form of a file reads the same");
    return 0;
}
