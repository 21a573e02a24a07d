# Shared by scripts/run and scripts/test: installs the Debian packages that are missing, then
# configures and builds into build/. Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

# What the program's own window decoration for Wayland desktops (src/platform/wayland/) is built
# with: Qt's Wayland client library and Qt's private headers that its decoration interface takes;
# the rest of that interface comes from the source package of the Qt Wayland library installed
# (fetch_qtwayland_source below). Without them the program is built without it.
decoration_packages=(qt6-wayland-dev qt6-base-private-dev)
# What building and running need, by Debian package; Qt's own texts in German come from
# qt6-translations-l10n; the design font's folder is added to fontconfig directly
# (libfontconfig-dev, found through pkg-config).
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-wine qt6-translations-l10n
    libfontconfig-dev pkgconf "${decoration_packages[@]}")
# What scripts/package needs besides for the .deb: CPack's dependency lookup (dpkg-shlibdeps,
# file), and lintian.
package_packages=(dpkg-dev file lintian)
# What the checks of scripts/test need besides: static analysis, the installed desktop files,
# starting the menu entry (gio) and the .deb, the locales whose code pages the tests start Wine
# in, and the sources from which a test makes a locale that has no UTF-8 twin (locales).
check_packages=(clang-format clang-tidy desktop-file-utils appstream libglib2.0-bin locales-all locales
    "${package_packages[@]}")
# What the fuzzers need: clang with libFuzzer and the sanitizer runtimes, and Wine's own tables of
# letter cases and code pages (libwine), against which the paths target checks the path rules.
fuzz_packages=(clang libclang-rt-14-dev libwine)
# What the Windows build needs besides: the MinGW-w64 cross compiler, Wine for its tests, and
# 7-Zip, which packs the zip smaller than CPack does and lists its entries for the check.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 p7zip-full)
# What the screen reader check needs: a virtual display, a D-Bus session with the accessibility
# bus, and the accessibility client library for Python.
screen_reader_packages=(xvfb dbus at-spi2-core python3-pyatspi openbox x11-utils xdotool)
# What the Wayland check needs: a compositor that runs headless (weston, whose
# weston-screenshooter takes the pictures and weston-info tells when it is ready) and Qt's Wayland
# plugin; for the frame under a pointer, a virtual display for weston's X11 backend and xdotool,
# which moves its pointer.
wayland_packages=(weston qt6-wayland xvfb xdotool)

# The Qt kit for Windows: Qt 6.4.2 built with MinGW-w64 (scripts/make-qt-kit makes one). Taken
# from $SCRIPTLOTSE_QT_KIT when set, else from beside the repository (../shared/windows-kit/,
# where CI keeps it), else from the per-user cache that scripts/make-qt-kit fills.
qt_kit_name=qt-6.4.2-mingw64.tar.xz
qt_kit_cache="${XDG_CACHE_HOME:-$HOME/.cache}/scriptlotse"

# Prints the kit's path; fails when there is none. $SCRIPTLOTSE_QT_KIT may name the kit's file or
# the folder that holds it; one that names neither is printed as it is, for the build to report.
find_qt_kit() {
    if [ -n "${SCRIPTLOTSE_QT_KIT:-}" ]; then
        if [ -d "$SCRIPTLOTSE_QT_KIT" ]; then
            echo "$(cd "$SCRIPTLOTSE_QT_KIT" && pwd)/$qt_kit_name"
        else
            echo "$SCRIPTLOTSE_QT_KIT"
        fi
        return 0
    fi
    local place
    for place in "$repo_root/../shared/windows-kit" "$qt_kit_cache"; do
        if [ -f "$place/$qt_kit_name" ]; then
            echo "$(cd "$place" && pwd)/$qt_kit_name"
            return 0
        fi
    done
    return 1
}

# apt waits up to ten minutes for another install to let go of the package lock instead of
# failing at once (exit 100) while one runs.
apt_waits=(-o DPkg::Lock::Timeout=600)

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
    "${sudo[@]}" apt-get "${apt_waits[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${apt_waits[@]}" install -y -qq \
        --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# Qt's Wayland client library takes window decorations from plugins built against headers that
# Debian does not package (Qt's private interface), so they come from Debian's source package of
# the very version installed, which keeps the plugin's binary interface that of the library. apt
# fetches it through an index of its own in the build directory (the system's sources and lists
# stay as they are) and checks it against Debian's signed index; once unpacked, it stays there.
# The part of it the build reads goes to build/qtwayland-source/tree, where CMake looks for it. Prints a line and
# returns 0 where it cannot be had: the program is then built without its decoration.
fetch_qtwayland_source() {
    local place="$build_dir/qtwayland-source"
    [ -f "$place/tree/.unpacked" ] && return 0
    local version
    version=$(dpkg-query -W -f='${Version}' libqt6waylandclient6 2>/dev/null) || {
        echo "No Qt Wayland client library installed: building without the Wayland decoration"
        return 0
    }
    mkdir -p "$place/lists/partial" "$place/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
        > "$place/sources.list"
    local apt_own=(-o "Dir::Etc::SourceList=$place/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$place/lists" -o "Dir::Cache=$place/cache"
        -o APT::Sandbox::User=root)
    if ! (cd "$place" && apt-get "${apt_own[@]}" -qq update \
        && apt-get "${apt_own[@]}" -qq source --download-only "qt6-wayland=$version") >/dev/null; then
        echo "Debian's source of qt6-wayland $version could not be fetched: building without the Wayland decoration"
        return 0
    fi
    # The index (20 MB) has served; of the source, the client library's folder (its headers) and
    # the version file are all the build reads.
    rm -rf "$place/lists" "$place/cache" "$place/tree"
    mkdir -p "$place/tree"
    tar -xJf "$place"/qt6-wayland_"${version%-*}".orig.tar.xz -C "$place/tree" --strip-components=1 \
        --no-same-owner --wildcards '*/.cmake.conf' '*/src/client/*'
    touch "$place/tree/.unpacked"
    # A build directory configured before has to look again to find it.
    if [ -f "$build_dir/build.ninja" ]; then
        cmake -S "$repo_root" -B "$build_dir" > /dev/null
    fi
}

# Configures build/ the first time, with the default preset of CMakePresets.json; arguments go to
# CMake's configure step.
configure() {
    fetch_qtwayland_source
    if [ ! -f "$build_dir/build.ninja" ]; then
        cmake -S "$repo_root" --preset default "$@"
    fi
}

configure_and_build() {
    configure "$@"
    cmake --build "$build_dir"
}
