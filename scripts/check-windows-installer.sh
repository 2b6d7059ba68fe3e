#!/usr/bin/env bash
# Checks the Windows release in dist/ under wine, on a virtual X display, in a wine prefix of its
# own that is made anew each run (build/windows/wineprefix-install):
#   - the installer, run silently, puts every file of the portable zip's folder into the user's
#     programs folder with the same bytes, and adds the uninstaller, the Start-menu shortcut and
#     the entry of the installed programs; the installed program answers --version;
#   - the uninstaller, run silently, removes all of that again, but keeps the files a user put
#     into the program's folders, and the folders that hold them;
#   - the zip, unpacked anywhere, runs from there, and the program writes nothing beside itself.
# Prints one line per check and a summary; exits non-zero when a check fails. The release files
# are found by the version in CMakeLists.txt. With CORVID_UNDER_XVFB set, uses the X display of
# DISPLAY instead of starting one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

source scripts/windows-release.sh
setup=$root/$release_setup
zip=$root/$release_zip
for file in "$setup" "$zip"; do
    if [[ ! -f $file ]]; then
        echo "$file is missing: scripts/build-windows.sh makes it." >&2
        exit 1
    fi
done

bash scripts/install-deps.sh wine wine64 unzip xvfb xauth xdotool
if [[ -z ${CORVID_UNDER_XVFB:-} ]]; then
    CORVID_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
start=$(date +%s)

product="Corvid Config Tool"
program=QuillCFG.exe
uninstaller="Uninstall $product.exe"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvid.QuillCFG'
expected_version="QuillCFG ($product) $version"$'\r'

export WINEPREFIX=$root/build/windows/wineprefix-install
# Quiet, no offer to install Mono or Gecko, and no menu entries on the Linux desktop for the
# shortcuts the installer makes.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
source scripts/wine-programs.sh

scratch=$(mktemp -d)
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT

passed=0
failed=0
# check WHAT COMMAND...: runs the command and prints one line for it; what the command prints
# explains a failure.
check() {
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then
        echo "ok      $what"
        passed=$((passed + 1))
    else
        echo "FAILED  $what"
        [[ -z $output ]] || sed 's/^/        /' <<<"$output"
        failed=$((failed + 1))
    fi
}

# The files under a folder, one relative path a line, sorted; with "-d", the folders too.
list_files() {
    local types=(-type f)
    [[ ${2:-} == -d ]] && types=(-mindepth 1)
    (cd "$1" && find . "${types[@]}" | sed 's|^\./||' | LC_ALL=C sort)
}

# same_files FOLDER: FOLDER holds the portable folder's files, with the same bytes, and besides
# them only the uninstaller.
same_files() {
    local folder=$1 status=0 file
    while read -r file; do
        if [[ ! -f $folder/$file ]]; then
            echo "missing: $file" && status=1
        elif ! cmp -s "$portable/$file" "$folder/$file"; then
            echo "other bytes: $file" && status=1
        fi
    done < <(list_files "$portable")
    while read -r file; do
        [[ -f $portable/$file || $file == "$uninstaller" ]] || { echo "not from the zip: $file" && status=1; }
    done < <(list_files "$folder")
    return "$status"
}

# answers_version EXE: the program prints its name and version, and nothing else.
answers_version() {
    local output
    output=$("$wine" "$1" --version) || { echo "exit status $?"; return 1; }
    [[ $output == "$expected_version" ]] || { echo "printed: $(printf %q "$output")"; return 1; }
}

