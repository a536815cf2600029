# Shared by the project's commands: sourced from the project's root.

say() { printf '== %s\n' "$*" >&2; }
fail() {
    printf 'Stopped: %s\n' "$*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || {
        say "This is not Debian, so these packages' equivalents must be installed already: $*"
        return
    }
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID)); then
        command -v sudo >/dev/null || fail "installing needs root or sudo. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2 || fail "the package lists could not be updated."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        fail "the packages could not be installed."
}

# build PRESET TARGET...
build() {
    local preset=$1 packages
    shift
    mapfile -t packages <packages.txt
    install_packages "${packages[@]}"
    say "Building $* in build/$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2 ||
        fail "CMake could not set up the build."
    cmake --build "build/$preset" --target "$@" >&2 || fail "the build failed."
}
