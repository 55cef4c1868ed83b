"""The main form's table (app/main_form_table.h), for the test scripts that check
what a screen reader finds in the window against it.

Each control has its name, role (the table's TControlRole without its k:
"Label", "Edit", "ComboBox", "DropDownList", "Button", "PressableLabel",
"Link"), caption, label, accessible name and description, the words by
their keys in the catalogues (None where the table has none).
"""
import os
import re

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

_WORD = r'(?:TWord::k(\w+)|std::nullopt)'
_ROW = re.compile(r'\{"(\w+)",\s*TControlRole::k(\w+),\s*' + _WORD + r',\s*(?:"(\w*)"|\{\}),\s*' + _WORD
                  + r',\s*' + _WORD + r'\}')


def main_form():
    """The table's rows in its order, as dicts."""
    with open(os.path.join(TOP, "app", "main_form_table.h"), encoding="utf-8") as header:
        text = header.read()
    controls = [dict(zip(("name", "role", "caption", "label", "accessible_name", "description"), row))
                for row in _ROW.findall(text)]
    for control in controls:
        for key in ("caption", "label", "accessible_name", "description"):
            control[key] = control[key] or None
    count = re.search(r"std::array<TMainControl, (\d+)> kMainForm", text)
    if count is None or int(count.group(1)) != len(controls):
        raise RuntimeError(f"read {len(controls)} rows of app/main_form_table.h's kMainForm, not its count")
    return controls


def spoken_name(control, controls, words):
    """What a screen reader calls the control, as SpokenName() has it, in
    `words` (catalogue_words()); None for an address, called by its text."""
    if control["accessible_name"]:
        return words[control["accessible_name"]]
    if control["label"]:
        label = next(c for c in controls if c["name"] == control["label"])
        return words[label["caption"]]
    return words[control["caption"]] if control["caption"] else None


def tab_order():
    """The names of the controls in Tab order, from the first stop
    (kMainTabOrder in tests/support/main_form_description.h)."""
    with open(os.path.join(TOP, "tests", "support", "main_form_description.h"), encoding="utf-8") as header:
        text = header.read()
    found = re.search(r"kMainTabOrder\{(.*?)\};", text, re.S)
    if found is None:
        raise RuntimeError("no kMainTabOrder in tests/support/main_form_description.h")
    return re.findall(r'"(\w+)"', found.group(1))
