#!/usr/bin/env bash
# Builds if needed and starts Duradarudo.exe under Wine. With no display it starts
# a virtual one with a Windows desktop on it, and says how to look at it.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
cd "$root"

bash scripts/setup.sh
choose_wine
[ -f "$build_dir/build.ninja" ] || cmake --preset "$preset"
cmake --build --preset "$preset" --target Duradarudo

export WINEPREFIX="$build_dir/wineprefix-run"
# Ctrl+C reaches the whole foreground group: Wine's default handling of it ends
# the program's process at once, and a virtual display started here ends too,
# taking the program with it. Only the program's own Exit removes its icon first.
if [ -n "${DISPLAY:-}" ]; then
  echo "To end it: right-click its icon in the notification area and choose Exit;"
  echo "Ctrl+C here ends its process at once."
  ensure_prefix "$WINEPREFIX"
  # The display's window manager draws the frames (a run without a display
  # may have stored otherwise).
  "${wine[@]}" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
  exec "${wine[@]}" "$build_dir/Duradarudo.exe"
fi

# No display: the program runs inside a Wine desktop as large as the virtual
# screen, which Wine draws like Windows' own, frames included, with a taskbar
# along the bottom whose notification area holds the program's icon. Without
# it there would be no taskbar, and Wine's stand-alone tray window would open
# at the top left, under the program's first window.
read -r pid n < <(start_xvfb)
trap 'kill $pid 2>/dev/null || true' EXIT
export DISPLAY=":$n"
echo "No display: Duradarudo runs in a Windows desktop on the virtual display :$n;"
echo "its icon is at the right end of the taskbar along the bottom."
echo "Look at it with: DISPLAY=:$n xwd -root -silent | convert xwd:- shot.png"
echo "To end it: right-click its icon and choose Exit;"
echo "Ctrl+C here ends its process and the virtual display at once."
ensure_prefix "$WINEPREFIX"
exe=$("${wine[@]}" winepath -w "$build_dir/Duradarudo.exe" 2>/dev/null)
"${wine[@]}" explorer "/desktop=Duradarudo,$xvfb_size" "$exe"
