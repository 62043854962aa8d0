#!/usr/bin/env bash
# Installs what the fuzz build needs beside tools/install-deps.sh: clang, its
# runtime libraries (libFuzzer and the sanitizers) and llvm-symbolizer for
# readable reports. Only the fuzz build needs them; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
PKGS=(clang libclang-rt-dev llvm)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
