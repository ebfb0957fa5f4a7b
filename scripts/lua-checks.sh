#!/usr/bin/env bash
# Builds the Debian package's Lua as its static C++ library, with Lua's own API checks on, into
# build/lua-checks-library, for the lua-checks preset. A host call at an invalid stack index then
# stops at once on an assertion, wherever the library happens to be mapped. Adds a source line for
# the configured mirror when there is none; fails, saying so, when the source package cannot be had.
set -euo pipefail
source "$(dirname "$0")/common.sh"

out=$root/build/lua-checks-library
library=$out/liblua5.3-c++.a
[[ -f $library ]] && exit 0

# The binary packages' own sources, as a deb-src entry of their own.
add_source_packages() {
    local list=/etc/apt/sources.list.d/debian.sources
    local sources=/etc/apt/sources.list.d/vesk-sources.sources
    grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d && return
    [[ -f $list ]] && ((EUID == 0)) || return 0
    sed 's/^Types: deb$/Types: deb-src/' "$list" >"$sources"
    apt-get update >/dev/null
}

add_source_packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && apt-get source lua5.3 >"$work/source.log" 2>&1); then
    echo "the source package of lua5.3 cannot be had here:" >&2
    tail -n 3 "$work/source.log" >&2
    exit 1
fi
src=$(echo "$work"/lua5.3-*/src)

# What the package's build passes, with the checks added and the assertions they use kept.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
printf '#ifndef _LUA_DEB_MULTIARCH_\n#define _LUA_DEB_MULTIARCH_\n#define DEB_HOST_MULTIARCH "%s"\n#endif\n' \
    "$multiarch" >"$src/lua5.3-deb-multiarch.h"
flags=(-x c++ -O2 -g -DLUA_COMPAT_5_2 -DLUA_USE_LINUX -DLUA_USE_APICHECK -UNDEBUG)

objects=()
for file in "$src"/l*.c; do
    case $(basename "$file") in lua.c | luac.c) continue ;; esac
    object=$work/$(basename "$file" .c).o
    g++ "${flags[@]}" -c "$file" -o "$object"
    objects+=("$object")
done
mkdir -p "$out"
ar rcs "$library.part" "${objects[@]}"
mv "$library.part" "$library"
echo "built $library"
