#!/usr/bin/env bash
# The console companion from the zip at a command prompt, in a fresh Wine prefix: "tavrik-gaming-tools
# --check" typed without extension prints every line before the prompt goes on and sets %errorlevel%;
# below a folder it reads a name outside the code page, as the .exe does where a batch file waits for
# it; with no console command it starts the window program and returns at once, leaving it no console.
# A console of code page 437 shows every name. Needs an X display of its own. Usage: console_test.sh ZIP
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
checked for any game, as nothing in it tells CoD, UO and CoD2 apart
2 files, 1 error, 0 warnings
exit 1
checked for any game, as nothing in it tells CoD, UO and CoD2 apart
1 file, 0 errors, 0 warnings
exit 0
C:\mod\maps\mp\mp_église.gsc:3:34: error: missing ";" after the statement
checked for any game, as nothing in it tells CoD, UO and CoD2 apart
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

# A console of its own, code page 437, as a Western mapper's prompt has: the names are shown as they are
# (Wine draws the console on a terminal, this script's pty, in UTF-8), not as their UTF-8 bytes read in
# that page. Then, at the interactive prompt, the window program the companion starts keeps none of it.
wineserver -k 2>/dev/null || true
wineserver -w
mkdir -p "$drive/names"
printf 'main()\r\n{\r\n\tambientPlay("x")\r\n}\r\n' >"$drive/names/карта.gsc"
printf '%s\r\n' '@echo off' 'chcp 437' "cd /d C:\\Tavrik\\$folder" \
  'tavrik-gaming-tools --check C:\mod\maps C:\names' 'tavrik-gaming-tools.exe --check C:\names' >"$drive/names.bat"
timeout 60 script -qec "wine cmd /c 'C:\\names.bat'" "$dir/tty" </dev/null >/dev/null || true
# Without the terminal's escape sequences and carriage returns.
shown_text() { sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\x1b\][^\x07]*\x07//g' -e 's/\r//g' "$1"; }
tty="$(shown_text "$dir/tty")"
check "a code page 437 console shows the companion's names as they are" \
  'grep -q "^C:.mod.maps.mp.mp_église.gsc:3:34: error" <<<"$tty" && [ "$(grep -c "^C:.names.карта.gsc:3:18: error" <<<"$tty")" = 2 ]'
grep -q 'карта' <<<"$tty" || echo "$tty"

# Typed once the prompt shows: what comes earlier the terminal takes before the console does.
{
  for ((i = 0; i < 60; i++)); do
    grep -q '>' "$dir/interactive" 2>/dev/null && break
    sleep 0.5
  done
  printf '%s\r' "cd /d C:\\Tavrik\\$folder" 'tavrik-gaming-tools'
  for ((i = 0; i < 60; i++)); do
    xdotool search --onlyvisible --name '^Tavrik Gaming Tools$' >/dev/null 2>&1 && break
    sleep 0.5
  done
  # The toolkit's start-up messages come before its first window: give the last of them time to arrive.
  sleep 2
  printf '%s\r' 'echo exit %errorlevel%' 'exit'
} | timeout 60 script -qfc 'wine cmd' "$dir/interactive" >/dev/null || true
interactive="$(shown_text "$dir/interactive")"
check "the window program started from the interactive prompt writes nothing into its console" \
  'grep -q "^exit 0$" <<<"$interactive" && ! grep -q "qt\.qpa" <<<"$interactive"'
grep -q "^exit 0$" <<<"$interactive" && ! grep -q "qt\.qpa" <<<"$interactive" || echo "$interactive"
exit $fail
