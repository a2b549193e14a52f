#!/usr/bin/env bash
# The test install.prefix: installs the build to a scratch prefix, and the programs there must find their content.
#   cmake/install_test.sh BUILD_FOLDER
set -euo pipefail
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
prefix=$scratch/usr
cmake --install "$1" --prefix "$prefix" >/dev/null

"$prefix/bin/hexwatch" --version
for size in 48 64 128 256; do
  test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/hexwatch.png"
done
entry=$prefix/share/applications/hexwatch.desktop
grep -qx "Exec=$prefix/bin/hexwatch" "$entry"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi

# The server reads the catalogue and the masters as it starts, and writes nothing beside itself.
touch "$scratch/started"
"$prefix/bin/hexwatch-server" --port 0 --data-dir "$scratch/data" >"$scratch/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  grep -q '^Listening on http://127.0.0.1:' "$scratch/server.log" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
cat "$scratch/server.log"
grep -q '^Listening on' "$scratch/server.log"
test -z "$(find "$prefix" -newer "$scratch/started")"
echo "The installed game starts from $prefix."
