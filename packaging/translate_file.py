#!/usr/bin/python3
"""Gives a desktop file or an AppStream file its translated lines from po/.

    translate_file.py MSGFMT desktop|xml TEMPLATE OUTPUT CATALOGUE...

TEMPLATE holds the English texts only (Name=..., <summary>...</summary>).
Each CATALOGUE (po/zh_CN.po, ...) that translates one of them, as the msgid
of one of its entries, adds that language's line: Name[zh_CN]=... in a
desktop file, <summary xml:lang="zh_CN"> in an AppStream file. gettext's
msgfmt --desktop and --xml write the lines; they look an English text up
without a context, and the catalogues key every entry by one, so this hands
them a copy of each catalogue without the keys. Languages are named by their
catalogue (zh_CN.po is zh_CN) and come in the order given.
"""
import os
import subprocess
import sys
import tempfile

import polib


def plain_catalogue(path, out_path):
    """PATH's translated entries without their contexts, each English text once."""
    plain = polib.POFile()
    plain.metadata = polib.pofile(path).metadata
    seen = set()
    for entry in polib.pofile(path):
        if entry.obsolete or "fuzzy" in entry.flags or not entry.msgstr or entry.msgid in seen:
            continue
        seen.add(entry.msgid)
        plain.append(polib.POEntry(msgid=entry.msgid, msgstr=entry.msgstr))
    plain.save(out_path)


def main():
    if len(sys.argv) < 5 or sys.argv[2] not in ("desktop", "xml"):
        sys.exit("usage: translate_file.py MSGFMT desktop|xml TEMPLATE OUTPUT CATALOGUE...")
    msgfmt, kind, template, output = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as work:
        names = []
        for path in sys.argv[5:]:
            name = os.path.basename(path).removesuffix(".po")
            plain_catalogue(path, f"{work}/{name}.po")
            names.append(name)
        with open(f"{work}/LINGUAS", "w", encoding="utf-8") as linguas:
            linguas.write("".join(f"{name}\n" for name in names))
        # msgfmt finds the AppStream rules by the file's name (*.metainfo.xml).
        copy = f"{work}/{os.path.basename(template).removesuffix('.in')}"
        with open(template, "rb") as source, open(copy, "wb") as target:
            target.write(source.read())
        result = subprocess.run([msgfmt, f"--{kind}", f"--template={copy}", "-d", work, "-o", output],
                                stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.exit(f"translate_file.py: {template}: msgfmt failed: {result.stderr.strip()}")


if __name__ == "__main__":
    main()
