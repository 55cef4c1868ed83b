#!/usr/bin/python3
"""Turns the windows' catalogues into the C++ table both windows read.

    make_word_table.py TEMPLATE OUTPUT_DIR LANGUAGE=CATALOGUE...

TEMPLATE (quorrin.pot) names every word once: its key (the entry's context,
an identifier), what it is for (the translators' comment) and its English
text (the msgid). Each CATALOGUE (zh_CN.po, ...) translates every entry of
the template, no more and no fewer, with the same %1 %2 ... place-holders.
The first language given is the one whose words the table lists first.
Writes word_keys.h (enum class TWord) and word_table.cpp.
"""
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


def main():
    if len(sys.argv) < 4:
        fail("usage: make_word_table.py TEMPLATE OUTPUT_DIR LANGUAGE=CATALOGUE...")
    template = polib.pofile(sys.argv[1])
    out_dir = sys.argv[2]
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
    for argument in sys.argv[3:]:
        name, _, path = argument.partition("=")
        if name == "en":
            languages.append((name, english))
            continue
        catalogue = polib.pofile(path)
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
                fail(f"{path}: {key} is not translated")
            if places(entry.msgstr) != places(entry.msgid):
                fail(f"{path}: {key} must keep the place-holders {places(entry.msgid)}")
            words[key] = entry.msgstr
        missing = [key for key in keys if key not in words]
        if missing:
            fail(f"{path}: not translated: {', '.join(missing)}")
        languages.append((name, words))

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


if __name__ == "__main__":
    main()
