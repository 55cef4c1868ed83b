# Sourced by the scripts that make the downloads: what lets the same commit
# give the same bytes, whatever the clone's folder, the time of the build,
# the umask and the locale.

# The time the downloads carry, and that the build's tools (Qt's resource
# compiler, CPack, the linker) take for "now": the last commit's. Outside a
# git clone, and unless given, this moment's, and the downloads differ.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null); then
    echo "$(basename "$0"): not a git clone: the downloads carry this moment's time" >&2
    SOURCE_DATE_EPOCH=$(date +%s)
  fi
fi
export SOURCE_DATE_EPOCH

# fix_file_times FOLDER: every file and folder in FOLDER gets the commit's
# time, and the mode of a file as git checks it out under umask 022: 755 for
# programs and folders, 644 for the rest.
fix_file_times() {
  find "$1" -type d -exec chmod 755 {} +
  find "$1" -type f \( -name '*.exe' -exec chmod 755 {} + -o -exec chmod 644 {} + \)
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}
