# Sourced by the scripts that run the window in each of its languages, and by
# the set-up that makes their locales.

# window_languages TOP: the window's languages as the build takes them from
# TOP/po, one a line as NAME=LOCALE ("zh_CN=zh_CN.UTF-8", ..., "en=en_US.UTF-8").
window_languages() {
  /usr/bin/python3 "$1/app/make_word_table.py" --languages "$1/po" | while read -r name locale _; do
    echo "$name=$locale"
  done
}
