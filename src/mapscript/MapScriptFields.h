// The map script record's fields as lists taken from the form's table: every field with its name, and
// the fields a mapper edits in the main window, which a saved script is read back into.
#pragma once

#include "mapscript/MapGscForm.h"
#include "mapscript/mymapgsc.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

namespace mapscript {

using Field = std::string mymapgsc::*;

struct NamedField {
    const char* name;
    Field field;
};

// All of them, in declaration order: the form's table names each.
inline constexpr auto kAllFields = [] {
    std::array<NamedField, std::size(form::kRows)> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = {form::kRows[i].member, form::kRows[i].field};
    return all;
}();

// The ones the main window's text boxes and pick lists fill, in declaration order; the others are the
// form's captions, its hidden keys, and the fields it never fills.
inline constexpr auto kEditableFields = [] {
    std::array<Field, form::kEditableCount> editable{};
    std::size_t n = 0;
    for (const form::Row& row : form::kRows)
        if (form::editable(row))
            editable[n++] = row.field;
    return editable;
}();

} // namespace mapscript
