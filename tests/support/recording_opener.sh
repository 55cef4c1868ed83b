# Sourced by the scripts that run the real programs with a stand-in for the
# desktop's opener, xdg-open, which the programs (and, under Wine, the
# Windows shell: scripts/wine-prefix.reg) hand pages and addresses to.

# make_recording_opener FOLDER: puts an xdg-open into FOLDER/bin that writes
# the arguments it is given, one a line, to FOLDER/opened, and exits 0. The
# file appears whole: it is written beside, then renamed. Put FOLDER/bin
# first on the program's PATH.
make_recording_opener() {
  mkdir -p "$1/bin"
  cat > "$1/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$@" > "$1/opened.part" && mv "$1/opened.part" "$1/opened"
SCRIPT
  chmod +x "$1/bin/xdg-open"
}