# key_value NAME: the value NAME of the uninstall entry, as reg prints it.
key_value() {
    "$wine" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
entry_points_here() {
    local location uninstall
    location=$(key_value InstallLocation)
    uninstall=$(key_value UninstallString)
    [[ $location == "$install_path" ]] || { echo "InstallLocation: $location"; return 1; }
    [[ $uninstall == "\"$install_path\\$uninstaller\"" ]] || { echo "UninstallString: $uninstall"; return 1; }
}
no_entry() {
    ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1
}

# shortcut_to_program: the Start-menu shortcut names the installed program.
shortcut_to_program() {
    [[ -f $shortcut ]] || { echo "no $shortcut"; return 1; }
    grep -aqF "$install_path\\$program" "$shortcut" || { echo "it does not name $install_path\\$program"; return 1; }
}

# gone_after_uninstall: nothing installed is left but the folders that hold the user's files.
gone_after_uninstall() {
    local left
    left=$(list_files "$install_dir" -d | grep -vxF -e "$notes" -e "$style" -e "${style%%/*}") || true
    [[ -z $left ]] || { sed 's/^/left behind: /' <<<"$left"; return 1; }
}
user_files_kept() {
    [[ $(cat "$install_dir/$notes" 2>/dev/null) == "$notes_text" ]] || { echo "$notes is gone or changed"; return 1; }
    [[ $(cat "$install_dir/$style" 2>/dev/null) == "$style_text" ]] || { echo "$style is gone or changed"; return 1; }
}

# runs_and_leaves_folder_alone FOLDER: the program's window opens from FOLDER and closes when
# asked, and FOLDER holds the same files and folders as before.
runs_and_leaves_folder_alone() {
    local folder=$1 before window="" pid
    before=$(list_files "$folder" -d)
    "$wine" "$folder/$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 40); do
        sleep 0.5
        window=$(xdotool search --onlyvisible --name "^$product" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
    done
    if [[ -z $window ]]; then
        echo "the window did not appear"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    # As Windows asks a program to close at log-off: its windows get WM_CLOSE.
    "$wine" taskkill /im "$program" >/dev/null 2>&1 || true
    for _ in $(seq 1 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not close"
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    diff <(echo "$before") <(list_files "$folder" -d)
}

# --- A fresh prefix, and the zip's folder to compare with ----------------------------------------
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1 || true
unzip -q "$zip" -d "$scratch/zip"
portable=$scratch/zip/$release
check "the zip holds the folder $release with $program" test -f "$portable/$program"

# Where the installer puts things for this user.
mapfile -t places < <("$wine" cmd /c 'echo %LOCALAPPDATA%&echo %APPDATA%' | tr -d '\r')
install_path="${places[0]}\\Programs\\$product"
install_dir=$("$wine" winepath -u "$install_path" 2>/dev/null)
install_dir=${install_dir%/}
shortcut=$("$wine" winepath -u "${places[1]}\\Microsoft\\Windows\\Start Menu\\Programs\\$product.lnk" 2>/dev/null)

# --- Installing ------------------------------------------------------------------------------
check "the installer runs silently (/S)" "$wine" "$setup" /S
check "every file of the zip's folder is installed, with the same bytes, into $install_path" \
    same_files "$install_dir"
check "the uninstaller is installed" test -f "$install_dir/$uninstaller"
check "the Start-menu shortcut starts the installed program" shortcut_to_program
check "the uninstall entry names the installed folder and the uninstaller" entry_points_here
check "the installed $program --version prints \"${expected_version%$'\r'}\" and CR LF" \
    answers_version "$install_dir/$program"

# --- Uninstalling, with files of the user's in the program's folders ------------------------------
notes="my notes.txt"
notes_text="Colours to try next"
style="styles/my dark style.qss"
style_text="QWidget { color: white; }"
echo "$notes_text" >"$install_dir/$notes"
echo "$style_text" >"$install_dir/$style"
# The uninstaller copies itself away and returns at once, as it does for a user; whether it is
# done shows when this prefix's wine processes have all ended.
check "the uninstaller runs silently (/S)" "$wine" "$install_dir/$uninstaller" /S
"$wineserver" -w
check "every installed file and the uninstaller are gone" gone_after_uninstall
check "the user's files stay, in their folders" user_files_kept
check "the Start-menu shortcut is gone" test ! -e "$shortcut"
check "the uninstall entry is gone" no_entry

# --- The portable zip ------------------------------------------------------------------------
check "$program --version from the unpacked zip" answers_version "$portable/$program"
check "the program runs from the unpacked zip and writes nothing beside itself" \
    runs_and_leaves_folder_alone "$portable"

echo "Checked in $(($(date +%s) - start)) s."
echo "Summary: $passed passed, $failed failed"
if ((failed > 0)); then
    echo "The wine prefix is kept for a look: $WINEPREFIX"
    exit 1
fi
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w 2>/dev/null || true
rm -rf "$WINEPREFIX"
