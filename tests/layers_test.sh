#!/usr/bin/env bash
# All layers share one include path, so only this check keeps an include from pointing to a later one.
# Usage: layers_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

declare -A may_include
earlier=
for layer in engine core shell screens floor progression; do
    earlier+="$layer|"
    may_include[$layer]=${earlier%|}
done
may_include[platform]="${may_include[shell]}|platform"
may_include[app]="${earlier}platform|app"

status=0
for folder in */; do
    layer=${folder%/}
    if [[ ! -v may_include[$layer] ]]; then
        echo "src/$layer is no known layer: add it to $0."
        status=1
    elif grep -rn '^#include "' "$layer" | grep -vE "#include \"(${may_include[$layer]})/[a-z0-9_/]+\.hpp\""; then
        echo "src/$layer may include only from ${may_include[$layer]//|/, }, by a path that starts at src/."
        status=1
    fi
    if [[ $layer != platform ]] && grep -rnE '^#include <(SDL|curl/)' "$layer"; then
        echo "Only src/platform may see SDL or the network."
        status=1
    fi
done
exit $status
