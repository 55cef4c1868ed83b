#!/usr/bin/env python3
"""Imports linkpage's bookmark file into a real browser and reads back what it kept.

    bookmark_import.py firefox|chromium LINKPAGE LIST

LINKPAGE writes the bookmark file for LIST (tests/data/bookmarks.txt, the golden list);
the browser imports it into a fresh profile as a first run does:
  - firefox: a profile whose user.js makes the browser import the file on
    start (browser.places.importBookmarksHTML, browser.bookmarks.file),
    started headless until places.sqlite holds the folder, then stopped;
  - chromium: the first run imports the file that the package's
    master_preferences names; in a private mount namespace (unshare -m) the
    file is bound over that one, so the system's file is never changed.
    Closed over the DevTools protocol (Browser.close), it leaves its
    bookmarks in Default/Bookmarks.
Every address line of the list must arrive, in one folder named after the
title, in order, with its text; the lines left out must be exactly those
linkpage named on standard error. Exit 77 (skipped) where the browser, or
for chromium unshare or root, is missing.
"""

import fcntl
import json
import os
import pathlib
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse

SKIP = 77
TITLE = "我的书签 & <更多>"
EPOCH = "1700000000"
# Each address line of the list, in order: (address, text) as written.
EXPECTED = [
    ("https://www.example.com/", "Example & Co"),
    ("https://中文.example/路径?q=中文", "中文标题"),
    ('https://a.example/?a=1&b="x"<y>', 'https://a.example/?a=1&b="x"<y>'),
    ("https://md.example/a_(b)", "Markdown ] link"),
    ("javascript:alert(1)", "A bookmarklet"),
    ("mailto:someone@example.com", "mailto:someone@example.com"),
    ("file:///tmp/notes.txt", "file:///tmp/notes.txt"),
    ("https://last.example/", '<Last> "quoted"'),
]
# The lines linkpage must name, by number, and why.
EXPECTED_SKIPPED = [
    (9, "no scheme"),
    (10, "nothing but spaces"),
    (11, "no scheme"),
]
WAIT_SECONDS = 90


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def skip(reason):
    print("SKIPPED: " + reason)
    sys.exit(SKIP)


def comparable(address):
    """An address as a browser keeps it, brought back to how it was written:
    percent escapes decoded and a punycode host in its own letters."""
    parts = urllib.parse.urlsplit(address)
    netloc = parts.netloc
    if "xn--" in netloc:
        netloc = ".".join(
            label.encode("ascii").decode("idna") if label.startswith("xn--") else label
            for label in netloc.split("."))
    return urllib.parse.unquote(urllib.parse.urlunsplit(parts._replace(netloc=netloc)))


def write_bookmarks(linkpage, source, target):
    env = dict(os.environ, SOURCE_DATE_EPOCH=EPOCH)
    result = subprocess.run([linkpage, "--page", "bookmarks", "--title", TITLE, source, "-o", target],
                            env=env, capture_output=True, text=True, timeout=60, check=False)
    if result.returncode != 0:
        fail("linkpage ended with %d: %s" % (result.returncode, result.stderr))
    named = []
    for line in result.stderr.splitlines():
        # "linkpage: line 9: www.example.org/page: no scheme, browsers skip it"
        prefix = "linkpage: line "
        if not line.startswith(prefix) or not line.endswith(", browsers skip it"):
            fail("unexpected message from linkpage: " + line)
        number, _, rest = line[len(prefix):].partition(": ")
        named.append((int(number), rest.rsplit(": ", 1)[-1].removesuffix(", browsers skip it")))
    if named != EXPECTED_SKIPPED:
        fail("linkpage named %r, expected %r" % (named, EXPECTED_SKIPPED))
    # Every line of the list is a link, a line named, or empty.
    with open(source, encoding="utf-8") as lines:
        filled = sum(1 for line in lines if line.rstrip("\r\n"))
    if filled != len(EXPECTED) + len(named):
        fail("the list has %d lines that are not empty: %d links and %d named expected"
             % (filled, len(EXPECTED), len(named)))
    return named


def check(browser, folders, links, dates):
    """`folders`: the titles of the folders the import made; `links`: the
    (address, text) of the folder named TITLE, in order; `dates`: the dates
    its links were added, in seconds since 1970."""
    if folders.count(TITLE) != 1:
        fail("%s: expected one folder %r, found %r" % (browser, TITLE, folders))
    got = [(comparable(address), text) for address, text in links]
    want = [(comparable(address), text) for address, text in EXPECTED]
    if got != want:
        fail("%s kept\n  %r\nexpected\n  %r" % (browser, got, want))
    if set(dates) != {int(EPOCH)}:
        fail("%s: expected every link added at SOURCE_DATE_EPOCH %s, found %r" % (browser, EPOCH, sorted(set(dates))))
    print("%s imported %d links in %r, in order, with their texts" % (browser, len(links), TITLE))


