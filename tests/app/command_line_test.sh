#!/usr/bin/env bash
# What a player sees of the two commands before any frame is drawn: their help, their version, the log on standard
# error, and one clear message when there is no way to show the game.
#   command_line_test.sh OSTRELA OSTRELA-DRIVE
set -uo pipefail
game=$1 drive=$2
# A sanitized build would add the libraries' own leaks to standard error at every exit. The game's own memory is
# checked by the unit tests, which know those libraries.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
# On a desktop the game shows a failure in a window too, which would wait for a click.
unset DISPLAY WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {
    if ! eval "$2"; then
        printf 'FAILED: %s\n--- standard output\n%s\n--- standard error\n%s\n' "$1" "$(cat "$work/out")" \
            "$(cat "$work/err")" >&2
        failures=$((failures + 1))
    fi
}

# run CODE COMMAND...: runs the command and checks its exit status.
run() {
    local expected=$1 status
    shift
    "$@" >"$work/out" 2>"$work/err"
    status=$?
    check "$* exits with $expected" "[[ $status == $expected ]]"
}

for command in "$game" "$drive"; do
    script_argument=()
    [[ $command == "$drive" ]] && script_argument=(-)
    run 0 "$command" --version
    check "--version names the game and its version" 'grep -qxE "Ostrela [0-9]+\.[0-9]+\.[0-9]+" "$work/out"'
    run 0 "$command" --help
    check "--help lists the options" 'grep -q -- --data-dir "$work/out" && grep -q -- --verbose "$work/out"'
    "$command" --no-such-option "${script_argument[@]}" >"$work/out" 2>"$work/err"
    check "an unknown option fails" "[[ $? != 0 ]]"
    check "an unknown option is named" 'grep -q -- --no-such-option "$work/err"'
done

# Without a display, and with a video driver that gives no OpenGL, the game says why in one line and stops. The
# libraries' own complaints about a missing runtime directory are kept out of the way.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
run 1 env -u SDL_VIDEODRIVER "$game" --data-dir "$work/data"
check "no display is one error line" \
    '[[ $(wc -l <"$work/err") == 1 ]] && grep -q "^error: there is no display" "$work/err"'
run 1 env SDL_VIDEODRIVER=dummy "$game" --data-dir "$work/data"
check "no OpenGL is one error line" \
    '[[ $(wc -l <"$work/err") == 1 ]] && grep -q "^error: the game needs OpenGL" "$work/err"'

# Without a sound device the game says so in one line, and the sound libraries print nothing of their own. A second
# game on the same data directory is refused in one line and ends with status 1. The first one runs unseen.
printf 'drivers = alsa\n[alsa]\ndevice = ostrela-no-such-device\n' >"$work/no-device.conf"
export ALSOFT_CONF=$work/no-device.conf SDL_VIDEODRIVER=offscreen
unset ALSOFT_DRIVERS ALSOFT_LOGLEVEL
"$game" --data-dir "$work/shared" 2>"$work/first" &
first=$!
for _ in {1..600}; do
    grep -q sound "$work/first" && break
    sleep 0.1
done
run 1 "$game" --data-dir "$work/shared"
check "a second game is one error line" \
    '[[ $(wc -l <"$work/err") == 1 ]] && grep -q "^error: Ostrela is already running" "$work/err"'
kill -TERM "$first"
wait "$first"
cp "$work/first" "$work/err"
check "no sound device is one warning" \
    '[[ $(cat "$work/err") == "warning: There is no sound device, so the game will be silent" ]]'
unset ALSOFT_CONF SDL_VIDEODRIVER

# The log goes to standard error, its debug lines only with --verbose, and nothing of it to standard output.
script=$'wait 2\nstate'
run 0 "$drive" --data-dir "$work/quiet" - <<<"$script"
check "without --verbose there is no debug line" '! grep -q "^debug:" "$work/err"'
check "the script's output is on standard output" 'grep -q . "$work/out" && ! grep -q "^debug:" "$work/out"'
run 0 "$drive" --verbose --data-dir "$work/loud" - <<<"$script"
check "--verbose writes debug lines to standard error" \
    'grep -q "^debug:" "$work/err" && ! grep -q "^debug:" "$work/out"'

exit $((failures > 0))
