# Shared by ./play and ./check: gets a Debian 12 machine from a fresh clone to a finished build.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

announce() {
    printf '==> %s\n' "$*" >&2
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        announce "Not a Debian system: make sure the libraries in scripts/packages.txt are installed"
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    ((${#missing[@]})) || return 0

    announce "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        announce "Configuring the $preset build"
        cmake -S "$root" --preset "$preset" >&2
    fi
    announce "Building and baking"
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
