#!/usr/bin/env bash
# Runs an installed copy of the game, and playtest, as a user would. Usage: programs_test.sh CMAKE BUILD_FOLDER
set -euo pipefail
cmake=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=dummy

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses TEXT COMMAND...: the command must fail with one line that holds the text.
refuses() {
    local text=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1 </dev/null) && fail "$* succeeded"
    [[ $said == *"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

catches_hangup() {
    [[ $(<"/proc/$1/comm") == launchworks ]] && ((0x$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status") & 1))
}

"$cmake" --install "$build" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/launchworks
grep -qF "$game" usr/share/applications/launchworks.desktop || fail "the desktop entry does not start the game"
[[ -f usr/share/icons/hicolor/scalable/apps/launchworks.svg ]] || fail "no icon was installed"

[[ $("$game" --help) == Usage:* ]] || fail "no usage"
[[ $("$game" --version) == Launchworks\ [0-9]* ]] || fail "no version"
refuses "unknown option --fast" "$game" --fast
refuses "--data-dir needs a value" "$game" --data-dir
refuses "--size takes WxH" "$game" --size 500x
refuses "no display" "$game"
refuses "--seed takes" "$build/playtest" --seed many
refuses "absent.txt" "$build/playtest" absent.txt

answers=$(printf 'wait 1\nstate\n' | "$build/playtest" | wc -l)
((answers == 2)) || fail "playtest gave $answers answers to two commands"
[[ ! -e $XDG_DATA_HOME/launchworks ]] || fail "the player's data folder was touched"

export SDL_VIDEODRIVER=offscreen
for signal in TERM INT HUP; do
    env --default-signal "$game" --size 180x390 &
    until catches_hangup $!; do
        kill -0 $! || fail "the game did not start"
        sleep 0.05
    done
    kill -s $signal $!
    wait $! || fail "SIG$signal did not close the game properly"
done

rm usr/share/launchworks/assets/sprites/branding/icon.svg
refuses "branding/icon.svg is missing" "$game"
