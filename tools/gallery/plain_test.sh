#!/usr/bin/env bash
# Pictures the richest and the poorest series both ways, and fails where a shortcut changes a pixel. Usage:
# plain_test.sh GALLERY
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --only '^(earth-tall-rich|moon-short-rich|earth-short-poor)/' --against-plain "$scratch" >/dev/null
