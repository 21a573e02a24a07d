# Shared by scripts/run and scripts/test: installs the Debian packages that are missing, then
# configures and builds into build/. Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

# What building and running need, by Debian package.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-wine)
# What the checks of scripts/test need besides: static analysis, the installed desktop files, and
# the locales whose code pages the tests start Wine in.
check_packages=(clang-format clang-tidy desktop-file-utils appstream locales-all)
# What the fuzzers need: clang with libFuzzer and the sanitizer runtimes.
fuzz_packages=(clang libclang-rt-14-dev)
# What the Windows build needs besides: the MinGW-w64 cross compiler, and Wine for its tests.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)
# What the screen reader check needs: a virtual display, a D-Bus session with the accessibility
# bus, and the accessibility client library for Python.
screen_reader_packages=(xvfb dbus at-spi2-core python3-pyatspi)

install_missing_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Configures build/ the first time; arguments go to CMake's configure step.
configure() {
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S "$repo_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
}

configure_and_build() {
    configure "$@"
    cmake --build "$build_dir"
}
