"""The window's words by their keys, as a language's catalogue has them.

Imported by the test scripts that check what a window shows or says
against the catalogues in po/.
"""
import polib


def catalogue_words(po_dir, language):
    """zh_CN, zh_TW, ...: that catalogue's translations, English where it has
    none yet (as the build takes them); en: the template's English."""
    if language == "en":
        return {e.msgctxt: e.msgid for e in polib.pofile(f"{po_dir}/quorrin.pot")}
    return {e.msgctxt: e.msgstr if e.msgstr and "fuzzy" not in e.flags else e.msgid
            for e in polib.pofile(f"{po_dir}/{language}.po") if not e.obsolete}
