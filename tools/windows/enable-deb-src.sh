#!/usr/bin/env bash
# Lets `apt-get source` reach the Debian archive this machine already uses: adds
# deb-src entries beside the configured deb entries (once) and updates the lists.
set -euo pipefail

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

has_deb_src() {
  grep -qsE '^[[:space:]]*deb-src[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list && return 0
  grep -qsE '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources && return 0
  return 1
}

if ! has_deb_src; then
  target=/etc/apt/sources.list.d/tervenix-deb-src
  # deb822 files: the same stanzas with Types: deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -qE '^URIs:.*debian' "$f" || continue
    sed -E 's/^Types:[[:space:]]*deb$/Types: deb-src/' "$f" | as_root tee -a "$target.sources" >/dev/null
    printf '\n' | as_root tee -a "$target.sources" >/dev/null
  done
  # One-line format: each deb line again as deb-src.
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    grep -E '^[[:space:]]*deb[[:space:]].*debian' "$f" | sed -E 's/^([[:space:]]*)deb /\1deb-src /' \
      | as_root tee -a "$target.list" >/dev/null || true
  done
  as_root apt-get update
fi
