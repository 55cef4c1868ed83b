#!/usr/bin/python3
"""Turns the windows' catalogues into the C++ table both windows read.

    make_word_table.py TEMPLATE OUTPUT_DIR LINGUAS CATALOGUE...
    make_word_table.py --languages PO_DIR

The second form lists the languages, one a line: its name, its POSIX locale
and its catalogue (English's: the template), for the build and the scripts.

TEMPLATE (quorrin.pot) names every word once: its key (the entry's context,
an identifier), what it is for (the translators' comment) and its English
text (the msgid). Each CATALOGUE (zh_CN.po, ...) translates entries of the
template, no others, with the same %1 %2 ... place-holders. A catalogue that
LINGUAS (gettext's list of the languages shipped) names translates every
entry; one not named yet may leave some untranslated, which then read as in
English. The languages are the catalogues in the order given, then English,
the template's own, which a user whose languages none of them speaks gets.

A catalogue's header says what its language needs. gettext's own
"Language: ll_CC" is enough; these fields of its own change the defaults:

    X-Quorrin-Tags: zh zh-Hans zh-CN   the language tags that choose it
        (a tag with a script or a region chooses it before one with only the
        language); by default the Language's tag and its language subtag
    X-Quorrin-Named-Sizes: chinese     it lists the Chinese named font sizes
        (by default no)
    X-Quorrin-Locale: ja_JP.UTF-8      its POSIX locale; by default ll_CC.UTF-8
        from the Language, or with a language only the first UTF-8 locale of
        it that the C library lists, else C.UTF-8
    X-Quorrin-Windows-Locale: zh-CN    its Windows locale name (the system's
        messages come in that language); by default the Language's tag
    X-Quorrin-Setup-Language: SimpChinese  NSIS's name of it, for the Windows
        setup program (packaging/windows/make_setup_languages.py); by default
        the Language-Team without spaces

Its language tag, as a page's lang attribute has it, is the Language's with a
hyphen (zh_CN is zh-CN, ja is ja). Its name in C++ (TLanguage::kSimplifiedChinese)
comes from gettext's "Language-Team" (the words before any "(" or "<"), or else
from the tag (TLanguage::kJa).

Writes word_keys.h (enum class TWord), word_table.cpp, language_list.h (enum
class TLanguage) and language_table.cpp (a row per language).
"""
import glob
import os
import re
import sys

import polib

KEY = re.compile(r"^[A-Z][A-Za-z0-9]*$")
PLACE = re.compile(r"%[1-9]")


def fail(message):
    sys.exit(f"make_word_table.py: {message}")


def places(text):
    return sorted(PLACE.findall(text))


