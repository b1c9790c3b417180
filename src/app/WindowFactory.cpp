#include "app/WindowFactory.h"

#include "arena/ArenaReader.h"
#include "arena/frmArena.h"
#include "effects/frmCod2Efx.h"
#include "mapscript/frmMapGsc.h"
#include "mapscript/frmOptions.h"
#include "shell/Dialog.h"
#include "shell/Routes.h"
#include "worldspawn/frmTavrik.h"

#include <utility>
#include <variant>

namespace app {

using shell::WindowId;

WindowFactory::WindowFactory(shell::Routes& routes, Records& records,
                             std::function<shell::Window*(WindowId)> loaded)
    : routes_(routes), records_(records), loaded_(std::move(loaded))
{
}

shell::Window* WindowFactory::create(WindowId id) const
{
    switch (id) {
    case WindowId::Dialog:
        return new shell::Dialog(routes_);
    case WindowId::MapGsc:
        return new mapscript::frmMapGsc(routes_, records_.mapScript, [this](std::string_view text) {
            return openArenaFile(text);
        });
    case WindowId::Arena:
        return new arena::frmArena(routes_, records_.arena);
    case WindowId::Cod2Efx:
        return new effects::frmCod2Efx(routes_);
    case WindowId::Tavrik:
        return new worldspawn::frmTavrik(routes_, records_.settings);
    case WindowId::Options:
        return new mapscript::frmOptions(routes_, [loaded = loaded_] {
            return qobject_cast<mapscript::frmMapGsc*>(loaded(WindowId::MapGsc));
        });
    }
    return nullptr;
}

std::optional<readback::Mismatch> WindowFactory::openArenaFile(std::string_view text) const
{
    const std::variant<arena::Arena, readback::Mismatch> read = arena::ArenaReader().read(text);
    if (const auto* mismatch = std::get_if<readback::Mismatch>(&read))
        return *mismatch;
    // Shown as the menu shows it, created if need be; then filled as a Show Arena would leave it.
    if (auto* window = qobject_cast<arena::frmArena*>(routes_.show(WindowId::Arena)))
        window->showFile(std::get<arena::Arena>(read));
    return std::nullopt;
}

} // namespace app
