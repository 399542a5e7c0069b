# Shared by ./play, ./test and ./bench: installs what is missing, and builds. It leaves standard output to them.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|all
install_packages() {
    local list missing=() package as_root=()
    list=$(cat "$root/packages.txt")
    if [ "$1" = play ]; then list=$(sed '/^# Tests and checks only/,$d' <<<"$list"); fi
    for package in $(grep -v '^#' <<<"$list"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_in FOLDER "CMAKE OPTIONS" [TARGET...]
build_in() {
    local folder=$root/$1 options=$2 log
    shift 2
    mkdir -p "$folder"
    log=$folder/build.log
    [ -f "$folder/build.ninja" ] || echo "Building. The first time takes a few minutes." >&2
    if ! grep -qsxF -- "$options" "$folder/options.txt" || [ ! -f "$folder/build.ninja" ]; then
        cmake -S "$root" -B "$folder" -G Ninja $options >"$log" 2>&1 || { cat "$log" >&2; return 1; }
        echo "$options" >"$folder/options.txt"
    fi
    if [ -t 2 ]; then
        ninja -C "$folder" "$@" >&2
    else
        ninja -C "$folder" "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }
    fi
}