def c_string(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch == "\\" or ch == '"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append(f"\\x{byte:02X}")
    # A hex escape swallows the hex digits after it: split the literal there.
    literal = "".join(out)
    literal = re.sub(r"(\\x[0-9A-F]{2})(?=[0-9A-Fa-f])", r'\1""', literal)
    return f'"{literal}"'


def shipped_languages(path):
    names = []
    with open(path, encoding="utf-8") as linguas:
        for line in linguas:
            names.extend(line.partition("#")[0].split())
    return names


def posix_locale(tag):
    language, _, region = tag.replace("-", "_").partition("_")
    if region:
        return f"{language}_{region.upper()}.UTF-8"
    try:
        with open("/usr/share/i18n/SUPPORTED", encoding="utf-8") as supported:
            for line in supported:
                fields = line.split()
                if len(fields) == 2 and fields[1] == "UTF-8" and fields[0].startswith(language + "_"):
                    return fields[0]
    except OSError:
        pass
    return "C.UTF-8"


def enumerator(team, tag):
    team = re.split(r"[(<]", team or "")[0].strip()
    if team and re.fullmatch(r"[A-Za-z ]+", team) and team.upper() != "LANGUAGE":
        return "k" + "".join(word[:1].upper() + word[1:] for word in team.split())
    return "k" + "".join(part.capitalize() for part in re.split(r"[-_@.]", tag) if part)


def language_row(path, header):
    tag = header.get("Language", "").strip()
    if not re.fullmatch(r"[a-z]{2,3}(_[A-Za-z0-9]+)*(@[a-z]+)?", tag):
        fail(f"{path}: the header needs gettext's Language: ll or ll_CC, not {tag!r}")
    if os.path.basename(path) != f"{tag}.po":
        fail(f"{path}: a catalogue is named by its language: {tag}.po")
    language = tag.split("_")[0].split("@")[0]
    bcp47 = tag.split("@")[0].replace("_", "-")
    tags = header.get("X-Quorrin-Tags", "").split() or list(dict.fromkeys([bcp47, language]))
    sizes = header.get("X-Quorrin-Named-Sizes", "").strip()
    if sizes not in ("", "chinese", "none"):
        fail(f"{path}: X-Quorrin-Named-Sizes is chinese or none, not {sizes!r}")
    return {
        "enumerator": enumerator(header.get("Language-Team"), tag),
        "catalogue": tag,
        "tag": bcp47,
        "tags": " ".join(tags),
        "locale": header.get("X-Quorrin-Locale", "").strip() or posix_locale(tag),
        "windows": header.get("X-Quorrin-Windows-Locale", "").strip() or bcp47,
        "sizes": sizes == "chinese",
    }


ENGLISH = {"enumerator": "kEnglish", "catalogue": "en", "tag": "en", "tags": "en", "locale": "en_US.UTF-8",
           "windows": "en-US", "sizes": False}


def catalogues(po_dir):
    """The catalogues in PO_DIR: as its LINGUAS orders them, then the others by name."""
    listed = [f"{po_dir}/{name}.po" for name in shipped_languages(f"{po_dir}/LINGUAS")]
    for path in listed:
        if not os.path.isfile(path):
            fail(f"{po_dir}/LINGUAS names {os.path.basename(path)[:-3]}, but there is no {path}")
    found = sorted(glob.glob(f"{po_dir}/*.po"))
    return listed + [path for path in found if os.path.basename(path) not in map(os.path.basename, listed)]


def list_languages(po_dir):
    for path in catalogues(po_dir):
        row = language_row(path, polib.pofile(path).metadata)
        print(row["catalogue"], row["locale"], path)
    print(ENGLISH["catalogue"], ENGLISH["locale"], f"{po_dir}/quorrin.pot")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--languages":
        list_languages(sys.argv[2].rstrip("/"))
        return
    if len(sys.argv) < 4:
        fail("usage: make_word_table.py TEMPLATE OUTPUT_DIR LINGUAS CATALOGUE...")
    template = polib.pofile(sys.argv[1])
    out_dir = sys.argv[2]
    shipped = shipped_languages(sys.argv[3])
    keys = []
    english = {}
    for entry in template:
        if entry.obsolete:
            continue
        key = entry.msgctxt or ""
        if not KEY.match(key):
            fail(f"{sys.argv[1]}: the entry {entry.msgid!r} needs an identifier as its context, not {key!r}")
        if key in english:
            fail(f"{sys.argv[1]}: the key {key} is given twice")
        keys.append(key)
        english[key] = entry.msgid

    languages = []
    rows = []
    for path in sys.argv[4:]:
        catalogue = polib.pofile(path)
        row = language_row(path, catalogue.metadata)
        complete = row["catalogue"] in shipped
        words = {}
        for entry in catalogue:
            if entry.obsolete:
                continue
            key = entry.msgctxt or ""
            if key not in english:
                fail(f"{path}: {key!r} is no entry of the template")
            if entry.msgid != english[key]:
                fail(f"{path}: {key} translates {entry.msgid!r}, the template says {english[key]!r}")
            if "fuzzy" in entry.flags or not entry.msgstr:
                if complete:
                    fail(f"{path}: {key} is not translated")
                continue
            if places(entry.msgstr) != places(entry.msgid):
                fail(f"{path}: {key} must keep the place-holders {places(entry.msgid)}")
            words[key] = entry.msgstr
        missing = [key for key in keys if key not in words]
        if missing and complete:
            fail(f"{path}: not translated: {', '.join(missing)}")
        for key in missing:
            words[key] = english[key]
        if any(row["enumerator"] == other["enumerator"] or row["catalogue"] == other["catalogue"]
               for other in rows + [ENGLISH]):
            fail(f"{path}: its language {row['catalogue']} ({row['enumerator']}) is there already")
        languages.append((row["catalogue"], words))
        rows.append(row)
    languages.append(("en", english))
    rows.append(ENGLISH)

    with open(f"{out_dir}/word_keys.h", "w", encoding="utf-8") as header:
        header.write("// Made by app/make_word_table.py from po/quorrin.pot: add words there.\n")
        header.write("#pragma once\n\n#include <cstdint>\n\n")
        header.write("// Every word the windows show, by its key in the catalogues.\n")
        header.write("enum class TWord : std::uint16_t {\n")
        for key in keys:
            header.write(f"  k{key},\n")
        header.write("};\n\n")
        header.write(f"inline constexpr int kWordCount = {len(keys)};\n")

    with open(f"{out_dir}/word_table.cpp", "w", encoding="utf-8") as table:
        table.write("// Made by app/make_word_table.py from po/: edit the catalogues, not this.\n")
        table.write('#include "word_table.h"\n\n')
        table.write(f"const std::array<std::string_view, kWordCount> kWordKeys = {{\n")
        for key in keys:
            table.write(f'    "{key}",\n')
        table.write("};\n\n")
        table.write(f"const std::array<std::array<std::string_view, kWordCount>, {len(languages)}> kWordTable = {{{{\n")
        for name, words in languages:
            table.write(f"    // {name}\n    {{\n")
            for key in keys:
                table.write(f"        {c_string(words[key])},\n")
            table.write("    },\n")
        table.write("}};\n")

    with open(f"{out_dir}/language_list.h", "w", encoding="utf-8") as header:
        header.write("// Made by app/make_word_table.py from po/: add a catalogue there.\n")
        header.write("#pragma once\n\n")
        header.write("// The languages the windows speak, in the order of the catalogues in the\n")
        header.write("// word table: po/'s, then English.\n")
        header.write("enum class TLanguage : unsigned char {\n")
        for row in rows:
            header.write(f"  {row['enumerator']},  // {row['catalogue']}\n")
        header.write("};\n\n")
        header.write(f"inline constexpr int kLanguageCount = {len(rows)};\n")

    with open(f"{out_dir}/language_table.cpp", "w", encoding="utf-8") as table:
        table.write("// Made by app/make_word_table.py from po/'s headers: edit the catalogues, not this.\n")
        table.write('#include "language.h"\n\n')
        table.write("const std::array<TLanguageRow, kLanguageCount> kLanguageRows = {{\n")
        for row in rows:
            table.write(f"    {{{c_string(row['catalogue'])}, {c_string(row['tag'])}, {c_string(row['tags'])}, "
                        f"{c_string(row['locale'])}, "
                        f"{c_string(row['windows'])}, {'true' if row['sizes'] else 'false'}}},\n")
        table.write("}};\n")


if __name__ == "__main__":
    main()
