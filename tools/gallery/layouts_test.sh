#!/usr/bin/env bash
# Pictures a few series and checks their layouts. Usage: layouts_test.sh GALLERY
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --only '^(earth-short-poor/(popups|upgrades)|moon-tall-rich/offers)$' "$scratch" >/dev/null
"$1" --check "$scratch"
