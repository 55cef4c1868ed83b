# Sourced by the scripts that run programs in the window's locales. In a Chinese UTF-8 locale xdotool
# types Chinese, and finds windows by Chinese names, only in one, and Wine
# takes its code pages (936 for the console and the ANSI calls) from it.

# Makes the zh_CN.UTF-8 locale in FOLDER when the system has none, and sets
# LC_ALL (and LOCPATH) for the programs started from now on. False, with
# localedef's words in $locale_error, when it cannot be made.
use_chinese_locale() {
  locale_error=
  if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
    locale_error=$(localedef -i zh_CN -f UTF-8 "$1/zh_CN.UTF-8" 2>&1) || true
    export LOCPATH=$1
  fi
  [ "$(LC_ALL=zh_CN.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || return 1
  # This shell cannot load a locale from a LOCPATH it did not start with (and
  # needs none); the programs it starts can.
  export LC_ALL=zh_CN.UTF-8 2>/dev/null
}

# Makes the UTF-8 locales of the window's languages (zh_CN, zh_TW, en_US,
# as po/ has them) in FOLDER where the system has none of them, for the
# programs started from now on. False, with the locale in $locale_error, when
# one cannot be made.
make_window_locales() {
  local locale each
  locale_error=
  # shellcheck source=tests/support/languages.sh
  . "$(dirname "${BASH_SOURCE[0]}")/languages.sh"
  for each in $(window_languages "$(dirname "${BASH_SOURCE[0]}")/../.."); do
    locale=${each#*=}
    locale=${locale%.UTF-8}
    if ! locale -a 2>/dev/null | grep -qix "$locale\.utf-\?8"; then
      localedef -i "$locale" -f UTF-8 "$1/$locale.UTF-8" 2>/dev/null || { locale_error=$locale.UTF-8; return 1; }
      export LOCPATH=$1
    fi
  done
}
