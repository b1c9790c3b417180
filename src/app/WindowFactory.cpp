#include "app/WindowFactory.h"

#include "arena/frmArena.h"
#include "effects/frmCod2Efx.h"
#include "mapscript/frmMapGsc.h"
#include "mapscript/frmOptions.h"
#include "shell/Dialog.h"
#include "worldspawn/frmTavrik.h"

#include <utility>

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
        return new mapscript::frmMapGsc(routes_, records_.mapScript);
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

} // namespace app
