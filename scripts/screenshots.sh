#!/usr/bin/env bash
# Saves pictures of the desktop window for the README: starts fluvane on a
# virtual X display (Xvfb), photographs the main window, presses Enter to run
# the default case, photographs the finish dialog, then types a letter into a
# field and photographs the error box with its Japanese message.
#
#   scripts/screenshots.sh [PATH_TO_FLUVANE]
#
# Needs xvfb, xauth, imagemagick (import) and xdotool. Writes
# docs/screenshots/main-window.png, finish-dialog.png and error-box.png.
set -euo pipefail

# Inside the virtual display: run in a small sample folder so the browser shows
# something tidy, and leave nothing behind.
if [[ ${1:-} != --inside-display ]]; then
    root=$(cd "$(dirname "$0")/.." && pwd)
    binary=$(realpath "${1:-$root/build/default/ui/fluvane}")
    shots=$root/docs/screenshots
    for tool in xvfb-run import xdotool; do
        command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
    done
    [[ -x $binary ]] || { echo "screenshots.sh: no program at $binary (build it first)" >&2; exit 1; }
    mkdir -p "$shots"
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        "$0" --inside-display "$binary" "$shots"
fi
binary=$2
shots=$3

# A folder of this script's own, so the browser shows a tidy path.
work=/tmp/fluvane-screenshots
rm -rf "$work"
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/Slot dies/Line A" "$work/Slot dies/Line B"
cd "$work/Slot dies"
printf 'Ain = 3.0\r\n' > "wide-die.txt"
printf 'Ain = 2.5\r\n' > "narrow-die.txt"

"$binary" &
program=$!

shoot() {  # window title, picture name
    local window
    window=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    sleep 1
    import -window "$window" "$shots/$2"
}

shoot 'Horizontal Slot Die' main-window.png

# The focus starts in Edit1, and Enter there runs the calculation like OK.
xdotool search --onlyvisible --name '^Horizontal Slot Die$' windowfocus --sync
xdotool key --clearmodifiers Return
shoot 'Finsh' finish-dialog.png
xdotool key --clearmodifiers Return

# Edit3 gets a text that is not a number.
xdotool key --clearmodifiers Tab Tab ctrl+a
xdotool type --clearmodifiers abc
xdotool key --clearmodifiers Return
shoot 'Fluvane' error-box.png
xdotool key --clearmodifiers Return

kill "$program"
wait "$program" 2>/dev/null || true
echo "saved main-window.png, finish-dialog.png and error-box.png in $shots"
