#!/usr/bin/env bash
# Writes src/gsc/StockScriptTable.cpp from the list of the games' stock scripts (game, path as a call
# names it, then each function as name/parameters, tab-separated). Run once when the list changes:
#   bash scripts/make-stock-script-table.sh stock-scripts.tsv
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:?give the stock scripts list (.tsv)}
out=src/gsc/StockScriptTable.cpp
rows=$(grep -vc '^#' "$list")
{
  printf '#include "gsc/StockScriptTable.h"\n\nnamespace gsc {\n\n'
  printf '// Made by scripts/make-stock-script-table.sh from the list of the stock scripts; not edited by hand.\n'
  printf '// clang-format off\n'
  printf 'constinit const std::array<StockScriptRow, %d> kStockScriptRows{{\n' "$rows"
  printf '    // %-5s %-62s %s\n' game path 'functions (name/parameters)'
  grep -v '^#' "$list" | awk -F'\t' '{
    path = $2; gsub(/\\/, "&&", path)
    printf "    {%-7s %-62s \"%s\"},\n", "\"" $1 "\",", "\"" path "\",", $3
  }'
  printf '}};\n// clang-format on\n\n} // namespace gsc\n'
} > "$out"
sed -i "s/std::array<StockScriptRow, [0-9]*>/std::array<StockScriptRow, $rows>/" src/gsc/StockScriptTable.h
echo "$out: $rows scripts"
