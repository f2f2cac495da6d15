# What the scripts share: installing the tools, building, and a private Wine desktop.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

# What has been started, for stop_desktops.
display_pids=()
prefixes=()

# No script ends without saying where.
set -E
trap 'echo "${BASH_SOURCE[0]##*/}:$LINENO: exit code $? from: $BASH_COMMAND" >&2' ERR

# Ends the script with a message, and with what the step wrote if it has a log.
fail() {
    echo "$1" >&2
    [[ -z ${2:-} ]] || cat "$2" >&2
    exit 1
}

# Runs a step whose output matters only when it fails. The log is a file, because the programs that
# Wine leaves running would hold a pipe open.
quietly() {
    WINEDEBUG=fixme-all "$@" >"$TMPDIR/step.log" 2>&1 ||
        fail "Exit code $? from \"$*\" in $WINEPREFIX:" "$TMPDIR/step.log"
}

# Repeats a command until it succeeds, for at most so many seconds.
wait_for() {
    local deadline=$((SECONDS + $1))
    until "${@:2}"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *' installed' ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends \
        -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

# Without its preloader, about one start of Wine in 2,500 finds its own heap at an address that
# Windows programs need, and fails.
install_tools() {
    install_packages g++-mingw-w64-x86-64-posix cmake ninja-build clang-format googletest \
        nlohmann-json3-dev wine wine64 wine64-preloader xvfb xauth xdotool locales \
        fonts-wqy-microhei imagemagick
}

# Builds the given targets, or everything.
build_targets() {
    install_tools
    [[ -f $build/build.ninja ]] ||
        cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake"
    ninja -C "$build" "$@"
}

# Starts an X server on a free display number and points DISPLAY at it.
start_display() {
    local number log=$TMPDIR/display-${#display_pids[@]}.log
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset \
        2>"$log")
    display_pids+=($!)
    read -r -t 60 -u "$display_pipe" number || fail "Xvfb did not start:" "$log"
    export DISPLAY=:$number
}

set_wine_option() {
    quietly wine reg add "HKCU\\Software\\Wine\\$1" "${@:2}" /f
}

# Starts Wine on this checkout's own prefix, as a Chinese Windows: code page 936 and a 宋体.
start_wine() {
    export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    export LOCPATH=$build/locale
    prefixes+=("$WINEPREFIX")
    if [[ ! -d $LOCPATH/zh_CN.UTF-8 ]]; then
        mkdir -p "$LOCPATH"
        localedef -i zh_CN -f UTF-8 "$LOCPATH/zh_CN.UTF-8"
    fi
    # Bash itself cannot load a locale from LOCPATH and would warn; its children can.
    { export LC_ALL=zh_CN.UTF-8; } 2>/dev/null
    if [[ ! -f $WINEPREFIX/ready ]]; then
        echo "Preparing a Wine prefix in $WINEPREFIX"
        quietly wine wineboot --init
        set_wine_option 'Fonts\Replacements' /v 宋体 /d 'WenQuanYi Micro Hei'
        # A crash must end the program, not wait behind a dialog.
        set_wine_option WineDbg /v ShowCrashDialog /t REG_DWORD /d 0
        wineserver -w
        touch "$WINEPREFIX/ready"
    fi
    # The private display has no window manager. Unless it is told so, Wine waits two seconds for one
    # whenever a window is hidden.
    local managed=Y
    ((${#display_pids[@]} == 0)) || managed=N
    if ! grep -q "^\"Managed\"=\"$managed\"" "$WINEPREFIX/user.reg"; then
        set_wine_option 'X11 Driver' /v Managed /d $managed
        wineserver -w
    fi
    keep_wine_running
}

# Wine builds its desktop for the first program and takes it down after the last, which costs a
# second each time and holds that program's output open. An idle shell keeps it standing.
keep_wine_running() {
    local log=$TMPDIR/shell-${#prefixes[@]}.log
    exec {idle_shell}> >(WINEDEBUG=fixme-all exec wine cmd /k echo shell-is-up >"$log" 2>&1)
    # Two programs that find no server each make a folder for one, and one of them then fails.
    wait_for 60 grep -qs shell-is-up "$log" || fail "Wine did not start in $WINEPREFIX:" "$log"
    quietly wine rundll32
}

# Comes before any display or Wine. Wine never removes its servers' folders, so they go into a
# temporary folder that ends with the script.
prepare_desktops() {
    TMPDIR=$(mktemp -d)
    export TMPDIR
    trap stop_desktops EXIT
}

stop_desktops() {
    local prefix
    for prefix in "${prefixes[@]}"; do
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        WINEPREFIX=$prefix wineserver -w
    done
    ((${#display_pids[@]} == 0)) || kill "${display_pids[@]}" 2>/dev/null || true
    rm -rf "$TMPDIR"
}

# A desktop that nobody else sees, ended when the script ends.
start_private_desktop() {
    prepare_desktops
    start_display
    start_wine
}

# So many private desktops, for lib/on-free-desktop to hand out. Each needs a prefix of its own,
# because Wine has one focus, one capture and one clipboard to a prefix; they share Windows' files.
start_desktop_pool() {
    local number
    export CORVANTA_DESKTOPS=$build/desktops
    start_private_desktop
    rm -rf "$CORVANTA_DESKTOPS"
    for ((number = 1; number <= $1; ++number)); do
        WINEPREFIX=$CORVANTA_DESKTOPS/$number
        prefixes+=("$WINEPREFIX")
        mkdir -p "$WINEPREFIX"
        cp -al "$build/wine/drive_c" "$WINEPREFIX"
        cp -a "$build"/wine/{dosdevices,*.reg,.update-timestamp} "$WINEPREFIX"
        start_display
        echo "$DISPLAY" >"$WINEPREFIX/display"
        keep_wine_running
    done
}

cpp_files() {
    find "$root" -path "$build" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
