# Shared by run.sh and test.sh, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local name purpose missing=() reasons=""
    while read -r name purpose; do
        [[ -z $name || $name == \#* ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) == installed ]] && continue
        missing+=("$name")
        reasons+=$(printf '\n  %-22s %s' "$name" "$purpose")
    done <packages.txt
    ((${#missing[@]} > 0)) || return 0

    if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
        echo "This is not Debian 12. Ironwake needs your system's equivalents of:$reasons"
        echo "Trying the build anyway."
        return 0
    fi

    local as_root=()
    echo "Ironwake needs these packages, which will now be installed:$reasons"
    if ((EUID != 0)); then
        echo "Installing them takes administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds the given targets of a preset, or all of it.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
