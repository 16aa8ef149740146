#!/usr/bin/env bash
# The core's folders are its layers, lowest first; a file includes only its
# own layer and those below, always by the layer's name, and never the front
# ends (src/host, src/win32). The lowest four are the exchange library,
# which is installed on its own: its target is built from exactly those
# folders and the rest from the others.
set -uo pipefail
core=$(cd "$(dirname "$0")/../src/core" && pwd)
library=(helpers text geometry exchange)
above=(crossings symbols marks job dialog preview)
layers=("${library[@]}" "${above[@]}")
failures=0

rank() {
  local k
  for k in "${!layers[@]}"; do [ "${layers[$k]}" = "$1" ] && { echo "$k"; return; }; done
  echo -1
}

stray=$(find "$core" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \))
[ -z "$stray" ] || { echo "FAIL: sources at the root of src/core: $stray"; failures=$((failures + 1)); }

for dir in "$core"/*/; do
  layer=$(basename "$dir")
  own=$(rank "$layer")
  [ "$own" -ge 0 ] || { echo "FAIL: src/core/$layer is no layer"; failures=$((failures + 1)); continue; }
  while IFS=: read -r file line text; do
    inc=$(sed -n 's/.*#include "\([^"]*\)".*/\1/p' <<<"$text")
    case $inc in
      */*) ;;
      *) echo "FAIL: ${file#"$core"/}:$line includes \"$inc\" without its layer"; failures=$((failures + 1)); continue ;;
    esac
    to=$(rank "${inc%%/*}")
    if [ "$to" -lt 0 ]; then
      echo "FAIL: ${file#"$core"/}:$line includes \"$inc\", outside the core's layers"
      failures=$((failures + 1))
    elif [ "$own" -lt "${#library[@]}" ] && [ "$to" -ge "${#library[@]}" ]; then
      echo "FAIL: ${file#"$core"/}:$line includes \"$inc\": the exchange library reaches into m716's core"
      failures=$((failures + 1))
    elif [ "$to" -gt "$own" ]; then
      echo "FAIL: ${file#"$core"/}:$line ($layer) includes \"$inc\", a higher layer"
      failures=$((failures + 1))
    fi
  done < <(grep -n '#include "' "$dir"*.h "$dir"*.cpp 2>/dev/null)
done

# The targets follow the same cut: src/core/CMakeLists.txt names the folders
# of each.
cmake_list() { sed -n "s/^set($1 \(.*\))\$/\1/p" "$core/CMakeLists.txt"; }
[ "$(cmake_list M716_EXCHANGE_LAYERS)" = "${library[*]}" ] ||
  { echo "FAIL: m716_exchange is built from '$(cmake_list M716_EXCHANGE_LAYERS)', not '${library[*]}'"; failures=$((failures + 1)); }
[ "$(cmake_list M716_CORE_LAYERS)" = "${above[*]}" ] ||
  { echo "FAIL: m716_core is built from '$(cmake_list M716_CORE_LAYERS)', not '${above[*]}'"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures layering fault(s)"; exit 1; }
echo "every include keeps to the layers: ${library[*]} (the exchange library), ${above[*]}"
