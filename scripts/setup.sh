#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing and we may install.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libfreetype-dev fonts-dejavu-core tzdata clang libclang-rt-dev
          libsdl2-dev libpng-dev fonts-wqy-microhei xvfb xauth clang-format)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    apt=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    apt=(sudo apt-get)
else
    echo "setup: missing packages: ${missing[*]}" >&2
    echo "setup: run as root (or with sudo) to install them: apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" install -y --no-install-recommends "${missing[@]}" || {
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
