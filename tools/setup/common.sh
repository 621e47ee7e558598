# Shared by ./play, ./check and bench/run, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# install_packages [LIST]: the Debian packages named in LIST, by default those that the game needs.
install_packages() {
    local list=${1:-$root/tools/setup/packages.txt}
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of ${list#"$root/"} yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$list"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$root/$1 target=$2
    shift 2
    if [ ! -f "$folder/build.ninja" ]; then
        # With the compiler that the game is developed with, a warning is a mistake; another may warn of other things.
        if [ -z "${CXX:-}" ] && command -v clang++-16 >/dev/null; then
            set -- -DCMAKE_CXX_COMPILER=clang++-16 -DFIVELANE_WERROR=ON "$@"
        fi
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    fi
    cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}

# Without this ccache declines every file that uses a precompiled header.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
