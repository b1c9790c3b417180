#!/usr/bin/env bash
# The Windows zip as a user gets it: one folder holding the stripped GUI program that needs no DLL
# beyond Windows's own, with the Linux icon's pictures and the product's name and version, its console
# companion of the same name, and a README with CR LF breaks.
# Usage: zip_test.sh ZIP ICON_256_PNG VERSION
set -euo pipefail
zip="$1" icon_256="$2" version="$3"
mingw=x86_64-w64-mingw32
fail=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi; }

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
unzip -q "$zip" -d "$dir"
folder="tavrik-gaming-tools-$version"
exe="$dir/$folder/tavrik-gaming-tools.exe"
com="$dir/$folder/tavrik-gaming-tools.com"

# Explorer's "Extract All" makes the one folder, instead of spilling the files where the zip is unpacked.
check "every entry of the zip is in the folder $folder" \
  '[ -z "$(unzip -Z1 "$zip" | grep -v "^$folder/")" ]'
check "the folder holds the program, its console companion and README.txt, nothing else" \
  '[ "$(cd "$dir" && find . -type f | sort | tr "\n" " ")" = "./$folder/README.txt ./$folder/tavrik-gaming-tools.com ./$folder/tavrik-gaming-tools.exe " ]'

headers="$($mingw-objdump -p "$exe")"
check "a GUI program: no console window" 'grep -q "^Subsystem.*(Windows GUI)" <<<"$headers"'
check "stripped: no symbols, no debug sections" \
  '! $mingw-objdump -h "$exe" | grep -q "\.debug" && [ -z "$($mingw-nm "$exe" 2>/dev/null)" ]'

# A prompt waits for a console program and takes its exit code; it runs the .com for the bare name.
com_headers="$($mingw-objdump -p "$com")"
check "the companion is a console program" 'grep -q "^Subsystem.*(Windows CUI)" <<<"$com_headers"'
check "the companion is stripped" '[ -z "$($mingw-nm "$com" 2>/dev/null)" ]'

# Windows's own libraries only: no compiler runtime, no Qt DLL to ship beside it.
system_dlls='^(advapi32|authz|comdlg32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|netapi32|ole32|oleaut32|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|api-ms-win-.*)\.dll$'
dlls="$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z')"
others="$(grep -Ev "$system_dlls" <<<"$dlls" || true)"
check "imports only Windows's own DLLs${others:+, not: $(tr '\n' ' ' <<<"$others")}" '[ -n "$dlls" ] && [ -z "$others" ]'
com_dlls="$(sed -n 's/^\s*DLL Name: //p' <<<"$com_headers" | tr 'A-Z' 'a-z')"
com_others="$(grep -Ev "$system_dlls" <<<"$com_dlls" || true)"
check "the companion imports only Windows's own DLLs${com_others:+, not: $(tr '\n' ' ' <<<"$com_others")}" \
  '[ -n "$com_dlls" ] && [ -z "$com_others" ]'

wrestool -x -t 14 "$exe" >"$dir/icon.ico"
sizes="$(icotool -l "$dir/icon.ico" | sed -E 's/.*--width=([0-9]+) --height=([0-9]+).*/\1x\2/' | tr '\n' ' ')"
check "the icon resource holds 16, 32, 48 and 256 px (has: $sizes)" '[ "$sizes" = "16x16 32x32 48x48 256x256 " ]'
mkdir "$dir/icons"
icotool -x -i 4 -o "$dir/icons" "$dir/icon.ico"
check "its 256 px picture is the Linux icon's" 'cmp -s "$(ls "$dir"/icons/*.png)" "$icon_256"'

# The version resource's strings are UTF-16: each name is followed by its value.
strings_of_version="$(wrestool -x --raw -t 16 "$exe" | strings -el -n 3)"
for pair in "ProductName=Tavrik Gaming Tools" "ProductVersion=$version" "FileVersion=$version" \
            "OriginalFilename=tavrik-gaming-tools.exe"; do
  check "version resource: $pair" 'grep -A1 -x "${pair%%=*}" <<<"$strings_of_version" | tail -n 1 | grep -qx "${pair#*=}"'
done

readme="$dir/$folder/README.txt"
check "README.txt ends every line with CR LF" \
  '[ -s "$readme" ] && [ "$(grep -c $'"'"'\r$'"'"' "$readme")" = "$(wc -l <"$readme")" ] && [ -z "$(tail -c 1 "$readme" | tr -d "\n")" ]'
check "README.txt names the program and its six windows" \
  'grep -q "tavrik-gaming-tools.exe" "$readme" && [ "$(grep -cE "^[1-6]\. " "$readme")" = 6 ]'
check "README.txt tells how to check scripts at a command prompt" \
  'grep -q "tavrik-gaming-tools --check" "$readme" && grep -q "tavrik-gaming-tools.com" "$readme"'

exit $fail
