/*
 * Creates the window for an id and hands it what it works on; the caller owns the result, and
 * RouteTable deletes it.
 */
#include "app/WindowFactory.h"

#include "app/Dialog.h"
#include "arena/frmArena.h"
#include "effects/frmCod2Efx.h"
#include "effects/frmFx.h"
#include "mapscript/frmMapGsc.h"
#include "mapscript/frmOptions.h"
#include "worldspawn/frmTavrik.h"

namespace app {

using shell::WindowId;

// RouteTable passes itself while still under construction, so the references are only stored here,
// not used.
WindowFactory::WindowFactory(shell::Routes& routes, Records& records) : routes_(routes), records_(records)
{}

shell::Window* WindowFactory::create(WindowId id) const
{
    switch (id) {
    case WindowId::Dialog:
        return new Dialog(routes_);
    case WindowId::MapGsc:
        return new mapscript::frmMapGsc(routes_, records_.mapScript, records_.levelEffects);
    case WindowId::Arena:
        return new arena::frmArena(routes_, records_.arena);
    case WindowId::Cod2Efx:
        return new effects::frmCod2Efx(routes_);
    case WindowId::Tavrik:
        return new worldspawn::frmTavrik(routes_, records_.settings);
    case WindowId::Options:
        return new mapscript::frmOptions(routes_);
    case WindowId::Fx:
        return new effects::frmFx(routes_, records_.levelEffects.take());
    }
    // RouteTable::show uses the result without a null check, so a new WindowId needs its own case
    // above.
    return nullptr;
}

} // namespace app
