# Installs the Debian packages that ./play and ./check need. Sourced by both.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev rapidjson-dev libpugixml-dev libcurl4-openssl-dev libmd-dev libfmt-dev libcli11-dev
    librsvg2-dev libcairo2-dev libpng-dev libmp3lame-dev fonts-lxgw-wenkai fonts-yanone-kaffeesatz
)
CHECK_PACKAGES=(libgtest-dev libgmock-dev libcpp-httplib-dev xvfb xauth xdotool clang-format git)

# These are often installed by other means than the package manager, so ask for the command.
command -v npm >/dev/null || GAME_PACKAGES+=(npm)
command -v javac >/dev/null || CHECK_PACKAGES+=(default-jdk-headless)

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Ombrix needs what Debian 12 calls: $*" >&2
        return
    fi
    # One question for all: asking for each would hold up every start by seconds.
    local missing=() package states
    states=$(dpkg-query -W -f='<${Package} ${db:Status-Status}>' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $states == *"<$package installed>"* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    as_root+=(env DEBIAN_FRONTEND=noninteractive)

    # Either may fail and the packages still be had: one dead source spoils an update, and what an interrupted
    # installation left half done may need --fix-broken as well.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" dpkg --configure --pending || true
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends --fix-broken "${missing[@]}"
}
