#!/usr/bin/env bash
# Installs what the build needs, builds, and runs every test under Wine, each
# group of tests on a virtual display of its own. Extra arguments go to ctest.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
cd "$root"

bash scripts/setup.sh
choose_wine
# The shipped program is always built; the tests run on the build that this
# machine's Wine can start.
cmake --preset mingw
cmake --build --preset mingw
if [ "$preset" != mingw ]; then
  echo "test: this kernel starts no 32-bit programs; the tests run the 64-bit build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
fi

pids=() prefix_jobs=()
cleanup() {
  # A prefix still being made when the run stops is given up in silence: its
  # shells end first, so that none reports the wineserver -k below as a failure.
  local job
  for job in "${prefix_jobs[@]}"; do kill "$job" $(pgrep -P "$job") 2>/dev/null || true; done
  WINEPREFIX="$build_dir/wineprefix" wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$build_dir/wineprefix-e2e" wineserver -k >/dev/null 2>&1 || true
  [ "${#pids[@]}" -gt 0 ] && kill "${pids[@]}" 2>/dev/null || true
}
trap cleanup EXIT

read -r pid n < <(start_xvfb) && pids+=("$pid")
export DISPLAY=":$n"
read -r pid n < <(start_xvfb) && pids+=("$pid")
export DURADARUDO_E2E_DISPLAY=":$n"

# Both prefixes are made side by side; one that cannot be made stops the run
# here, with its own message, rather than as failures inside the tests.
ensure_prefix "$build_dir/wineprefix" unmanaged & prefix_jobs+=($!)
ensure_prefix "$build_dir/wineprefix-e2e" unmanaged & prefix_jobs+=($!)
wait "${prefix_jobs[0]}" || exit
wait "${prefix_jobs[1]}" || exit
prefix_jobs=()
ctest --preset "$preset" "$@"
