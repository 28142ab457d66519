# Sourced by play.sh and test.sh: the Debian 12 packages that they need, and how to get them.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ca-certificates xdg-utils
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libdecor-0-plugin-1-cairo
    libbullet-dev libglm-dev libmeshoptimizer-dev libopenal-dev
    libfreetype-dev fonts-mplus fonts-vlgothic libcairo2-dev libjpeg62-turbo-dev libpng-dev
    libssl-dev nlohmann-json3-dev libenet-dev libcurl4-openssl-dev libmicrohttpd-dev
    libsqlite3-dev libpq-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
)

TEST_PACKAGES=(git clang-format openssl postgresql nginx xvfb xdotool x11-apps netpbm)

# The tests start nginx themselves, each on a port of its own: the service that its package starts would
# serve a page on port 80 of every address, now and at every boot.
QUIET_SERVICES=(nginx)

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

is_installed() {
    dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# On Debian 12 installs those of the named packages that are missing; elsewhere names them.
ensure_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. Tarnwick needs your system's" >&2
        echo "equivalents of these packages, which were not found: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
    quiet_services "${missing[@]}"
}

# Stops the services in QUIET_SERVICES that installing the named packages started, and keeps them from
# starting at boot. One that was there before is left as it was, since its package was not installed here.
quiet_services() {
    local package
    for package in "$@"; do
        [[ " ${QUIET_SERVICES[*]} " == *" $package "* ]] || continue
        echo "Stopping the $package service that its package started"
        if [ -d /run/systemd/system ]; then
            "${as_root[@]}" systemctl disable --now --quiet "$package.service" || true
        else
            "${as_root[@]}" invoke-rc.d "$package" stop || true
            "${as_root[@]}" update-rc.d "$package" disable || true
        fi
    done
}
