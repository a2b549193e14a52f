#!/usr/bin/env bash
# Fails when the program keeps state in a static outside `Instances`:
#   scripts/check_statics.sh BUILD_FOLDER [SOURCE_FOLDER, by default the one that holds this script]
#
# It reads the symbols of the built objects of src/, so no layout of the source hides one: every object in writable
# data or thread-local storage is a candidate, whether it stands at namespace scope, as a static member or as a
# function-local static. The compiler also puts there constants that are initialised at run time (a `const
# std::string`, a `static const std::map`) and some `constexpr` ones that several objects share, so a candidate passes
# when its declarations in its source and in the headers of src/ that the source includes are found, and every one
# declares the object itself `const` or `constexpr`. A declaration counts when it stands in the class or namespace
# that the symbol names, or is qualified by it (`int Cache::hits = 0;`); a function-local static counts by name. So a
# local or a member of another class with the same name neither hides nor stands for the symbol. What the libraries
# of others keep is theirs.
set -euo pipefail
build=$(cd "${1:?usage: scripts/check_statics.sh BUILD_FOLDER}" && pwd)
root=$(cd "${2:-$(dirname "$0")/..}" && pwd)

# The only mutable statics there may be, each as symbol and source, with why.
declare -A allowed=(
  # What every single instance is reached through; one for each thread that runs a game, and it points only at an
  # `Instances` object that lives on that thread's stack or in its `Engine`.
  ["hexwatch::(anonymous namespace)::current src/engine/core/instances.cpp"]=1
)

# The objects of the sources under src/ in the current build; objects of files that are gone may still lie about.
declare -A source_of=() built=()
while read -r object source; do
  built[$source]=${built[$source]:-}
  [ -f "$build/$object" ] || continue
  source_of[$build/$object]=$source
  built[$source]=1
done < <(grep -o ' -o [^ ]* -c [^ "]*' "$build/compile_commands.json" | awk -v src="$root/src/" \
  'index($4, src) == 1 { print $2, $4 }')
