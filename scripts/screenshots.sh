#!/usr/bin/env bash
# Saves pictures of the desktop window for the README: starts fluvane on a
# virtual X display (Xvfb), runs the default case with Enter and photographs
# the finish dialog, the main window with its menus and status bar, the result
# viewer on that run, the fluid dialog and the design study over γ and Lend
# with its pressure cap; then types a letter into a field and photographs the
# error box with its Japanese message; last it starts fluvane on two result
# files and photographs the viewer comparing the two designs.
#
#   scripts/screenshots.sh [PATH_TO_FLUVANE]
#
# Needs xvfb, xauth, imagemagick (import) and xdotool. Writes main-window.png,
# finish-dialog.png, error-box.png, viewer.png, viewer-overlay.png,
# fluid-dialog.png, design-study.png and loaded-case.png in docs/screenshots/ (or in SHOTS_DIR).
# QT_SCALE_FACTOR (for example 2) is passed on to the program. SCREEN sets the
# virtual screen in pixels (default 1600x1000 times the scale factor); a small
# one such as SCREEN=1600x1200 with QT_SCALE_FACTOR=2 shows how the windows fit
# a screen of 800 x 600 logical pixels. FLUVANE_COLOUR_SCHEME=dark is passed on
# too, for pictures on a dark palette.
set -euo pipefail

# Inside the virtual display: run in a small sample folder so the browser shows
# something tidy, and leave nothing behind.
if [[ ${1:-} != --inside-display ]]; then
    root=$(cd "$(dirname "$0")/.." && pwd)
    binary=$(realpath "${1:-$root/build/default/ui/fluvane}")
    cli=$(dirname "$binary")/../cli/fluvane-cli
    shots=${SHOTS_DIR:-$root/docs/screenshots}
    for tool in xvfb-run import xdotool; do
        command -v "$tool" >/dev/null || { echo "screenshots.sh: $tool is missing" >&2; exit 1; }
    done
    [[ -x $binary ]] || { echo "screenshots.sh: no program at $binary (build it first)" >&2; exit 1; }
    [[ -x $cli ]] || { echo "screenshots.sh: no fluvane-cli at $cli (build it first)" >&2; exit 1; }
    mkdir -p "$shots"
    shots=$(realpath "$shots")
    scale=${QT_SCALE_FACTOR:-1}
    screen=${SCREEN:-$((1600 * scale))x$((1000 * scale))}
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" \
        "$0" --inside-display "$binary" "$(realpath "$cli")" "$shots"
fi
binary=$2
cli=$3
shots=$4

# A folder of this script's own, so the browser shows a tidy path.
work=/tmp/fluvane-screenshots
rm -rf "$work"
trap 'kill "${program:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/Slot dies/Line A" "$work/Slot dies/Line B"
cd "$work/Slot dies"
printf 'Ain = 3.0\r\n' > "wide-die.txt"
printf 'Ain = 2.5\r\n' > "narrow-die.txt"

# Two designs to compare: the default die, and one with a longer land at the
# far end that evens out the outflow.
(
    cd "Line A"
    "$cli" -o design-a.txt >/dev/null
    printf 'Ain = 3.0\r\ngamma = 0.1\r\nPein = 6.14\r\nLin = 3.0\r\nLend = 3.0\r\nW = 66.0\r\nH = 0.0254\r\n'\
'lambda = 16.0\r\nalpha = 1.3\r\neta0 = 10.0\r\ngamma0 = 1.0\r\nn = 0.5\r\nrho = 1.2\r\nQin = 33.0\r\n' > design-b.in
    "$cli" design-b.in -o design-b.txt >/dev/null
    rm design-b.in
)

shoot() {  # window title, picture name
    local window
    window=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    sleep 1
    import -window "$window" "$shots/$2"
}

focus() {  # window title
    xdotool search --sync --onlyvisible --name "^$1\$" windowfocus --sync
}

retype() {  # Tab to the next field, then replace its text
    xdotool key --clearmodifiers Tab ctrl+a
    xdotool type --clearmodifiers "$1"
}

"$binary" &
program=$!
xdotool search --sync --onlyvisible --name '^Horizontal Slot Die$' >/dev/null
sleep 1

# The focus starts in Edit1, and Enter there runs the calculation like OK.
focus 'Horizontal Slot Die'
xdotool key --clearmodifiers Return
shoot 'Finsh' finish-dialog.png
xdotool key --clearmodifiers Return
shoot 'Horizontal Slot Die' main-window.png

# View > Results shows the run just made.
focus 'Horizontal Slot Die'
xdotool key --clearmodifiers ctrl+r
shoot 'Results — last run \(Result.txt\)' viewer.png
xdotool key --clearmodifiers ctrl+w

# Tools > Fluid and Shape Factors…
focus 'Horizontal Slot Die'
xdotool key --clearmodifiers alt+t f
shoot 'Fluid and Shape Factors' fluid-dialog.png
xdotool key --clearmodifiers Escape

# Tools > Design Study… over γ 0.05–0.6 and Lend 2.3–3 cm (41 points each)
# with a cap of 0.18 MPa on the entrance pressure; the cursor rests on a cell
# so that its readout shows. Tab goes from the first input to its start, stop
# and points, then the second's tick box, input, start, stop and points, and
# the cap's tick box and field.
focus 'Horizontal Slot Die'
xdotool key --clearmodifiers alt+t d
focus 'Design Study'
retype 0.05
retype 0.6
retype 41
xdotool key --clearmodifiers Tab Tab
retype 2.3
retype 3
retype 41
xdotool key --clearmodifiers Tab space
retype 0.18
xdotool key --clearmodifiers Return
sleep 2
study=$(xdotool search --sync --onlyvisible --name '^Design Study$' | head -n 1)
scale=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { print s + 0 }')
xdotool mousemove --window "$study" "$(awk -v s="$scale" 'BEGIN { print int(560 * s) }')" \
    "$(awk -v s="$scale" 'BEGIN { print int(300 * s) }')"
shoot 'Design Study' design-study.png
# A click loads the case under the cursor into the form: the fields show the
# start of their full-precision texts, Save File Name is proposed for that case
# and the status bar marks the figures as the last run's.
xdotool click 1
sleep 1
xdotool key --clearmodifiers Escape
shoot 'Horizontal Slot Die' loaded-case.png

# Edit3 gets a text that is not a number.
focus 'Horizontal Slot Die'
xdotool key --clearmodifiers Tab Tab ctrl+a
xdotool type --clearmodifiers abc
xdotool key --clearmodifiers Return
shoot 'Fluvane' error-box.png
xdotool key --clearmodifiers Return

kill "$program"
wait "$program" 2>/dev/null || true

# Two designs overlaid, opened from the command line.
"$binary" "Line A/design-a.txt" "Line A/design-b.txt" &
program=$!
shoot 'Results — design-a.txt \+ 1 more' viewer-overlay.png
kill "$program"
wait "$program" 2>/dev/null || true
echo "saved main-window.png, finish-dialog.png, viewer.png, fluid-dialog.png, design-study.png," \
     "loaded-case.png, error-box.png and viewer-overlay.png in $shots"
