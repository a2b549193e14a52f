#!/usr/bin/env bash
# Checks that every file under src/ includes only the folders that its layer sees, as CMake wrote them to
# BUILD/layers/FOLDER, and that no include climbs out with "..". The compiler catches most wrong includes by itself, but
# not one in a header of a lower layer that only the files of higher layers compile.
#   cmake/layers_check.sh SOURCE BUILD
set -euo pipefail
source=$1
build=$2
status=0
for layer in "$source"/src/*/; do
  folder=$(basename "$layer")
  if [ ! -f "$build/layers/$folder" ]; then
    echo "src/$folder belongs to no layer"
    status=1
    continue
  fi
  read -r -a seen <"$build/layers/$folder"
  while IFS=: read -r file line text; do
    included=${text#*\"}
    included=${included%%\"*}
    case "$included" in
      *..*) echo "${file#"$source"/}:$line: climbs out of its folder: $included"; status=1; continue ;;
      */*) ;;
      *) continue ;;  # Beside the including file.
    esac
    top=${included%%/*}
    allowed=0
    for name in "${seen[@]}"; do [ "$name" = "$top" ] && allowed=1; done
    if [ $allowed = 0 ]; then
      echo "${file#"$source"/}:$line: src/$folder does not see $top/: $included"
      status=1
    fi
  done < <(grep -rnE '^\s*#\s*include\s*"' "$layer" --include='*.h' --include='*.cpp' --include='*.inc' || true)
done
exit $status
