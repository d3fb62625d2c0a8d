# The set-up that ./play and ./check share. Sourced from the project's root.

# Installs whatever packages.txt names and this machine lacks.
install_packages() {
    local wanted installed missing as_root=()
    # Further packages may be named, for a tool that only some runs need.
    wanted=$({ grep -vE '^\s*(#|$)' packages.txt; printf '%s\n' "$@"; } | grep . | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure the libraries in packages.txt are installed." >&2
        return
    fi
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    missing=$(comm -23 <(echo "$wanted") <(sort -u <<<"$installed") | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing Debian packages: $missing"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "There is no sudo here: install these packages as root, then run this again." >&2
            return 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER TARGET: configures on first use, then rebuilds what changed.
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build "$2" --target "$3"
}
