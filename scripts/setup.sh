# shellcheck shell=bash
# What ./play and ./check share: installing packages and building. Sourced from the project's root.

# Prints the packages that "play" or "check" needs.
needed_packages() {
    local last='$'
    [[ $1 == play ]] && last='/^\[check\]/'
    sed -n "1,${last}p" packages.txt | grep -E '^[a-z0-9]'
}

install_packages() {
    local needed missing sudo=()
    mapfile -t needed < <(needed_packages "$1")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -f build/release/libtablebright.so ]] ||
            echo "This system does not use Debian's packages. The game needs the equivalents of: ${needed[*]}" >&2
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${needed[@]}" | sort) <(
        dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${needed[@]}" 2>/dev/null |
            sed -n 's/^installed //p' | sort
    ))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Builds whatever is stale of the resources and of one CMake preset; silent when nothing is.
# Further arguments go to the build.
build() {
    /usr/bin/python3 resources/build.py build/resources
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$@" | sed -u '/Re-checking globbed directories/d; /^ninja: no work to do/d'
}
