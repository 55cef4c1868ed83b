#!/usr/bin/python3
"""No product source of the windows spells a Chinese word: the words are the
catalogues' (po/), and the windows fill their forms from them.

    words_only_in_catalogues_test.py SOURCE_DIR

Looks through the windows' sources (app/, ui/, winui/): the string literals
of C++ files, and everything but comments in forms (.ui) and resource
scripts (.rc). Chinese in a comment is no word the windows show. Prints each
word found, with its file and line, and exits 1.
"""
import pathlib
import re
import sys

# Values, not words: the named font sizes are typed and written the same in
# every language, as the command line takes them.
ALLOWED = {"app/named_font_sizes.cpp"}

CHINESE = re.compile(r"[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]")
# C and C++: comments, and the literals among which they are told apart.
C_TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                      re.S)
XML_COMMENT = re.compile(r"<!--.*?-->", re.S)


def shown_text(path, text):
    """The parts of a source that can reach the screen, with their offsets."""
    if path.suffix == ".ui":
        return [(m.start(), m.group()) for m in re.finditer(r"[^<>]+", XML_COMMENT.sub(
            lambda m: " " * len(m.group()), text))]
    parts = []
    for token in C_TOKENS.finditer(text):
        literal = token.group()
        if not literal.startswith("/"):
            parts.append((token.start(), literal))
    return parts


def words_in(path, text):
    found = []
    for offset, part in shown_text(path, text):
        for match in re.finditer(r"\S*" + CHINESE.pattern + r"\S*", part):
            line = text.count("\n", 0, offset + match.start()) + 1
            found.append((line, match.group()))
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    # The check itself: a word in a literal is found, one in a comment is not.
    sample = 'x = "开工"; // 开工\n/* 说明 */ y = R"(标题)";\n'
    assert [w for _, w in words_in(pathlib.Path("x.cpp"), sample)] == ['"开工"', 'R"(标题)"'], \
        words_in(pathlib.Path("x.cpp"), sample)
    assert [w for _, w in words_in(pathlib.Path("x.ui"), "<!-- 说明 --><string>开工</string>")] == ["开工"]

    faults = []
    checked = 0
    for folder in ("app", "ui", "winui"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in {".cpp", ".h", ".ui", ".rc", ".in"} or not path.is_file():
                continue
            relative = path.relative_to(root).as_posix()
            checked += 1
            if relative in ALLOWED:
                continue
            for line, word in words_in(path, path.read_text(encoding="utf-8")):
                faults.append(f"{relative}:{line}: {word}")
    for fault in faults:
        print(f"a word outside the catalogues (po/): {fault}")
    if not faults:
        print(f"{checked} sources of the windows checked: every word they show is the catalogues'")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
