#!/usr/bin/env bash
# The console companion from the zip at a command prompt, in a fresh Wine prefix: "tavrik-gaming-tools
# --check" typed without extension prints every line before the prompt goes on and sets %errorlevel%;
# below a folder it reads a name outside the code page, as the .exe does where a batch file waits for
# it; with no console command it starts the window program and returns at once. Needs an X display of its own. Usage: console_test.sh ZIP
set -euo pipefail
zip="$1"
: "${DISPLAY:?an X display}"

dir="$(mktemp -d)"
export WINEPREFIX="$dir/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
fail=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi; }

wineboot -i >/dev/null 2>&1
drive="$WINEPREFIX/drive_c"
mkdir -p "$drive/Tavrik" "$drive/mod/maps/mp"
unzip -q "$zip" -d "$drive/Tavrik"
folder="$(basename "$zip" -windows-x64.zip)"
printf 'main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n}\r\n' >"$drive/mod/maps/mp/mp_clean.gsc"
printf 'main()\r\n{\r\n\tambientPlay("ambient_mp_harbor")\r\n}\r\n' >"$drive/mod/maps/mp/mp_église.gsc"
# What a mapper types at the prompt, in the zip's folder: the bare name, as the README says.
printf '%s\r\n' '@echo off' "cd /d C:\\Tavrik\\$folder" \
  'tavrik-gaming-tools --check C:\mod\maps' 'echo exit %errorlevel%' \
  'tavrik-gaming-tools --check C:\mod\maps\mp\mp_clean.gsc' 'echo exit %errorlevel%' \
  'tavrik-gaming-tools.exe --check C:\mod\maps' 'echo exit %errorlevel%' \
  'tavrik-gaming-tools' 'echo exit %errorlevel%' >"$drive/check.bat"
# A file, not a pipe: the window program started last outlives the prompt.
timeout 60 wine cmd /c 'C:\check.bat' >"$dir/out" 2>&1 || { echo "FAILED: the prompt did not finish: $(cat "$dir/out")"; exit 1; }
out="$(tr -d '\r' <"$dir/out")"
expected='C:\mod\maps\mp\mp_église.gsc:3:34: error: missing ";" after the statement
2 files, 1 error, 0 warnings
exit 1
1 file, 0 errors, 0 warnings
exit 0
C:\mod\maps\mp\mp_église.gsc:3:34: error: missing ";" after the statement
2 files, 1 error, 0 warnings
exit 1
exit 0'
[ "$out" = "$expected" ] || diff <(echo "$expected") <(echo "$out") || true
check "each check's lines come before the prompt's next line, with its exit code" '[ "$out" = "$expected" ]'

# Typed at an interactive prompt (commands read from its input, not from a batch file), which waits for
# no window program: the prompt comes back after the check's lines, and %errorlevel% is its exit code.
printf '%s\n' "cd /d C:\\Tavrik\\$folder" 'tavrik-gaming-tools --check C:\mod\maps' 'echo exit %errorlevel%' exit \
  >"$dir/typed"
timeout 60 wine cmd <"$dir/typed" >"$dir/prompt" 2>&1 || { echo "FAILED: the prompt did not finish: $(cat "$dir/prompt")"; exit 1; }
prompt="$(tr -d '\r' <"$dir/prompt")"
summary_at="$(grep -n -m1 '^2 files, 1 error, 0 warnings$' <<<"$prompt" | cut -d: -f1 || true)"
exit_at="$(grep -n -m1 '>exit 1$' <<<"$prompt" | cut -d: -f1 || true)"
check "at an interactive prompt the check's lines come before the next prompt, whose %errorlevel% is 1" \
  '[ -n "$summary_at" ] && [ -n "$exit_at" ] && [ "$summary_at" -lt "$exit_at" ]' || true
[ -n "$summary_at" ] && [ -n "$exit_at" ] && [ "$summary_at" -lt "$exit_at" ] || echo "$prompt"

# The window program, started by the companion, shows its welcome window.
shown=
for ((i = 0; i < 60; i++)); do
  for id in $(xdotool search --onlyvisible --name '^Tavrik Gaming Tools$' 2>/dev/null); do shown=yes; done
  [ -n "$shown" ] && break
  sleep 0.5
done
check "with no console command the companion starts the window program" '[ -n "$shown" ]'
exit $fail
