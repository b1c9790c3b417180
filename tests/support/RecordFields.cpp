/*
 * Compares two records field by field through the kAllFields table, so a field missing from that
 * table would differ unnoticed.
 */
#include "RecordFields.h"

#include "mapscript/MapScriptFields.h"

namespace examples {

using mapscript::mymapgsc;

std::string differences(const mymapgsc& got, const mymapgsc& want)
{
    std::string names;
    for (const mapscript::NamedField& n : mapscript::kAllFields)
        if (got.*n.field != want.*n.field)
            names += std::string(names.empty() ? "" : ", ") + n.name + " (\"" + got.*n.field + "\", not \""
                     + want.*n.field + "\")";
    return names;
}

} // namespace examples
