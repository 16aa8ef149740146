#!/usr/bin/env bash
# Runs a test binary with a gtest filter as an unprivileged user, for the
# tests that permissions decide (they skip themselves as the superuser).
# Arguments: the test binary and the filter. Exit 77 (skipped) only where no
# such user can be had.
set -euo pipefail
binary=$1
filter=$2
if [ "$(id -u)" -ne 0 ]; then
  exec "$binary" --gtest_filter="$filter"
fi
if ! command -v setpriv >/dev/null; then
  echo "setpriv is missing: no unprivileged user to run as" >&2
  exit 77
fi
uid=65534  # nobody
# A folder the user owns, holding a copy of the binary: the build folder
# may lie where that user cannot reach.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/m716-unprivileged.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$binary" "$scratch/"
chown -R "$uid:$uid" "$scratch"
cd "$scratch"
setpriv --reuid="$uid" --regid="$uid" --clear-groups \
  env M716_SCRATCH="$scratch" HOME="$scratch" "$scratch/$(basename "$binary")" --gtest_filter="$filter"
