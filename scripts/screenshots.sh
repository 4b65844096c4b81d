#!/usr/bin/env bash
# Saves pictures of the desktop window for the README: starts fluvane on a
# virtual X display (Xvfb), photographs the main window, presses Enter to run
# the default case, and photographs the finish dialog.
#
#   scripts/screenshots.sh [PATH_TO_FLUVANE]
#
# Needs xvfb, xauth, imagemagick (import) and xdotool. Writes
# docs/screenshots/main-window.png and docs/screenshots/finish-dialog.png.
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

work=$(mktemp -d /tmp/fluvane-screens.XXXXXX)
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/Designs/Line A" "$work/Designs/Line B"
cd "$work/Designs"
printf 'Ain = 3.0\r\n' > "case-wide.txt"
printf 'Ain = 2.5\r\n' > "case-narrow.txt"

"$binary" &
program=$!

window=$(xdotool search --sync --onlyvisible --name '^Horizontal Slot Die$' | head -n 1)
sleep 1
import -window "$window" "$shots/main-window.png"

# Enter in the first entry field runs the calculation like the OK button.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Return
dialog=$(xdotool search --sync --onlyvisible --name '^Finsh$' | head -n 1)
sleep 1
import -window "$dialog" "$shots/finish-dialog.png"

kill "$program"
wait "$program" 2>/dev/null || true
echo "saved $shots/main-window.png and $shots/finish-dialog.png"
