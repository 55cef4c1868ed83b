"""What the Orca screen reader says of the real window, driven by keyboard.

    orca_speech.py QUORRIN PO_DIR WORK_DIR

Run on an X display with a session bus (orca_test.sh gives both). Starts
Orca, with what it speaks written to its debug log, and then, once in each
language (zh_CN, zh_TW, en), the window as a user of that language starts it.
Orca speaks English; the window's words are read from the catalogues in
PO_DIR. With xdotool, like a user who cannot see the screen:

 1. Tab goes once round the main window: every stop must be spoken with its
    name and role, 字体 with the page font after it and 颜色 with the colour.
 2. Space on 字体 opens the font dialog: the face (not installed here),
    the style and the size must be spoken as they stand. A size is typed,
    then a style, a face and a colour are picked with the arrow keys: the
    typed size must not be spoken as the size list again, and each colour
    must be spoken as the arrow keys reach it; Enter confirms.
 3. Back in the main window, 字体 and 颜色 must speak the new font and colour;
    the font dialog, opened again, the new face, style and size.

Prints what was wrong, with what Orca said, and exits 1.
"""
import os
import pty
import re
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from catalogue import catalogue_words  # noqa: E402
from main_form_table import main_form, spoken_name, tab_order  # noqa: E402

QUORRIN, PO_DIR, WORK = sys.argv[1:4]
CAPTION = "Quorrin    Brelvo03-05-03"
# The addresses are no words: the form's text, in every language.
ADDRESSES = {"Label6": "http://www.example.com/", "Label5": "brelvo@example.com"}
# What Orca calls each role of the main form's table.
ROLES = {"Edit": "text", "ComboBox": "editable combo box", "DropDownList": "combo box", "Button": "push button",
         "PressableLabel": "push button", "Link": "link"}
# A face every test machine has (the set-up installs it), with several
# scripts, typed into the face list to choose it: one whose name is the same
# in every language (the list shows a face by its name in the system's).
CHOSEN_FACE = "DejaVu Sans"


class Failure(Exception):
    pass


def filled(pattern, *values):
    for i, value in enumerate(values, 1):
        pattern = pattern.replace(f"%{i}", value)
    return pattern


def shown(caption):
    """A caption as the eye reads it: its access key's mark taken out."""
    return re.sub(r"\(&(.)\)", r"(\1)", caption).replace("&", "")


class Orca:
    """Orca, its debug log written to a terminal so that each line comes as it
    is written, and read as it comes."""

    SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?\s*\{.*\}\s*$")

    def __init__(self):
        self.lines = []
        self.spoken = []
        self.changed = threading.Condition()
        controller, terminal = pty.openpty()
        environment = dict(os.environ, LANG="C.UTF-8", LANGUAGE="en")
        # No speech server: what would be spoken is logged all the same.
        environment["SPEECHD_CMD"] = "/bin/false"
        environment.pop("SPEECHD_ADDRESS", None)
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", f"{WORK}/orca", "--disable", "braille", "--debug-file", "/dev/stdout"],
            stdin=subprocess.DEVNULL, stdout=terminal, stderr=subprocess.STDOUT, env=environment)
        os.close(terminal)
        self.reader = threading.Thread(target=self._read, args=(controller,), daemon=True)
        self.reader.start()

    def _read(self, controller):
        pending = b""
        while True:
            try:
                data = os.read(controller, 65536)
            except OSError:
                break
            if not data:
                break
            pending += data
            *complete, pending = pending.split(b"\n")
            with self.changed:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(line)
                    said = self.SPOKEN.search(line)
                    if said:
                        self.spoken.append(said.group(1))
                self.changed.notify_all()
        os.close(controller)

    def mark(self):
        """Where what is spoken from now on starts."""
        with self.changed:
            return len(self.spoken)

    def since(self, mark):
        with self.changed:
            return list(self.spoken[mark:])

    def wait_for(self, what, test, mark, seconds=15):
        """Waits until something spoken since `mark` passes `test`; gives it."""
        deadline = time.monotonic() + seconds
        with self.changed:
            while True:
                for said in self.spoken[mark:]:
                    if test(said):
                        return said
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise Failure(f"Orca did not say {what} within {seconds} s; it said "
                                  + repr(self.spoken[mark:]))
                self.changed.wait(left)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(10)
        self.reader.join(10)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=60,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def press(*keys):
    xdotool("key", "--delay", "100", *keys)


