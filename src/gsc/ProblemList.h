// The problems the checks of a script's statements find, the earliest in the text kept, the rest counted.
#pragma once

#include "gsc/Diagnostic.h"

#include <cstddef>
#include <vector>

namespace gsc {

class ProblemList {
public:
    // Past this many, a file says more of the same than a mapper reads, and keeping them all would
    // cost many times the file (16 MiB of one faulty statement finds millions).
    static constexpr std::size_t kMostListed = 1000;

    // Kept when it is among the kMostListed earliest by offset found so far; else only counted.
    void add(Diagnostic problem);
    void add(ProblemList&& other);
    // Whether a problem at `offset` would be kept: when not, countUnlisted() counts it without the cost
    // of making its message.
    bool keeps(std::size_t offset) const;
    void countUnlisted();

    // The kept problems in the order of the text, those at one place in the order found; when some were
    // only counted, a last warning at the last kept one says how many more there are.
    std::vector<Diagnostic> take();

private:
    struct Kept {
        Diagnostic problem;
        std::size_t found;
    };

    // A heap with the latest kept problem on top, so that an earlier one takes its place.
    std::vector<Kept> kept_;
    std::size_t found_ = 0;
    std::size_t unlisted_ = 0;
};

} // namespace gsc
