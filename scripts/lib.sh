# Shared by ./play, ./check, .ci/run and the scripts here: installing what is missing, configuring and building.
# Sourced, not run. The caller is at the project's top folder.
#
# Settings, all optional:
#   MW_JOBS=N                build with N jobs (default: all cores)
#   MW_SKIP_INSTALL=1        never install Debian packages, only build
#   MW_EXTRA_PACKAGES="a b"  Debian packages to want on top of scripts/packages.txt

MW_ROOT=$(pwd)
MW_JOBS=${MW_JOBS:-$(nproc 2>/dev/null || echo 4)}
export MW_ROOT MW_JOBS
# Ninja shows finished/total, running and elapsed seconds on every line it prints.
export NINJA_STATUS=${NINJA_STATUS:-"[%f/%t %r running %es] "}

if [[ -t 2 ]]; then
    mw_bold=$'\e[1m' mw_red=$'\e[1;31m' mw_plain=$'\e[0m'
else
    mw_bold='' mw_red='' mw_plain=''
fi

mw_say() { printf '%s==> %s%s\n' "$mw_bold" "$*" "$mw_plain" >&2; }
mw_fail() { printf '%serror: %s%s\n' "$mw_red" "$*" "$mw_plain" >&2; }
mw_die() {
    mw_fail "$@"
    exit 1
}

# The wanted Debian packages, one a line.
mw_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]\+/\n/g' "$MW_ROOT/scripts/packages.txt" | grep -v '^$'
    local extra
    for extra in ${MW_EXTRA_PACKAGES:-}; do echo "$extra"; done
}

# The wanted packages that dpkg does not have installed.
mw_missing_packages() {
    local name
    while read -r name; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) != installed ]]; then
            echo "$name"
        fi
    done < <(mw_packages)
}

# Runs a command as root: directly when root already, else through sudo (mw_install_missing makes sure of one).
mw_as_root() {
    if [[ $(id -u) == 0 ]]; then
        env DEBIAN_FRONTEND=noninteractive "$@"
    else
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

# Installs the missing Debian packages of scripts/packages.txt, updating the package lists once first.
mw_install_missing() {
    [[ ${MW_SKIP_INSTALL:-0} == 1 ]] && return 0
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        mw_say "not a Debian system: make sure the packages of scripts/packages.txt (or their like) are installed"
        return 0
    fi
    local missing
    missing=$(mw_missing_packages | tr '\n' ' ')
    missing=${missing% }
    [[ -z $missing ]] && return 0

    if [[ $(id -u) != 0 ]] && ! command -v sudo >/dev/null; then
        mw_die "these Debian packages are missing and sudo is not here: as root, run apt-get install $missing"
    fi
    mw_say "installing missing Debian packages: $missing"
    mw_as_root apt-get update || mw_die "apt-get update failed; the packages still missing are: $missing"
    local name unknown=''
    for name in $missing; do
        if [[ $(apt-cache policy "$name" 2>/dev/null) != *"Candidate: "[!\(]* ]]; then
            unknown+=" $name"
        fi
    done
    [[ -n $unknown ]] && mw_die "Debian offers no package named:$unknown (see scripts/packages.txt)"
    # shellcheck disable=SC2086 # one word per package
    mw_as_root apt-get install -y $missing </dev/null || mw_die "apt-get could not install: $missing"
    local still
    still=$(mw_missing_packages | tr '\n' ' ')
    [[ -n $still ]] && mw_die "still not installed after apt-get: ${still% }"
    mw_say "installed: $missing"
}

# Configures a preset of CMakePresets.json when its build folder has not been set up yet. Once it has, Ninja
# reconfigures by itself whenever a CMakeLists.txt changes or a source file appears.
mw_configure() {
    local preset=$1
    if [[ ! -f $MW_ROOT/build/$preset/build.ninja ]]; then
        mw_say "configuring build/$preset"
        cmake --preset "$preset" || mw_die "configuring the $preset preset failed (see above)"
    fi
}

# Builds a preset: mw_build PRESET [cmake --build options, e.g. --target NAME].
mw_build() {
    local preset=$1
    shift
    mw_configure "$preset"
    mw_say "building build/$preset with $MW_JOBS jobs"
    cmake --build --preset "$preset" -j "$MW_JOBS" "$@" || mw_die "building the $preset preset failed (see above)"
}

# Starts a command beside others: mw_spawn FOLDER NAME COMMAND... runs it in FOLDER/NAME/, with at most MW_JOBS
# running at once, and keeps what it prints in FOLDER/NAME.log and its exit status in FOLDER/NAME.status. `wait`
# then waits for all of them; mw_spawned_ok FOLDER NAME tells whether one passed.
mw_spawn() {
    local folder=$1 name=$2
    shift 2
    while (($(jobs -rp | wc -l) >= MW_JOBS)); do
        wait -n || true
    done
    mkdir -p "$folder/$name"
    (
        if (cd "$folder/$name" && "$@") >"$folder/$name.log" 2>&1; then
            echo 0 >"$folder/$name.status"
        else
            echo $? >"$folder/$name.status"
        fi
    ) &
}
mw_spawned_ok() {
    [[ $(cat "$1/$2.status" 2>/dev/null) == 0 ]]
}

# Gives the programs run from here a temporary folder of their own below the build folder, emptied first, so that no
# test writes outside the repository and its build folder or leans on what an earlier run left behind.
mw_fresh_temporary() {
    local folder=$1/tmp
    rm -rf "$folder"
    mkdir -p "$folder"
    export TMPDIR=$folder TMP=$folder TEMP=$folder
}

# Runs each step of a folder in name order, stopping at the first that fails. A step is an executable file or a .sh
# run with bash, started from the top folder with MW_ROOT, MW_BUILD (the build folder) and MW_BIN (its programs).
mw_run_steps() {
    local folder=$1 step name started
    local -a steps=()
    for step in "$folder"/*; do
        [[ -f $step ]] || continue
        [[ $step == *.sh || -x $step ]] && steps+=("$step")
    done
    for step in "${steps[@]}"; do
        name=$(basename "$step")
        mw_say "step $name"
        started=$SECONDS
        if [[ $step == *.sh ]]; then
            bash "$step" || mw_die "step $name failed (${step#"$MW_ROOT"/})"
        else
            "$step" || mw_die "step $name failed (${step#"$MW_ROOT"/})"
        fi
        mw_say "step $name passed in $((SECONDS - started)) s"
    done
}