def wait_for_exit(process, seconds):
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=30)


# Firefox -------------------------------------------------------------------

def firefox_links(places):
    """The folders and the links of the folder TITLE in a copy of places.sqlite,
    or None while the import is not there yet."""
    with tempfile.TemporaryDirectory() as copy_dir:
        copy = pathlib.Path(copy_dir) / "places.sqlite"
        for suffix in ("", "-wal"):
            if (places.parent / (places.name + suffix)).exists():
                shutil.copyfile(places.parent / (places.name + suffix), str(copy) + suffix)
        try:
            db = sqlite3.connect(copy)
            folders = [row[0] for row in db.execute("SELECT title FROM moz_bookmarks WHERE type = 2")]
            found = db.execute("SELECT id FROM moz_bookmarks WHERE type = 2 AND title = ?", (TITLE,)).fetchall()
            if not found:
                db.close()
                return None
            rows = db.execute(
                "SELECT b.type, p.url, b.title, b.dateAdded FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk "
                "WHERE b.parent = ? ORDER BY b.position", (found[0][0],)).fetchall()
            db.close()
        except sqlite3.Error:
            return None
    links = [(url, title) for kind, url, title, _ in rows if kind == 1]
    # Microseconds since 1970.
    dates = [added // 1000000 for kind, _, _, added in rows if kind == 1]
    separators = sum(1 for kind, _, _, _ in rows if kind == 3)
    return folders, links, dates, separators


def run_firefox(linkpage, source):
    program = shutil.which("firefox-esr") or shutil.which("firefox")
    if program is None:
        skip("no firefox-esr (scripts/setup.sh test installs it)")
    with tempfile.TemporaryDirectory(prefix="quorrin-firefox-") as work:
        work = pathlib.Path(work)
        bookmarks = work / "bookmarks.html"
        write_bookmarks(linkpage, source, str(bookmarks))
        profile = work / "profile"
        profile.mkdir()
        (profile / "user.js").write_text(
            'user_pref("browser.places.importBookmarksHTML", true);\n'
            'user_pref("browser.bookmarks.file", %s);\n'
            'user_pref("browser.shell.checkDefaultBrowser", false);\n'
            'user_pref("app.update.enabled", false);\n'
            'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
            'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);\n' % json.dumps(str(bookmarks)),
            encoding="utf-8")
        env = dict(os.environ, HOME=str(work), MOZ_HEADLESS="1")
        env.pop("DISPLAY", None)
        with open(work / "firefox.log", "w", encoding="utf-8") as log:
            firefox = subprocess.Popen([program, "--headless", "--no-remote", "--profile", str(profile), "about:blank"],
                                       env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
            result = None
            deadline = time.monotonic() + WAIT_SECONDS
            try:
                while time.monotonic() < deadline and firefox.poll() is None:
                    result = firefox_links(profile / "places.sqlite")
                    if result is not None and len(result[1]) >= len(EXPECTED):
                        break
                    time.sleep(1)
            finally:
                os.killpg(firefox.pid, signal.SIGTERM)
                wait_for_exit(firefox, 30)
        # Read once more, from what Firefox left on closing.
        result = firefox_links(profile / "places.sqlite") or result
        if result is None:
            fail("firefox made no folder %r within %d s; its log:\n%s"
                 % (TITLE, WAIT_SECONDS, (work / "firefox.log").read_text(errors="replace")[-3000:]))
        folders, links, dates, separators = result
        check("firefox", folders, links, dates)
        if separators != 2:
            fail("firefox: expected 2 separators between the groups, found %d" % separators)


# Chromium ------------------------------------------------------------------

def initial_bookmarks_file():
    """The file the package's master_preferences has a first run import."""
    for name in ("/etc/chromium/master_preferences", "/etc/chromium/initial_preferences",
                 "/usr/share/chromium/master_preferences", "/usr/share/chromium/initial_preferences"):
        try:
            with open(name, encoding="utf-8") as preferences:
                named = json.load(preferences).get("distribution", {}).get("import_bookmarks_from_file")
        except (OSError, ValueError):
            continue
        if named:
            return named
    return None


class DevTools:
    """Chromium's DevTools protocol over --remote-debugging-pipe."""

    def __init__(self, to_browser, from_browser):
        self.to_browser = to_browser
        self.from_browser = from_browser
        self.buffer = b""
        self.next_id = 0

    def call(self, method, timeout=30):
        self.next_id += 1
        os.write(self.to_browser, json.dumps({"id": self.next_id, "method": method}).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            while b"\0" in self.buffer:
                message, _, self.buffer = self.buffer.partition(b"\0")
                answer = json.loads(message)
                if answer.get("id") == self.next_id:
                    return answer
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(method)
            ready, _, _ = select.select([self.from_browser], [], [], left)
            if ready:
                chunk = os.read(self.from_browser, 65536)
                if not chunk:
                    raise EOFError(method)
                self.buffer += chunk


def chromium_links(bookmarks_file):
    data = json.loads(bookmarks_file.read_text(encoding="utf-8"))
    folders = []
    found = []

    def walk(node):
        if node.get("type") == "folder":
            folders.append(node.get("name"))
            if node.get("name") == TITLE:
                found.append(node)
            for child in node.get("children", []):
                walk(child)

    for root in data.get("roots", {}).values():
        if isinstance(root, dict):
            walk(root)
    children = [child for child in found[0].get("children", []) if child.get("type") == "url"] if found else []
    links = [(child.get("url"), child.get("name")) for child in children]
    # Microseconds since 1601.
    dates = [int(child.get("date_added", "0")) // 1000000 - 11644473600 for child in children]
    return folders, links, dates


def run_chromium(linkpage, source):
    program = shutil.which("chromium")
    if program is None:
        skip("no chromium (scripts/setup.sh test installs it)")
    target = initial_bookmarks_file()
    if target is None or not os.path.isfile(target):
        skip("chromium's master_preferences names no initial bookmarks file to stand in for")
    if shutil.which("unshare") is None or shutil.which("mount") is None:
        skip("no unshare or mount: the initial bookmarks cannot be replaced in a private mount namespace")
    if os.geteuid() != 0:
        skip("not root: unshare -m and mount --bind need root")
    with tempfile.TemporaryDirectory(prefix="quorrin-chromium-") as work:
        work = pathlib.Path(work)
        bookmarks = work / "bookmarks.html"
        write_bookmarks(linkpage, source, str(bookmarks))
        trial = subprocess.run(["unshare", "-m", "--propagation", "private", "true"],
                               capture_output=True, text=True, timeout=30, check=False)
        if trial.returncode != 0:
            skip("unshare -m refused here: " + trial.stderr.strip())
        with open(target, "rb") as system_file:
            before = system_file.read()
        # This script again, inside the namespace: the bind mount and the
        # browser live and end with it.
        inside = subprocess.run(
            ["unshare", "-m", "--propagation", "private", sys.executable, os.path.abspath(__file__),
             "chromium-inside", program, str(bookmarks), target, str(work)],
            timeout=WAIT_SECONDS + 120, check=False)
        with open(target, "rb") as system_file:
            if system_file.read() != before:
                fail("the system's %s changed" % target)
        if inside.returncode != 0:
            sys.exit(inside.returncode)
        folders, links, dates = chromium_links(work / "profile" / "Default" / "Bookmarks")
        check("chromium", folders, links, dates)


def chromium_inside(program, bookmarks, target, work):
    work = pathlib.Path(work)
    subprocess.run(["mount", "--bind", bookmarks, target], check=True, timeout=30)
    profile = work / "profile"
    to_browser_read, to_browser_write = os.pipe()
    from_browser_read, from_browser_write = os.pipe()

    def pipes_as_3_and_4():
        # Out of the way first: either pipe may already sit on 3 or 4.
        commands = fcntl.fcntl(to_browser_read, fcntl.F_DUPFD, 10)
        answers = fcntl.fcntl(from_browser_write, fcntl.F_DUPFD, 10)
        os.dup2(commands, 3)
        os.dup2(answers, 4)

    env = dict(os.environ, HOME=str(work))
    with open(work / "chromium.log", "w", encoding="utf-8") as log:
        chromium = subprocess.Popen(
            [program, "--headless=new", "--force-first-run", "--no-sandbox", "--disable-gpu",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--remote-debugging-pipe", "--user-data-dir=" + str(profile), "about:blank"],
            env=env, stdout=log, stderr=subprocess.STDOUT, close_fds=False, preexec_fn=pipes_as_3_and_4,
            start_new_session=True)
    os.close(to_browser_read)
    os.close(from_browser_write)
    devtools = DevTools(to_browser_write, from_browser_read)
    try:
        devtools.call("Browser.getVersion", timeout=WAIT_SECONDS)
        devtools.call("Browser.close")
        wait_for_exit(chromium, WAIT_SECONDS)
    except (TimeoutError, EOFError, OSError) as error:
        os.killpg(chromium.pid, signal.SIGKILL)
        chromium.wait(timeout=30)
        fail("chromium did not answer %s over DevTools; its log:\n%s"
             % (error, (work / "chromium.log").read_text(errors="replace")[-3000:]))
    if not (profile / "Default" / "Bookmarks").exists():
        fail("chromium left no Default/Bookmarks; its log:\n%s"
             % (work / "chromium.log").read_text(errors="replace")[-3000:])


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "chromium-inside":
        chromium_inside(*sys.argv[2:6])
        return
    if len(sys.argv) != 4 or sys.argv[1] not in ("firefox", "chromium"):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    browser, linkpage, source = sys.argv[1:4]
    (run_firefox if browser == "firefox" else run_chromium)(linkpage, source)


if __name__ == "__main__":
    main()
