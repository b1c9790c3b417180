# Writes the C++ table of the stock effect paths from data/cod2-effect-paths.tsv (tab-separated:
# category, effect, path, loads; `#` lines are comments), run by the build with the host's cmake:
#   cmake -DIN=cod2-effect-paths.tsv -DOUT=table.cpp -P EffectPathTable.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS "${IN}" lines)
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "\t" ";" cells "${line}")
  list(LENGTH cells n)
  if(NOT n EQUAL 4)
    message(FATAL_ERROR "${IN}: a row without its four cells: ${line}")
  endif()
  list(GET cells 0 category)
  if(category STREQUAL "category")
    continue()
  endif()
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
endforeach()

get_filename_component(list "${IN}" NAME)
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

# Written only when it changed, so that an unchanged list rebuilds nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${text}")
