// Fuzz target for the arena file text: any three field texts against the composition's invariants.
#include "arena/Arena.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Invariant.h"

using arena::Arena;
using fuzz::check;
using fuzz::count;
using fuzz::lineBreaks;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fields end at a backslash followed by any other byte; a doubled backslash stands for one.
    // The last field takes the rest, so every byte value can reach every field.
    FuzzedDataProvider input(data, size);
    Arena record;
    record.map = input.ConsumeRandomLengthString();
    record.longname = input.ConsumeRandomLengthString();
    record.gametype = input.ConsumeRemainingBytesAsString();
    const Arena before = record;

    const std::string text = record.sCompleteString();
    check(record.sCompleteString() == text, "sCompleteString gives the same text twice");
    check(record.map == before.map && record.longname == before.longname && record.gametype == before.gametype,
          "sCompleteString changes no field");

    const std::array<const std::string*, 3> fields = {&record.map, &record.longname, &record.gametype};
    std::size_t length = 38;
    std::size_t breaks = 4;
    std::size_t crs = 4;
    std::size_t lfs = 4;
    for (const std::string* field : fields) {
        length += field->size();
        breaks += lineBreaks(*field);
        crs += count(*field, '\r');
        lfs += count(*field, '\n');
    }
    check(text.size() == length, "length is 38 plus the three fields");
    check(text.starts_with("{\r\nmap \"" + record.map + "\"\r\nlongname \""),
          "text opens with the brace and the map line");
    check(text.ends_with("\"\r\n}"), "text ends with the gametype's quote, CR LF and \"}\"");
    check(count(text, '\r') == crs && count(text, '\n') == lfs, "no CR or LF is added, lost or changed");
    // Each field stands between quotes, so it cannot join with its neighbours into a new line break.
    check(lineBreaks(text) == breaks, "four line breaks plus those inside the fields");
    return 0;
}
