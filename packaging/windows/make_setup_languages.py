#!/usr/bin/python3
"""Writes the Windows downloads' languages from po/: the setup program's
languages and texts, for quorrin.nsi, and the zip's read-me's list of them.

    make_setup_languages.py SCRIPT OUTPUT TEMPLATE CATALOGUE...
    make_setup_languages.py --read-me README OUTPUT CATALOGUE...

SCRIPT (quorrin.nsi) uses texts of the catalogues as $(Key), Key being an
entry's context in TEMPLATE (quorrin.pot). OUTPUT, which SCRIPT includes,
gives the setup English first (the language of a system that speaks none of
the others), then each CATALOGUE's language, and in each a LangString for
every such Key (English where the catalogue leaves it untranslated), its
version keys (the VersionKeys macro of SCRIPT, with SetupFileDescription),
and the VerbCaptionIn macro: the verb's caption in a language of the setup.

A catalogue's language in the setup is NSIS's name of it: its header's
X-Quorrin-Setup-Language (SimpChinese), else its Language-Team without
spaces (Japanese). A language NSIS has no file for is left out of the setup,
which then speaks English there; the windows speak it all the same.

The second form writes README with each @LANGUAGES@ line replaced by one line
a catalogue: its language's name in its own words (LanguageName) and the
language tags that choose it, as the windows take them (app/make_word_table.py).
"""
import os
import re
import sys

import polib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
import make_word_table  # noqa: E402

NSIS_LANGUAGES = os.environ.get("NSISDIR", "/usr/share/nsis") + "/Contrib/Language files"


def nsis_string(text):
    return '"' + text.replace('"', '$\\"') + '"'


def setup_language(path, header):
    name = header.get("X-Quorrin-Setup-Language", "").strip()
    if not name:
        name = re.split(r"[(<]", header.get("Language-Team", ""))[0].replace(" ", "")
    if name and os.path.isfile(f"{NSIS_LANGUAGES}/{name}.nlf"):
        return name
    print(f"make_setup_languages.py: {path}: no language of the setup ({name or 'no Language-Team'}): "
          "it speaks English there", file=sys.stderr)
    return None


def read_me(template, output, paths):
    lines = []
    for path in paths:
        catalogue = polib.pofile(path)
        row = make_word_table.language_row(path, catalogue.metadata)
        name = next((entry.msgstr for entry in catalogue if entry.msgctxt == "LanguageName" and entry.msgstr),
                    row["catalogue"])
        lines.append(f"  * {name}: {', '.join(row['tags'].split())}")
    with open(template, encoding="utf-8") as source:
        text = source.read()
    if "\n@LANGUAGES@\n" not in text:
        sys.exit(f"make_setup_languages.py: {template} has no @LANGUAGES@ line")
    with open(output, "w", encoding="utf-8") as out:
        out.write(text.replace("\n@LANGUAGES@\n", "\n" + "\n".join(lines) + "\n"))


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--read-me":
        read_me(sys.argv[2], sys.argv[3], sys.argv[4:])
        return
    if len(sys.argv) < 4:
        sys.exit("usage: make_setup_languages.py SCRIPT OUTPUT TEMPLATE CATALOGUE...")
    script, output, template = sys.argv[1:4]
    english = {entry.msgctxt: entry.msgid for entry in polib.pofile(template) if not entry.obsolete}
    with open(script, encoding="utf-8") as source:
        used = list(dict.fromkeys(key for key in re.findall(r"\$\((\w+)\)", source.read()) if key in english))
    languages = [("English", english)]
    for path in sys.argv[4:]:
        catalogue = polib.pofile(path)
        name = setup_language(path, catalogue.metadata)
        if name is None or name in (other for other, _ in languages):
            continue
        words = dict(english)
        words.update({entry.msgctxt: entry.msgstr for entry in catalogue
                      if not entry.obsolete and entry.msgstr and "fuzzy" not in entry.flags})
        languages.append((name, words))

    lines = ["; Made by packaging/windows/make_setup_languages.py from po/: edit the catalogues, not this.",
             "; English first: the setup's language where the system speaks none of the others."]
    lines += [f'!insertmacro MUI_LANGUAGE "{name}"' for name, _ in languages]
    for key in used:
        for name, words in languages:
            lines.append(f"LangString {key} ${{LANG_{name.upper()}}} {nsis_string(words[key])}")
    for name, words in languages:
        lines.append(f"!insertmacro VersionKeys ${{LANG_{name.upper()}}} {nsis_string(words['SetupFileDescription'])}")
    lines += ["; VerbCaptionIn LANGUAGE VARIABLE: the verb's caption in that language of the setup.",
              "!macro VerbCaptionIn language out"]
    for index, (name, words) in enumerate(languages[1:]):
        lines.append(f"  ${{{'If' if index == 0 else 'ElseIf'}}} ${{language}} == ${{LANG_{name.upper()}}}")
        lines.append(f"    StrCpy ${{out}} {nsis_string(words['VerbCaption'])}")
    if len(languages) > 1:
        lines.append("  ${Else}")
    lines.append(f"    StrCpy ${{out}} {nsis_string(english['VerbCaption'])}")
    if len(languages) > 1:
        lines.append("  ${EndIf}")
    lines.append("!macroend")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
