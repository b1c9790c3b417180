#include "RecordFields.h"

namespace examples {

namespace {

using mapscript::mymapgsc;

struct Named {
    const char* name;
    std::string mymapgsc::*field;
};

#define TAVRIK_NAMED(f)                                                                                                \
    Named                                                                                                              \
    {                                                                                                                  \
#f, &mymapgsc::f                                                                                               \
    }
const Named kAllFields[] = {
    TAVRIK_NAMED(game),      TAVRIK_NAMED(sMain),     TAVRIK_NAMED(soldierT),   TAVRIK_NAMED(soldierV),
    TAVRIK_NAMED(weather),   TAVRIK_NAMED(division),  TAVRIK_NAMED(allies),     TAVRIK_NAMED(axis),
    TAVRIK_NAMED(attackers), TAVRIK_NAMED(defenders), TAVRIK_NAMED(attackers1), TAVRIK_NAMED(defender1),
    TAVRIK_NAMED(axis1),     TAVRIK_NAMED(allies1),   TAVRIK_NAMED(Ambient),    TAVRIK_NAMED(germanT),
    TAVRIK_NAMED(germanV),   TAVRIK_NAMED(germanW),   TAVRIK_NAMED(germanD),    TAVRIK_NAMED(layoutimage),
    TAVRIK_NAMED(layout1),   TAVRIK_NAMED(pathfx),    TAVRIK_NAMED(pathfx1),    TAVRIK_NAMED(pathfx2),
    TAVRIK_NAMED(pathgx3),   TAVRIK_NAMED(alias),     TAVRIK_NAMED(alias1),     TAVRIK_NAMED(alias2),
    TAVRIK_NAMED(alias3),    TAVRIK_NAMED(effect),    TAVRIK_NAMED(effect1),    TAVRIK_NAMED(loadfx),
    TAVRIK_NAMED(loadfx1),   TAVRIK_NAMED(maps),      TAVRIK_NAMED(maps1),      TAVRIK_NAMED(waitT),
    TAVRIK_NAMED(waitV),     TAVRIK_NAMED(x),         TAVRIK_NAMED(x1),         TAVRIK_NAMED(y),
    TAVRIK_NAMED(y2),        TAVRIK_NAMED(z),         TAVRIK_NAMED(z3),         TAVRIK_NAMED(sCF),
    TAVRIK_NAMED(mp),        TAVRIK_NAMED(mMP),       TAVRIK_NAMED(a),          TAVRIK_NAMED(b),
    TAVRIK_NAMED(c),         TAVRIK_NAMED(d),         TAVRIK_NAMED(e),          TAVRIK_NAMED(f),
};
#undef TAVRIK_NAMED

} // namespace

std::string differences(const mymapgsc& got, const mymapgsc& want)
{
    std::string names;
    for (const Named& n : kAllFields)
        if (got.*n.field != want.*n.field)
            names += std::string(names.empty() ? "" : ", ") + n.name + " (\"" + got.*n.field + "\", not \""
                     + want.*n.field + "\")";
    return names;
}

} // namespace examples
