#!/usr/bin/env bash
# Checks that every file under src/ includes only the folders that its layer sees, as CMake wrote them to
# BUILD/layers/sees/FOLDER, and that no include climbs out with "..". An include in quotes counts when its first
# folder is one of src/'s, and one in angle brackets when it also names a file under src/. The compiler catches most
# wrong includes by itself, but not one that it finds beside the including file, nor one in a header of a lower layer
# that only the files of higher layers compile. Nor may a file here or in tests/, fuzz/ or bench/ name a header by its
# path from the project's root ("src/..."). The build runs this before it compiles the layers, and so does the test
# layers.includes.
#   cmake/layers_check.sh SOURCE BUILD
set -euo pipefail
source=$1
build=$2
status=0
folders=()
for layer in "$source"/src/*/; do folders+=("$(basename "$layer")"); done

# file:line:text of every include in the files under the folder.
includes() {
  grep -rnE '^\s*#\s*include\s*["<]' "$1" --include='*.h' --include='*.cpp' --include='*.inc' || true
}
# Sets path to what stands between the quotes or the brackets of an include line; without a subshell, since it runs
# for every include of the project on every build.
included() {
  local text=${1#*include}
  text=${text#"${text%%[\"<]*}"}
  text=${text:1}
  path=${text%%[\">]*}
}

for folder in "${folders[@]}"; do
  if [ ! -f "$build/layers/sees/$folder" ]; then
    echo "src/$folder belongs to no layer"
    status=1
    continue
  fi
  read -r -a seen <"$build/layers/sees/$folder"
  while IFS=: read -r file line text; do
    included "$text"
    case "$path" in
      *..*) echo "${file#"$source"/}:$line: climbs out of its folder: $path"; status=1; continue ;;
      src/*) echo "${file#"$source"/}:$line: names a header from the project's root: $path"; status=1; continue ;;
      */*) ;;
      *) continue ;;  # Beside the including file, or a header of the system.
    esac
    top=${path%%/*}
    ours=0 allowed=0
    for name in "${folders[@]}"; do [ "$name" = "$top" ] && ours=1; done
    for name in "${seen[@]}"; do [ "$name" = "$top" ] && allowed=1; done
    # <net/if.h> is the system's: a header in angle brackets is ours when src/ has it.
    [[ $text == *include*\<* ]] && [ ! -f "$source/src/$path" ] && ours=0
    if [ $ours = 1 ] && [ $allowed = 0 ]; then
      echo "${file#"$source"/}:$line: src/$folder does not see $top/: $path"
      status=1
    fi
  done < <(includes "$source/src/$folder")
done

for other in tests fuzz bench; do
  [ -d "$source/$other" ] || continue
  while IFS=: read -r file line text; do
    included "$text"
    if [[ $path == src/* ]]; then
      echo "${file#"$source"/}:$line: names a header from the project's root: $path"
      status=1
    fi
  done < <(includes "$source/$other")
done
exit $status
