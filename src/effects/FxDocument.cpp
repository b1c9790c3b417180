/*
 * Puts an edited set of rows back into the script text as a list of small edits, so that what no
 * edit covers stays byte for byte. Each kind of row first settles which rows keep their statement,
 * then gathers edits for changed rows, and last for rows to be written anew; loads and placements
 * share one list. Both kinds must be settled before either adds rows, as each may need the other's
 * staying statements to find a place. The edits are sorted and applied together, so their offsets
 * all refer to the original text.
 */
#include "effects/FxDocument.h"

#include "effects/FxScript.h"
#include "gsc/SourceEdits.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace effects {

namespace {

using gsc::SourceEdits;
using Span = FxDocument::Span;

struct Ordered {
    SourceEdits::Edit edit;
    // Among edits at one place, the lines added come first, in the order of the rows.
    bool added;
    // Its index in the shared list when it was made, so no two edits tie.
    std::size_t order;
};

std::string_view piece(const std::string& text, FxDocument::Span span)
{
    return std::string_view(text).substr(span.begin, span.end - span.begin);
}

// The rows of one kind, loads or placements, put in the file.
template <typename Row, typename Place> class RowEdits {
public:
    // Only references are kept, so the text, rows, places and edit list must outlive this object.
    // `opened` and `places` run parallel: entry n of each describes the same statement.
    RowEdits(const std::string& text, const std::vector<Row>& opened, const std::vector<Place>& places,
             std::vector<Ordered>& edits)
        : text_(text), opened_(opened), places_(places), edits_(edits)
    {}

    // Which rows keep their statement where it stands: the most rows read from the file that are still
    // in the file's order. The others are added anew where they now stand.
    void place(const std::vector<Row>& rows)
    {
        rows_ = &rows;
        staying_.assign(rows.size(), false);
        std::vector<bool> used(places_.size(), false);
        // The longest run of rows whose statements rise, by patience: tails[k] is the row ending the
        // best run of k + 1 rows found so far, previous[] links each row to the one before it in its run.
        std::vector<std::size_t> tails;
        std::vector<std::size_t> previous(rows.size(), kNewRow);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::size_t s = rows[r].statement;
            // A row with no statement in the file cannot stay, nor can a second row that names the
            // same statement: the first to name it has the claim.
            if (s >= places_.size() || used[s])
                continue;
            used[s] = true;
            // Finds the first run whose last statement is not below s and ends it with this row
            // instead, which leaves more room to extend it. With statements 2, 0, 1 in the rows, 0
            // replaces 2 and 1 then extends 0: the last two rows stay, statement 2 is taken out
            // and its row is written anew before statement 0.
            const auto at = std::lower_bound(
                tails.begin(), tails.end(), s,
                [&rows](std::size_t row, std::size_t statement) { return rows[row].statement < statement; });
            if (at != tails.begin())
                previous[r] = *(at - 1);
            if (at == tails.end())
                tails.push_back(r);
            else
                *at = r;
        }
        // Walks the links back from the end of the longest run; kNewRow ends the chain, and with
        // no run no row stays.
        for (std::size_t r = tails.empty() ? kNewRow : tails.back(); r != kNewRow; r = previous[r])
            staying_[r] = true;
        // From here on, used means held by a staying row, not merely claimed, so the statements of
        // moved rows are taken out along with those of rows that are gone.
        used.assign(places_.size(), false);
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (staying_[r])
                used[rows[r].statement] = true;
        for (std::size_t s = 0; s < places_.size(); ++s) {
            const Span statement = places_[s].statement;
            if (used[s])
                continue;
            // Empty braces stand in for the body; without them the `if` or loop would take the
            // next statement as its own.
            if (places_[s].soleBody)
                add({statement.begin, statement.end, "{}"}, false);
            else
                add(SourceEdits::removal(text_, statement.begin, statement.end), false);
        }
    }

    bool anyStaying() const { return std::find(staying_.begin(), staying_.end(), true) != staying_.end(); }

    // The statement of the first or last row that stays, in the file's order.
    const Place* firstStaying() const { return staying(true); }
    const Place* lastStaying() const { return staying(false); }

    // Needs place() to have run. Rows that do not stay are passed over, as added() writes them out
    // whole from their present values.
    template <typename Change> void changed(Change change)
    {
        for (std::size_t r = 0; r < rows_->size(); ++r) {
            const Row& row = (*rows_)[r];
            if (staying_[r] && !(row == opened_[row.statement]))
                change(row, opened_[row.statement], places_[row.statement]);
        }
    }

    // Each row that has no statement of its own, after the row before it that stays or before the one
    // after it; with none that stays, where `fallback` says.
    template <typename Statement, typename Fallback> void added(Statement statement, Fallback fallback)
    {
        for (std::size_t r = 0; r < rows_->size(); ++r) {
            if (staying_[r])
                continue;
            const std::string line = statement((*rows_)[r]);
            const Place* before = nullptr;
            // Looks past other new rows to the nearest one that stays. Two new rows below the same
            // row thus share one place, and the order kept with the edits puts them in row order.
            for (std::size_t b = r; b-- > 0;)
                if (staying_[b] && !places_[(*rows_)[b].statement].soleBody) {
                    before = &places_[(*rows_)[b].statement];
                    break;
                }
            if (before) {
                add(SourceEdits::lineAfter(text_, before->statement.end,
                                           SourceEdits::indentOf(text_, before->statement.begin), line),
                    true);
                continue;
            }
            const Place* after = nullptr;
            for (std::size_t a = r + 1; a < rows_->size() && !after; ++a)
                if (staying_[a] && !places_[(*rows_)[a].statement].soleBody)
                    after = &places_[(*rows_)[a].statement];
            if (after)
                add(SourceEdits::lineBefore(text_, after->statement.begin,
                                            SourceEdits::indentOf(text_, after->statement.begin), line),
                    true);
            else
                add(fallback(line), true);
        }
    }

