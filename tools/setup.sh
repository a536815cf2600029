# Shared by the project's commands: sourced from the project's root.

say() { printf '== %s\n' "$*" >&2; }
fail() {
    printf 'Stopped: %s\n' "$*" >&2
    exit 1
}

# Installs those of the given Debian packages that are missing. The package manager's own output, which even when
# asked to be quiet runs to a line or more for every package, goes to a log in build/; its end is shown when it fails.
install_packages() {
    command -v dpkg-query >/dev/null || {
        say "This is not Debian, so these packages' equivalents must be installed already: $*"
        return
    }
    local package missing=() as_root=() log=build/packages.log
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID)); then
        command -v sudo >/dev/null || fail "installing needs root or sudo. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    mkdir -p build
    say "Installing ${missing[*]}; the package manager's output goes to $log"
    {
        "${as_root[@]}" apt-get update -q &&
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
                "${missing[@]}"
    } >"$log" 2>&1 </dev/null || {
        tail -n 15 "$log" | tr -d '\0' >&2
        fail "the packages could not be installed; the package manager's whole output is in $log"
    }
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
