# Shared by ./run and ./test, which source it from the root of the checkout.

fail() {
    echo "railhead: $*" >&2
    exit 1
}

# listed_packages all|game: the packages of packages.txt, with or without its testing section.
listed_packages() {
    local last='$'
    [[ $1 == game ]] && last='/^# Testing/'
    sed -n "1,${last}p" packages.txt | grep -Ev '^(#|$)'
}

is_debian_12() {
    [[ -r /etc/os-release ]] && (source /etc/os-release && [[ $ID == debian && ${VERSION_ID:-} == 12 ]])
}

# install_packages all|game
install_packages() {
    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs these, or their equivalents:" >&2
        listed_packages "$1" | xargs | fold -s -w 100 >&2
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(comm -23 <(listed_packages "$1" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    # One unreachable third-party source fails the update, but need not fail the installation.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
        fail "the packages could not be installed; mend what apt reports above and try again"
}

# One job per core, but no more than the memory can hold.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# configure FOLDER [NAME=VALUE...]: does nothing when the folder already has these settings.
configure() {
    local folder=$1 setting output current=true
    shift
    [[ -f $folder/build.ninja ]] || current=false
    for setting in "$@"; do
        grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$folder/CMakeCache.txt" || current=false
    done
    $current && return

    echo "Configuring $folder" >&2
    output=$(cmake -S . -B "$folder" -G Ninja "${@/#/-D}" 2>&1) ||
        fail "$output"$'\n'"the build could not be configured; is everything in packages.txt installed?"
}

# build FOLDER TARGET...: shows one progress line on a terminal, and otherwise only problems.
build() {
    local folder=$1 quiet=()
    shift
    [[ -t 2 ]] || quiet=(--quiet)
    echo "Building (the first time takes some minutes)" >&2
    NINJA_STATUS='[%p] ' ninja -C "$folder" -j "$(build_jobs)" "${quiet[@]}" "$@" >&2 ||
        fail "the build failed; the reason is above"
}