if [ ${#built[@]} -eq 0 ]; then
  echo "No sources of $root/src in $build/compile_commands.json: configure and build first." >&2
  exit 1
fi
missing=$(for source in "${!built[@]}"; do [ -n "${built[$source]}" ] || echo "$source"; done | wc -l)
if [ "$missing" -gt 0 ]; then
  echo "$missing sources of src/ are not built yet: build everything first." >&2
  exit 1
fi

# symbol <TAB> object, each pair once: writable or thread-local data, without what the compiler adds or what comes
# from the headers of the libraries that we use.
candidates=$(printf '%s\n' "${!source_of[@]}" | sort | xargs objdump -tC | awk -F'\t' '
  /: +file format / { object = $0; sub(/: +file format .*/, "", object); next }
  NF < 2 || length($1) < 26 { next }
  {
    flags = substr($1, 18, 7); section = substr($1, 26)
    if (flags ~ /[dfF]/) next
    if (section !~ /^\.(bss|data|tbss|tdata)/ || section ~ /^\.data\.rel\.ro/) next
    name = $2; sub(/^[0-9a-f]+ /, "", name); sub(/^\.hidden /, "", name)
    if (name ~ /^(DW\.ref\.|__|\.L|guard variable for |vtable for |VTT for |typeinfo |construction vtable )/) next
    if (name ~ /^(std|__gnu_cxx|CLI|fmt|nlohmann|spdlog|YAML|httplib|SQLite|glm|litehtml)::/) next
    if (!((name, object) in seen)) { seen[name, object] = 1; print name "\t" object }
  }')

# Prints the headers of src/ that a file under src/ includes, in quotes or angle brackets, and theirs, once each.
includes_of() {
  local -A done=()
  local queue=("$1") file header
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^">]*\)[">].*/\1/p' "$file"); do
      header=$root/src/$header
      [ -f "$header" ] && [ -z "${done[$header]:-}" ] || continue
      done[$header]=1
      queue+=("$header")
      echo "$header"
    done
  done
}

# For the variable NAME, prints "const|mutable <TAB> file:line" for each of its declarations in the files. With
# NEED_STATIC=1 only those with `static` or `thread_local` count, as a function-local static has them; otherwise only
# those right inside the class or namespace SCOPE (its last name; "-" outside every one) or qualified by it.
declarations() {
  awk -v name="$1" -v need_static="$2" -v scope="$3" '
    function emit(text, at) { n++; tok[n] = text; line_of[n] = FILENAME ":" at }
    # scope_of[i]: the class or namespace that token i stands right inside, "-" outside all, "" in any other block.
    function scopes(   i, t, top, stack, pending, want) {
      top = 0; pending = ""; want = 0
      for (i = 1; i <= n; i++) {
        t = tok[i]
        scope_of[i] = top ? stack[top] : "-"
        if (t == "namespace") { pending = "(anonymous namespace)"; want = 2 }
        else if ((t == "struct" || t == "class" || t == "union") && tok[i - 1] != "<" && tok[i - 1] != ",") want = 1
        else if (t == "{") { stack[++top] = pending; pending = ""; want = 0 }
        else if (t == "}") { if (top) top-- }
        else if (t == ";" || t == "(" || t == "=") { pending = ""; want = 0 }
        else if (want && t ~ /^[A-Za-z_]/) { pending = t; if (want == 1) want = 0 }
      }
    }
    function flush(   i, j, k, depth, has_type, is_static, last_const, constant, t) {
      scopes()
      for (i = 1; i <= n; i++) {
        if (tok[i] != name || !(tok[i + 1] in ends) || tok[i - 1] == ".") continue
        if (!need_static && (tok[i - 1] == "::" ? tok[i - 2] != scope : scope_of[i] != scope)) continue
        # The declaration runs from the end of the statement, block or label before it.
        for (j = i - 1; j >= 1 && !(tok[j] in starts); j--) {}
        if (j == i - 1) continue
        depth = 0; has_type = 0; is_static = 0; last_const = 0; constant = 0
        for (k = j + 1; k < i; k++) {
          t = tok[k]
          if (t == "<") { depth++; continue }
          if (t == ">") { depth--; continue }
          if (depth > 0) continue
          if (t in keywords || t !~ /^([A-Za-z_][A-Za-z0-9_]*|::|\*|&|\[|\])$/) break
          if (t == "static" || t == "thread_local") is_static = 1
          else if (t == "constexpr") constant = 1
          else if (t == "const") last_const = k
          else if (t ~ /^[A-Za-z_]/) has_type = 1
          if ((t == "*" || t == "&") && last_const) last_const = 0
        }
        if (k < i || !has_type || (need_static && !is_static)) continue
        print ((constant || last_const) ? "const" : "mutable") "\t" line_of[i]
      }
      n = 0; split("", tok); split("", scope_of)
    }
    BEGIN {
      split("= { ; [ (", list, " "); for (i in list) ends[list[i]] = 1
      split("; { } :", list, " "); for (i in list) starts[list[i]] = 1
      split("return case goto throw co_return co_yield co_await delete new sizeof using typedef else do operator " \
            "friend enum class struct union namespace template typename decltype if for while switch", list, " ")
      for (i in list) keywords[list[i]] = 1
    }
    FNR == 1 && NR > 1 { flush() }
    {
      text = $0
      if (raw != "") {
        at = index(text, raw); if (!at) next
        text = substr(text, at + length(raw)); raw = ""; emit("STR", FNR)
      } else if (!comment && text ~ /^[ \t]*#/ || continued) {
        continued = text ~ /\\$/; next
      }
      while (text != "") {
        if (comment) {
          at = index(text, "*/"); if (!at) { text = ""; break }
          text = substr(text, at + 2); comment = 0; continue
        }
        c = substr(text, 1, 1)
        if (c ~ /[ \t\r]/) { text = substr(text, 2); continue }
        if (substr(text, 1, 2) == "//") break
        if (substr(text, 1, 2) == "/*") { comment = 1; text = substr(text, 3); continue }
        if (match(text, /^(u8|u|U|L)?R"[^(]*\(/)) {
          delimiter = substr(text, RSTART, RLENGTH); sub(/^[^"]*"/, "", delimiter); sub(/\($/, "", delimiter)
          raw = ")" delimiter "\""; text = substr(text, RLENGTH + 1)
          at = index(text, raw); if (!at) { text = ""; break }
          text = substr(text, at + length(raw)); raw = ""; emit("STR", FNR); continue
        }
        if (c == "\"" || c == "'\''") {
          for (k = 2; k <= length(text); k++) {
            if (substr(text, k, 1) == "\\") { k++; continue }
            if (substr(text, k, 1) == c) break
          }
          emit("STR", FNR); text = substr(text, k + 1); continue
        }
        if (match(text, /^[A-Za-z_0-9]+('\''[0-9A-Fa-f]+)*/)) {
          emit(substr(text, 1, RLENGTH), FNR); text = substr(text, RLENGTH + 1); continue
        }
        if (substr(text, 1, 2) == "::") { emit("::", FNR); text = substr(text, 3); continue }
        emit(c, FNR); text = substr(text, 2)
      }
    }
    END { flush() }' "${@:4}"
}

failures=0
declare -A reported=()
while IFS=$'\t' read -r symbol object; do
  source=${source_of[$object]}
  [ -n "$symbol" ] && [ -z "${allowed[$symbol ${source#"$root"/}]:-}" ] && [ -z "${reported[$symbol]:-}" ] || continue
  # The last name of the symbol, outside brackets: "kNone" of "hexwatch::NovelMessage::kNone[abi:cxx11]".
  variable=$(sed -e 's/^reference temporary #[0-9]* for //' -e 's/\[abi:[^]]*\]//g' <<<"$symbol" |
    awk '{ depth = 0; start = 1
           for (i = 1; i <= length($0); i++) {
             c = substr($0, i, 1)
             if (c ~ /[<({]/) depth++; else if (c ~ /[>)}]/) depth--
             else if (depth == 0 && substr($0, i, 2) == "::") start = i + 2
           }
           print substr($0, start) }')
  scope=${symbol%::*}
  need_static=0
  [[ $scope == *")" || $scope == *") const" ]] && [[ $scope != *"(anonymous namespace)" ]] && need_static=1
  # The last name of the scope, without its template arguments: "Cache" of "hexwatch::Cache<int>"; "-" for none.
  owner=-
  if [ "$scope" != "$symbol" ]; then
    owner=$(sed -e 's/^reference temporary #[0-9]* for //' -e 's/\[abi:[^]]*\]//g' <<<"$scope" |
      awk '{ depth = 0; out = ""
             for (i = 1; i <= length($0); i++) {
               c = substr($0, i, 1)
               if (c == "<") depth++; else if (c == ">") depth--
               else if (depth == 0 && substr($0, i, 2) == "::") { out = ""; i++ }
               else if (depth == 0) out = out c
             }
             print out }')
  fi
  found=$(declarations "$variable" "$need_static" "$owner" "$source" $(includes_of "$source"))
  problem=
  if [ -z "$found" ]; then
    problem="its declaration was not found"
  elif grep -q '^mutable' <<<"$found"; then
    problem="declared without const at $(grep '^mutable' <<<"$found" | head -1 | cut -f2 | sed "s|^$root/||")"
  fi
  if [ -n "$problem" ]; then
    echo "A mutable static: $symbol in ${object#"$build"/} ($problem)." >&2
    reported[$symbol]=1
    failures=$((failures + 1))
  fi
done <<<"$candidates"

if [ "$failures" -gt 0 ]; then
  echo "State belongs to the Instances of the running game: reach it through Shared<T>() or a Slot, or make it" \
    "const or constexpr where it never changes." >&2
  exit 1
fi
echo "No mutable statics outside Instances."
