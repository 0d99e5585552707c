# Shared by run.sh and test.sh: installs missing Debian packages and builds.
# Sourced, not run.

# Installs the named Debian packages that are not installed yet.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Lets apt install packages of another architecture (multiarch), e.g. arm64.
ensure_foreign_architecture() {
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    echo "Adding the $1 architecture"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture "$1"
    "${sudo[@]}" apt-get update -qq
}

# What cross-building for 64-bit ARM and running its tests under emulation needs.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user-static qt6-base-dev:arm64 libgl-dev:arm64 libxkbcommon-dev:arm64)

# What building the project needs.
BUILD_PACKAGES=(g++ cmake ninja-build ccache pkgconf qt6-base-dev qt6-base-private-dev libgl-dev libbenchmark-dev fonts-dejavu-core)

# What building the Python bindings (-DTESSAMAR_PYTHON=ON) and their tests need.
PYTHON_PACKAGES=(python3-dev python3-pyqt6 pyqt6-dev sip-tools python3-pyqtbuild qmake6 python3-pytest python3-pytestqt)

# What building the API reference (the docs target) needs.
DOCS_PACKAGES=(doxygen)

# Configures and builds one build folder: configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -- -j"$(nproc)"
}
