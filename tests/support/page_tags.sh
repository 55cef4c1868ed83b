# Sourced by the shell tests that look into a page the window wrote.
# page_font_tag STYLES SIZE FACE COLOUR: the tags that open the page's body,
# as engine_page.h's FontTag spells them: STYLES is any of "b i u strike"
# (in that order), SIZE the HTML size (1 to 7), COLOUR "#RRGGBB".
page_font_tag() {
  tags='<p>'
  for style in $1; do tags="$tags<$style>"; done
  printf '%s<font size="%s" face="%s" color="%s">' "$tags" "$2" "$3" "$4"
}