    void add(SourceEdits::Edit edit, bool addedLine) { edits_.push_back({std::move(edit), addedLine, edits_.size()}); }

private:
    // Null when no row stays or each one that does is a sole body; the caller then falls back to
    // main()'s block.
    const Place* staying(bool first) const
    {
        const Place* found = nullptr;
        for (std::size_t r = 0; r < rows_->size(); ++r) {
            if (!staying_[r] || places_[(*rows_)[r].statement].soleBody)
                continue;
            const Place* place = &places_[(*rows_)[r].statement];
            if (!found
                || (first ? place->statement.begin < found->statement.begin
                          : place->statement.begin > found->statement.begin))
                found = place;
        }
        return found;
    }

    const std::string& text_;
    const std::vector<Row>& opened_;
    const std::vector<Place>& places_;
    std::vector<Ordered>& edits_;
    // Null until place() sets it; changed(), added() and staying() read through it.
    const std::vector<Row>* rows_ = nullptr;
    std::vector<bool> staying_;
};

} // namespace

FxDocument::FxDocument(std::string text, LevelEffects opened, Places places)
    : text_(std::move(text)), opened_(std::move(opened)), places_(std::move(places))
{}

std::string FxDocument::compose(const LevelEffects& effects) const
{
    std::vector<Ordered> edits;
    RowEdits<EffectLoad, LoadPlace> loads(text_, opened_.loads, places_.loads, edits);
    RowEdits<EffectPlacement, PlacementPlace> placements(text_, opened_.placements, places_.placements, edits);
    loads.place(effects.loads);
    placements.place(effects.placements);

    const auto replace = [&](Span span, const std::string& with, auto& rows) {
        rows.add({span.begin, span.end, with}, false);
    };
    loads.changed([&](const EffectLoad& row, const EffectLoad& was, const LoadPlace& place) {
        if (row.alias != was.alias)
            replace(place.alias, row.alias, loads);
        if (row.path != was.path)
            replace(place.path, row.path, loads);
    });
    placements.changed([&](const EffectPlacement& row, const EffectPlacement& was, const PlacementPlace& place) {
        const std::string EffectPlacement::*values[] = {&EffectPlacement::origin, &EffectPlacement::delay,
                                                        &EffectPlacement::secondPoint};
        const std::optional<Span> PlacementPlace::*spans[] = {&PlacementPlace::origin, &PlacementPlace::delay,
                                                              &PlacementPlace::secondPoint};
        // A value added or taken away changes the call's arguments: the statement is written anew, its
        // call as the file writes it unless a loop became a one-shot or back.
        bool whole = row.plays != was.plays;
        // Holds for a changed value that had no argument to replace or that is now empty. A delay
        // going from 3 to 5 replaces only its own span; clearing it rewrites the call, with
        // `undefined` in its place if a second point follows.
        for (std::size_t i = 0; i < 3; ++i)
            whole = whole || (row.*values[i] != was.*values[i] && (!(place.*spans[i]) || (row.*values[i]).empty()));
        if (whole) {
            std::string call(piece(text_, place.call));
            // The script path is kept: `maps\mp\_fx::loopfx` becomes `maps\mp\_fx::oneshotfx`, and
            // a bare `loopfx` a bare `oneshotfx`.
            if (row.plays != was.plays)
                call = (place.path.empty() ? std::string() : place.path + "::")
                       + (row.plays == Plays::Once ? "oneshotfx" : "loopfx");
            replace(place.statement, call + "(" + FxScript::placementArguments(row) + ");", placements);
            // The new statement already holds all the row's values; further edits inside it would
            // overlap this one.
            return;
        }
        if (row.alias != was.alias)
            replace(place.alias, row.alias, placements);
        for (std::size_t i = 0; i < 3; ++i)
            if (row.*values[i] != was.*values[i])
                replace(*(place.*spans[i]), row.*values[i], placements);
    });

    const auto inMain = [this](const std::string& line) {
        return SourceEdits::lineAfter(text_, places_.mainBody, "\t", line);
    };
    // Loads are added before placements so that, where both go to the same place, the loads come
    // first in the file.
    loads.added([](const EffectLoad& row) { return FxScript::loadStatement(row); },
                [&](const std::string& line) {
                    if (const PlacementPlace* first = placements.firstStaying())
                        return SourceEdits::lineBefore(text_, first->statement.begin,
                                                       SourceEdits::indentOf(text_, first->statement.begin), line);
                    return inMain(line);
                });
    placements.added([](const EffectPlacement& row) { return FxScript::placementStatement(row); },
                     [&](const std::string& line) {
                         if (const LoadPlace* last = loads.lastStaying())
                             return SourceEdits::lineAfter(text_, last->statement.end,
                                                           SourceEdits::indentOf(text_, last->statement.begin), line);
                         return inMain(line);
                     });

    // An added line goes ahead of a removal or replacement that begins at the same byte.
    std::stable_sort(edits.begin(), edits.end(), [](const Ordered& a, const Ordered& b) {
        if (a.edit.begin != b.edit.begin)
            return a.edit.begin < b.edit.begin;
        if (a.added != b.added)
            return a.added;
        return a.order < b.order;
    });
    std::vector<SourceEdits::Edit> made;
    made.reserve(edits.size());
    for (Ordered& e : edits)
        made.push_back(std::move(e.edit));
    return SourceEdits::apply(text_, made);
}

} // namespace effects
