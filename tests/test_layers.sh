#!/usr/bin/env bash
# The core's folders are its layers, lowest first; a file includes only its
# own layer and those below, always by the layer's name, and never the front
# ends (src/host, src/win32).
set -uo pipefail
core=$(cd "$(dirname "$0")/../src/core" && pwd)
layers=(helpers text geometry exchange crossings tool preview)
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
    elif [ "$to" -gt "$own" ]; then
      echo "FAIL: ${file#"$core"/}:$line ($layer) includes \"$inc\", a higher layer"
      failures=$((failures + 1))
    fi
  done < <(grep -n '#include "' "$dir"*.h "$dir"*.cpp 2>/dev/null)
done

[ "$failures" -eq 0 ] || { echo "$failures layering fault(s)"; exit 1; }
echo "every include keeps to the layers: ${layers[*]}"
