// Seeded random field texts for round-trip tests: any bytes, line breaks on request, replayable by seed.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace examples {

class RandomText {
public:
    // The seed comes from the environment variable when it is set; it is printed either way so a
    // failing run can be replayed. `fragments` are texts worth mixing in now and then (pieces of
    // the fixed text around the fields, without CR or LF), so that fields sometimes hold them.
    // With `lineBreaks`, one field in ten also holds a CR, an LF, a CR LF or a NUL, as a line pasted
    // into a single-line box brings them.
    RandomText(const char* seedVariable, std::vector<std::string> fragments, bool lineBreaks = false);

    unsigned seed() const { return seed_; }

    // Up to a dozen characters: mostly printable ASCII, some script punctuation (blank included),
    // non-ASCII UTF-8 and stray bytes (invalid UTF-8 included); one field in fifty also holds one
    // of the fragments. No CR or LF unless asked for.
    std::string field();

private:
    unsigned seed_;
    std::mt19937 random_;
    std::vector<std::string> fragments_;
    bool lineBreaks_;
};

} // namespace examples
