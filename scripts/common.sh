# Shared by ./play and ./check. Expects the project root as the working directory.

# install_packages play|check: installs whatever is missing of scripts/packages.txt.
install_packages() {
    local last='$' missing=() package
    [ "$1" = check ] || last='/^\[check\]/'
    for package in $(sed -n "1,${last}p" scripts/packages.txt | grep -E '^[a-z0-9]'); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
