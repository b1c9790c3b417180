// Fuzz target for the level's effects script: any text read as one, put back unchanged and edited in
// place, the edited text read back again.
#include "effects/FxDocument.h"
#include "effects/FxScript.h"
#include "gsc/Parser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Invariant.h"

using fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto read = effects::FxScript::read(text);
    auto* document = std::get_if<effects::FxDocument>(&read);
    if (!document)
        return 0;
    check(document->compose(document->opened()) == text, "the effects as read put back are the file as it was");

    // One of each edit: a value changed, a row removed, a row moved up, a row added of each kind.
    effects::LevelEffects edited = document->opened();
    if (!edited.placements.empty()) {
        edited.placements.front().origin = "(1, 2, 3)";
        edited.placements.front().delay = "0.5";
    }
    if (edited.placements.size() > 2) {
        edited.placements.erase(edited.placements.begin() + 1);
        std::swap(edited.placements.front(), edited.placements.back());
    }
    if (!edited.loads.empty())
        edited.loads.erase(edited.loads.begin());
    edited.loads.push_back({"fuzz", "fx/fuzz.efx"});
    edited.placements.push_back({"fuzz", "(4, 5, 6)", "1", "(4, 5, 16)"});
    const std::string saved = document->compose(edited);

    auto again = effects::FxScript::read(saved);
    auto* back = std::get_if<effects::FxDocument>(&again);
    check(back != nullptr, "an edited effects script still reads");
    check(back->opened().loads.size() == edited.loads.size(), "every load edited in is read back");
    check(back->opened().placements.size() == edited.placements.size(), "every placement edited in is read back");
    return 0;
}
