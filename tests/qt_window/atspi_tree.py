"""The running window as a screen reader reads it, through AT-SPI.

    atspi_tree.py LANGUAGE PO_DIR

Finds the application named quorrin on the accessibility bus, checks that
every field, the target list and both Choose buttons are named, that the
font and colour labels and the two addresses are focusable and can be
pressed, and presses the font label through AT-SPI to see the font dialog
open: every word in LANGUAGE (zh_CN, zh_TW or en), as its catalogue in PO_DIR
has it. Prints what is wrong and exits 1.
"""
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from catalogue import catalogue_words  # noqa: E402
from main_form_table import main_form, spoken_name  # noqa: E402

# The action calls used are the ones every version has, deprecated or not.
warnings.filterwarnings("ignore", category=DeprecationWarning)

LANGUAGE = sys.argv[1]
PO_DIR = sys.argv[2]


WORDS = catalogue_words(PO_DIR, LANGUAGE)

# The addresses are no words: the form's text, in every language.
ADDRESSES = {"Label6": "http://www.example.com/", "Label5": "brelvo@example.com"}
# What AT-SPI calls each role of the main form's table; its labels are
# checked as what names the fields.
ROLES = {"Edit": "text", "ComboBox": "combo box", "DropDownList": "combo box", "Button": "push button",
         "PressableLabel": "push button", "Link": "link"}


def expected_controls():
    """role, name, label (the labelled-by relation), pressable: a press
    action and focusable; a list is found by its label alone."""
    controls = main_form()
    expected = []
    for control in controls:
        if control["role"] not in ROLES:
            continue
        label = WORDS[next(c for c in controls if c["name"] == control["label"])["caption"]] \
            if control["label"] else None
        name = ADDRESSES.get(control["name"]) or spoken_name(control, controls, WORDS)
        if control["role"] in ("ComboBox", "DropDownList"):
            name = None
        expected.append((ROLES[control["role"]], name, label,
                         control["role"] in ("Button", "PressableLabel", "Link")))
    return expected


EXPECTED = expected_controls()


def find_application(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == name:
                return application
        time.sleep(0.2)
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def labels(node):
    return [r.get_target(0).get_name() for r in node.get_relation_set()
            if r.get_relation_type() == Atspi.RelationType.LABELLED_BY]


def actions(node):
    action = node.get_action_iface()
    return [action.get_action_name(i) for i in range(action.get_n_actions())] if action else []


def main():
    application = find_application("quorrin", 30)
    if application is None:
        print("no application named quorrin on the accessibility bus within 30 s")
        return 1
    window = application.get_child_at_index(0)
    controls = [node for node in descendants(window) if node.get_parent() == window]
    faults = []
    for role, name, label, pressable in EXPECTED:
        found = [c for c in controls if c.get_role_name() == role
                 and (name is None or c.get_name() == name)
                 and (label is None or label in labels(c))]
        if len(found) != 1:
            faults.append(f"{len(found)} {role} named {name!r} labelled {label!r}")
            continue
        control = found[0]
        if pressable:
            if "Press" not in actions(control):
                faults.append(f"{role} {name!r} has no press action: {actions(control)}")
            if not control.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                faults.append(f"{role} {name!r} is not focusable")
    preview = [c for c in controls if c.get_name() == WORDS["ShowLabel"]]
    points = WORDS["FontPoints"].replace("%1", "8")
    if len(preview) != 1 or points not in preview[0].get_description():
        faults.append(f"{WORDS['ShowLabel']} does not describe the font as {points}: "
                      + repr([p.get_description() for p in preview]))

    # The font label pressed as a screen reader presses it: the font dialog opens.
    font = [c for c in controls
            if c.get_name() == WORDS["FontLabelName"] and c.get_role_name() == "push button"]
    if font:
        action = font[0].get_action_iface()
        action.do_action(actions(font[0]).index("Press"))
        deadline = time.time() + 20
        while time.time() < deadline:
            if any(application.get_child_at_index(i).get_name() == WORDS["FontDialogTitle"]
                   for i in range(application.get_child_count())):
                break
            time.sleep(0.2)
        else:
            faults.append(f"pressing {WORDS['FontLabelName']} through AT-SPI opened no dialog named "
                          + WORDS["FontDialogTitle"])

    for fault in faults:
        print(f"{LANGUAGE}: {fault}")
    if not faults:
        print(f"AT-SPI, {LANGUAGE}: {len(EXPECTED)} controls named, labelled and pressable as expected; "
              f"{WORDS['FontLabelName']} pressed opens its dialog")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
