#!/usr/bin/env bash
# Sets everything up, builds Fluvane and runs it: the window when a display is
# there, otherwise the default case through fluvane-cli in the current directory.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

"$here/scripts/setup-debian.sh"
cmake --preset default -S "$here" >/dev/null
cmake --build "$here/build/default" --target fluvane-cli $( [ -f "$here/ui/CMakeLists.txt" ] && echo fluvane )

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$here/build/default/ui/fluvane" ]; then
  exec "$here/build/default/ui/fluvane"
fi
echo "No display: running the default case with fluvane-cli."
status=0
"$here/build/default/cli/fluvane-cli" || status=$?
[ -f Result.txt ] && echo "Result file: $PWD/Result.txt"
exit $status
