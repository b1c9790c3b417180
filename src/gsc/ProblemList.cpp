/*
 * Keeps the kMostListed problems that stand earliest in the script and only counts the rest. The
 * kept ones form a heap with the latest at its front, so one comparison tells whether a new
 * problem gets in. Taking the list sorts it by place and empties it for reuse.
 */
#include "gsc/ProblemList.h"

#include <algorithm>
#include <string>
#include <utility>

namespace gsc {

namespace {

// Problems at one offset keep the order they were found in, which a heap alone would not preserve.
template <typename Kept> bool earlier(const Kept& a, const Kept& b)
{
    return a.problem.position.offset != b.problem.position.offset
               ? a.problem.position.offset < b.problem.position.offset
               : a.found < b.found;
}

} // namespace

void ProblemList::add(Diagnostic problem)
{
    const auto byPlace = earlier<Kept>;
    Kept next{std::move(problem), found_++};
    if (kept_.size() < kMostListed) {
        kept_.push_back(std::move(next));
        std::push_heap(kept_.begin(), kept_.end(), byPlace);
        return;
    }
    // One problem drops out either way, the new one or the latest kept.
    ++unlisted_;
    if (!byPlace(next, kept_.front()))
        return;
    std::pop_heap(kept_.begin(), kept_.end(), byPlace);
    kept_.back() = std::move(next);
    std::push_heap(kept_.begin(), kept_.end(), byPlace);
}

bool ProblemList::keeps(std::size_t offset) const
{
    // An offset equal to the front's gets no: a problem found now would lose the tie.
    return kept_.size() < kMostListed || offset < kept_.front().problem.position.offset;
}

void ProblemList::countUnlisted()
{
    ++found_;
    ++unlisted_;
}

void ProblemList::add(ProblemList&& other)
{
    unlisted_ += other.unlisted_;
    // Each add below gives a new found number, so sorting first keeps the order of problems at one
    // offset.
    std::sort_heap(other.kept_.begin(), other.kept_.end(), earlier<Kept>);
    for (Kept& k : other.kept_)
        add(std::move(k.problem));
    other.kept_.clear();
    other.unlisted_ = 0;
}

std::vector<Diagnostic> ProblemList::take()
{
    std::sort_heap(kept_.begin(), kept_.end(), earlier<Kept>);
    std::vector<Diagnostic> problems;
    // One extra place, for the warning that may close the list.
    problems.reserve(kept_.size() + 1);
    for (Kept& k : kept_)
        problems.push_back(std::move(k.problem));
    if (unlisted_ > 0)
        problems.push_back({Severity::Warning,
                            problems.back().position,
                            "the check lists only the first " + std::to_string(kMostListed)
                                + " problems of the script's statements: " + std::to_string(unlisted_)
                                + " more after this one are not shown",
                            {},
                            {},
                            Code::MoreProblems});
    kept_.clear();
    found_ = 0;
    unlisted_ = 0;
    return problems;
}

} // namespace gsc