def find_window(name, seconds):
    found = subprocess.run(["timeout", str(seconds), "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", f"^{re.escape(name)}$"],
                           capture_output=True, text=True)
    windows = found.stdout.split()
    if not windows:
        raise Failure(f"no window named {name!r} within {seconds} s")
    return windows[0]


class Session:
    """One language's window, read by Orca."""

    def __init__(self, orca, language):
        self.orca = orca
        self.language = language
        self.words = catalogue_words(PO_DIR, language)
        self.checked = []

    def word(self, key, *values):
        return filled(self.words[key], *values)

    def heard(self, what, test, mark, seconds=15):
        said = self.orca.wait_for(what, test, mark, seconds)
        self.checked.append(what)
        return said

    def after(self, keys, what, test, seconds=15):
        """Presses `keys` and waits for Orca to say something that passes `test`."""
        mark = self.orca.mark()
        press(*keys)
        return self.heard(what, test, mark, seconds)

    def font_words(self, face, points, style, colour):
        separator = self.word("DescriptionSeparator")
        return separator.join([face, self.word("FontPoints", points), style, colour])

    def run(self):
        locale = {"en": "en_US"}.get(self.language, self.language) + ".UTF-8"
        environment = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        environment.update(LANG=locale, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        mark = self.orca.mark()
        log = open(f"{WORK}/quorrin-{self.language}.log", "w")
        program = subprocess.Popen([QUORRIN], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   env=environment)
        try:
            window = find_window(CAPTION, 30)
            # No window manager gives it the focus.
            xdotool("windowfocus", "--sync", window)
            self.main_window(mark)
            self.font_dialog()
            self.after_the_choice(window)
        finally:
            program.terminate()
            try:
                program.wait(15)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait(10)
            log.close()

    def main_window(self, mark):
        w = self.word
        start_font = self.font_words("MS Sans Serif", "8", w("StyleRegular"), w("WindowTextColor"))
        # Each Tab stop from the first, by the words Orca says first of it:
        # its name and role, as the main form's table gives them.
        values = {"FontLabel": start_font, "ColorLabel": w("WindowTextColor")}
        controls = main_form()
        stops = []
        for name in tab_order():
            control = next(c for c in controls if c["name"] == name)
            spoken = ADDRESSES.get(name) or spoken_name(control, controls, self.words)
            stops.append((spoken, ROLES[control["role"]], values.get(name)))
        for i, (name, role, value) in enumerate(stops):
            spoken = f"{name} {role}."
            what = f"{spoken!r} (Tab stop {i + 1})"
            if i == 0:
                self.heard(what, lambda said: said == spoken, mark, 30)
                stop_mark = mark
            else:
                stop_mark = self.orca.mark()
                press("Tab")
                self.heard(what, lambda said: said == spoken, stop_mark)
            if value is not None:
                self.heard(f"{value!r} on {name}", lambda said: said.startswith(value), stop_mark)

    def font_dialog(self):
        w = self.word
        # From the last stop back to 字体, and Space.
        press("shift+Tab", "shift+Tab", "shift+Tab")
        mark = self.orca.mark()
        press("shift+Tab")
        self.heard("the font label", lambda said: said == f"{w('FontLabelName')} push button.", mark)
        mark = self.orca.mark()
        press("space")
        self.heard("the font dialog", lambda said: said == f"{w('FontDialogTitle')} dialog.", mark, 30)
        # The face list has the focus: the face is no screen font here.
        missing = w("FaceNotInstalled", "MS Sans Serif")
        self.heard(f"{missing!r} on the face list", lambda said: said.startswith(missing), mark)
        self.after(["Tab"], f"the style {w('StyleRegular')!r}", lambda said: said == w("StyleRegular") + ".")
        self.after(["Tab"], "the size 8", lambda said: said == "8")
        # A size typed: the size field, not the list.
        mark = self.orca.mark()
        press("ctrl+a")
        xdotool("type", "--delay", "150", "12")
        time.sleep(2)
        wrong = [said for said in self.orca.since(mark) if said.startswith(w("SizeListName") + ".")]
        if wrong:
            raise Failure(f"typing a size spoke the size list: {self.orca.since(mark)!r}")
        self.checked.append("typing a size speaks no list")
        # Italic from the style list, the chosen face typed into the face list.
        self.after(["shift+Tab"], "the style list", lambda said: said == w("StyleRegular") + ".")
        self.after(["Down"], f"the style {w('StyleItalic')!r}", lambda said: said == w("StyleItalic") + ".")
        press("shift+Tab")
        mark = self.orca.mark()
        xdotool("type", "--delay", "50", CHOSEN_FACE)
        self.heard(f"the face {CHOSEN_FACE!r}", lambda said: said == CHOSEN_FACE + ".", mark)
        # Face, style, size, size list, strike-out, underline, colour.
        self.after(["Tab"] * 6, "the colour list", lambda said: said.startswith(shown(w("ColorCaption"))))
        for colour in ("ColorBlack", "ColorMaroon"):
            self.after(["Down"], f"the colour {w(colour)!r}", lambda said, c=colour: said == w(c) + ".")
        # The script list, and the script after the one shown.
        scripts = {self.words[key] for key in self.words if key.startswith("Script") and key != "ScriptCaption"}
        mark = self.orca.mark()
        press("Tab")
        self.heard("the script list", lambda said: said.startswith(shown(w("ScriptCaption"))), mark)
        self.after(["Down"], "the next script", lambda said: said.rstrip(".") in scripts)
        press("Return")

    def after_the_choice(self, window):
        w = self.word
        chosen = self.font_words(CHOSEN_FACE, "12", w("StyleItalic"), w("ColorMaroon"))
        # The dialog gone, the main window has the focus again, on 字体.
        deadline = time.monotonic() + 15
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{w('FontDialogTitle')}$"],
                             capture_output=True).returncode == 0:
            if time.monotonic() > deadline:
                raise Failure("the font dialog did not close on Enter")
            time.sleep(0.2)
        mark = self.orca.mark()
        xdotool("windowfocus", "--sync", window)
        self.heard(f"{chosen!r} on {w('FontLabelName')}", lambda said: said.startswith(chosen), mark)
        self.after(["Tab"], f"{w('ColorMaroon')!r} on {w('ColorLabelName')}",
                   lambda said: said.startswith(w("ColorMaroon")))
        press("shift+Tab")
        mark = self.orca.mark()
        press("space")
        self.heard(f"the face {CHOSEN_FACE!r} on opening", lambda said: said == CHOSEN_FACE + ".", mark, 30)
        self.after(["Tab"], f"the style {w('StyleItalic')!r}", lambda said: said == w("StyleItalic") + ".")
        self.after(["Tab"], "the size 12", lambda said: said == "12")
        press("Escape")


def main():
    orca = Orca()
    faults = []
    try:
        # Orca starts in seconds, but far slower on a loaded machine.
        orca.wait_for("that it is on", lambda said: said == "Screen reader on.", 0, 180)
        # The languages of po/, as orca_test.sh reads them there.
        for language in os.environ["ORCA_LANGS"].split():
            session = Session(orca, language)
            try:
                session.run()
                print(f"Orca, {language}: heard {len(session.checked)} things as they should be: "
                      + "; ".join(session.checked))
            except (Failure, subprocess.SubprocessError) as fault:
                faults.append(f"{language}: {fault} (after: {'; '.join(session.checked[-3:])})")
    except Failure as fault:
        faults.append(str(fault))
    finally:
        orca.stop()
    with open(f"{WORK}/orca.log", "w") as log:
        log.write("\n".join(orca.lines))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
