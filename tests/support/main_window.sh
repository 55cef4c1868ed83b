# Sourced, with $top set to the project's folder, by the scripts that find
# Quorrin's main window on an X display, on Linux or under Wine. Reads what
# the window tests check both windows against (main_form_description.h):
#   main_caption               the main window's caption
#   main_width, main_height    its client area, in pixels at 96 pixels per inch
main_form=$top/tests/support/main_form_description.h
main_caption=$(sed -n 's/^inline constexpr std::string_view kMainCaption = "\(.*\)";$/\1/p' "$main_form")
main_width=$(sed -n 's/^inline constexpr int kMainWidth = \([0-9]*\);$/\1/p' "$main_form")
main_height=$(sed -n 's/^inline constexpr int kMainHeight = \([0-9]*\);$/\1/p' "$main_form")
if [ -z "$main_caption" ] || [ -z "$main_width" ] || [ -z "$main_height" ]; then
  echo "cannot read the main window's caption and size from $main_form" >&2
  exit 1
fi
