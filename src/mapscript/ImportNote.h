// The line the main window shows while an opened map script is the document: what the form shows of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mapscript {

class ImportNote {
public:
    // "mp_chelm.gsc: 9 of the form's fields are in this file; its other 24 statements and 13 functions
    // are kept as they are". `statements` counts those of main() the form has no field for (an `if`
    // with what it holds is one), `functions` the file's functions besides main(); a part that counts
    // none is not named, and with neither the line says the file holds nothing else. `lines` counts its
    // #include and #using_animtree lines, named after the functions.
    static std::string of(std::string_view fileName, std::size_t fields, std::size_t statements, std::size_t functions,
                          std::size_t lines = 0);
};

} // namespace mapscript
