# Writes a C++ table from one of the facts lists in data/ (tab-separated, `#` lines are comments), run
# by the build with the host's cmake, so that a cross-build makes its tables the same way:
#   cmake -DKIND=stock-scripts|builtins|cod2-effect-paths -DIN=list.tsv -DOUT=table.cpp -P FactTable.cmake
# stock-scripts: game, path as a call names it, functions as name/parameters.
# builtins: game, name, forms (function, method or both), least and most arguments, files.
# cod2-effect-paths: category, effect, path, loads (CoD2's alone, so no game).

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${IN}" lines)
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" cells "${line}")
  list(GET cells 0 game)
  if(game STREQUAL "game" OR game STREQUAL "category")
    continue()
  endif()
  if(KIND STREQUAL "cod2-effect-paths")
    list(LENGTH cells n)
    if(NOT n EQUAL 4)
      message(FATAL_ERROR "${IN}: a row without its four cells: ${line}")
    endif()
    list(GET cells 0 category)
    list(GET cells 1 effect)
    list(GET cells 2 path)
    list(GET cells 3 loads)
    if(NOT loads MATCHES "^[0-9]+$" OR path MATCHES "[\"\\\\]" OR effect MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${IN}: a row the table cannot hold: ${line}")
    endif()
    string(LENGTH "${category}" width)
    math(EXPR pad "26 - ${width}")
    string(REPEAT " " ${pad} categoryPad)
    string(LENGTH "${effect}" width)
    math(EXPR pad "42 - ${width}")
    string(REPEAT " " ${pad} effectPad)
    string(LENGTH "${path}" width)
    math(EXPR pad "62 - ${width}")
    string(REPEAT " " ${pad} pathPad)
    string(APPEND rows "    {\"${category}\",${categoryPad} \"${effect}\",${effectPad} \"${path}\",${pathPad} ${loads}},\n")
    math(EXPR count "${count} + 1")
    continue()
  endif()
  if(NOT game MATCHES "^(CoD|UO|CoD2)$")
    message(FATAL_ERROR "${IN}: a row of no known game: ${line}")
  endif()
  string(LENGTH "${game}" width)
  math(EXPR pad "5 - ${width}")
  string(REPEAT " " ${pad} gamePad)
  if(KIND STREQUAL "stock-scripts")
    list(GET cells 1 path)
    list(LENGTH cells n)
    set(functions "")
    if(n GREATER 2)
      list(GET cells 2 functions)
    endif()
    string(REPLACE "\\" "\\\\" path "${path}")
    string(LENGTH "${path}" width)
    math(EXPR pad "62 - ${width}")
    if(pad LESS 0)
      set(pad 0)
    endif()
    string(REPEAT " " ${pad} pathPad)
    string(APPEND rows "    {Game::${game},${gamePad} \"${path}\",${pathPad} \"${functions}\"},\n")
  elseif(KIND STREQUAL "builtins")
    list(GET cells 1 name)
    list(GET cells 2 forms)
    list(GET cells 3 least)
    list(GET cells 4 most)
    if(forms STREQUAL "function")
      set(form "CallForm::Function")
    elseif(forms STREQUAL "method")
      set(form "CallForm::Method")
    elseif(forms STREQUAL "both")
      set(form "CallForm::Both")
    else()
      message(FATAL_ERROR "${IN}: a built-in of no known form: ${line}")
    endif()
    string(LENGTH "${name}" width)
    math(EXPR pad "34 - ${width}")
    if(pad LESS 0)
      set(pad 0)
    endif()
    string(REPEAT " " ${pad} namePad)
    string(LENGTH "${form}" width)
    math(EXPR pad "19 - ${width}")
    string(REPEAT " " ${pad} formPad)
    string(APPEND rows "    {Game::${game},${gamePad} \"${name}\",${namePad} ${form},${formPad} ${least}, ${most}},\n")
  else()
    message(FATAL_ERROR "FactTable.cmake: no table of the kind \"${KIND}\"")
  endif()
  math(EXPR count "${count} + 1")
endforeach()

get_filename_component(list "${IN}" NAME)
if(KIND STREQUAL "stock-scripts")
  set(text "#include \"gsc/StockScriptTable.h\"

namespace gsc {

// Made by the build from data/${list}; not edited by hand.
// clang-format off
static constinit const StockScriptRow kRows[] = {
    // game        path                                                            functions (name/parameters)
${rows}};
// clang-format on

static_assert(std::size(kRows) == ${count});
static_assert(std::size(kRows) <= 0xFFFF, \"StockScripts numbers the rows in 16 bits\");

std::span<const StockScriptRow> stockScriptRows()
{
    return kRows;
}

} // namespace gsc
")
elseif(KIND STREQUAL "cod2-effect-paths")
  set(text "#include \"gsc/StockEffectPaths.h\"

#include <iterator>

namespace gsc {

// Made by the build from data/${list}; not edited by hand.
// clang-format off
static constinit const StockEffectPath kRows[] = {
    // category                    effect                                        path                                                              loads
${rows}};
// clang-format on

static_assert(std::size(kRows) == ${count});

std::span<const StockEffectPath> StockEffectPaths::rows()
{
    return kRows;
}

} // namespace gsc
")
else()
  set(text "#include \"gsc/BuiltinTable.h\"

namespace gsc {

// Made by the build from data/${list}; not edited by hand.
// clang-format off
static constinit const BuiltinRow kRows[] = {
    // game        name                                form                 least, most
${rows}};
// clang-format on

static_assert(std::size(kRows) == ${count});

std::span<const BuiltinRow> builtinRows()
{
    return kRows;
}

} // namespace gsc
")
endif()

# Written only when it changed, so that an unchanged list rebuilds nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
