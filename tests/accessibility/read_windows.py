#!/usr/bin/python3
"""Reads Scriptlotse's three windows through the accessibility bus (AT-SPI) as a screen reader
does, in English and then, after the Deutsch command, in German.

Started by read-windows beside it, with the build directory, on a display with a window manager
and a D-Bus session of its own. The maker's details come from the build's configuration.
The program runs in a temporary directory whose settings file asks for English, no AviSynth check
and no VirtualDub, so that the hand-off without a video ends in its note. The checks run inside
the AT-SPI event loop with listeners for name and focus changes, as Orca does, so that names are
read from libatspi's cache, which only the program's events keep up to date. Checks, in each
language:
  - every control that shows, in tree order, against the table below: role and name, the name
    without padding spaces;
  - no control that shows is unnamed or a filler;
  - each path box tells the key of the picture button beside it (Ctrl+O), which takes no focus,
    and the button's press action answers to that key;
  - the hand-off picture button, pressed through AT-SPI, shows the note that there is no video;
  - the Donate button, pressed through AT-SPI, takes the press and opens nothing.
Then:
  - the switch to German, made while listening: every menu and menu entry read before the switch
    is told its German name, and reads it from the cache;
  - with keys alone: F10 highlights the first menu and moving through the menus sends no focus
    event to the window's controls; after the open dialog (a path typed, Enter) and after the
    hand-off's message box (Enter) the main window is active again with the focus in the path box.
Prints one line per check and exits non-zero on the first failure.
"""

import os
import subprocess
import sys
import tempfile
import time
import urllib.parse

import pyatspi
from gi.repository import GLib

# Window, control, role, English name, German name: every control that shows, in the order of
# the accessibility tree. The About window's captions stay German in both languages.
CONTROLS = [
    ("MainWindow", "MainWindow", "frame", "Scriptlotse", "Scriptlotse"),
    ("MainWindow", "handOffButton", "push button", "Create script and start VirtualDub", "Script erstellen und VirtualDub starten"),
    ("MainWindow", "videoFileBox", "panel", "Video File", "Video-Datei"),
    ("MainWindow", "openButton", "push button", "Open video file", "Video-Datei öffnen"),
    ("MainWindow", "videoPathEdit", "text", "Path", "Pfad"),
    ("MainWindow", "palButton", "radio button", "PAL", "PAL"),
    ("MainWindow", "ntscButton", "radio button", "NTSC", "NTSC"),
    ("MainWindow", "otherRateButton", "radio button", "Other", "Frei"),
    ("MainWindow", "otherRateEdit", "text", "Other frame rate", "Freie Bildrate"),
    ("MainWindow", "noRateButton", "radio button", "Without fps preference", "Ohne fps Parameter"),
    ("MainWindow", "fileMenu", "menu item", "File", "Datei"),
    ("MainWindow", "languageMenu", "menu item", "Language", "Sprache"),
    ("MainWindow", "extrasMenu", "menu item", "Extras", "Extras"),
    ("MainWindow", "helpMenu", "menu item", "Help", "Hilfe"),
    ("SettingsDialog", "SettingsDialog", "dialog", "Settings", "Einstellungen"),
    ("SettingsDialog", "virtualDubBox", "panel", "VirtualDub location", "Pfad zu VirtualDub"),
    ("SettingsDialog", "virtualDubPathEdit", "text", "Path", "Pfad"),
    ("SettingsDialog", "browseButton", "push button", "Browse for VirtualDub", "VirtualDub suchen"),
    ("SettingsDialog", "frameRateBox", "panel", "Default fps setting", "Standardeinstellung für fps"),
    ("SettingsDialog", "noRateButton", "radio button", "No preference", "Keine Angabe"),
    ("SettingsDialog", "palButton", "radio button", "PAL", "PAL"),
    ("SettingsDialog", "otherRateEdit", "text", "Other frame rate", "Freie Bildrate"),
    ("SettingsDialog", "ntscButton", "radio button", "NTSC", "NTSC"),
    ("SettingsDialog", "otherRateButton", "radio button", "Other", "Frei"),
    ("SettingsDialog", "scriptDirectoryBox", "panel", "Target directory AVS-Script", "Zielverzeichnis AVS-Script"),
    ("SettingsDialog", "driveCButton", "radio button", "C:\\", "C:\\"),
    ("SettingsDialog", "sameAsVideoButton", "radio button", "Same as video directory", "Gleich wie Videodatei"),
    ("SettingsDialog", "aviSynthBox", "panel", "Check for AviSynth", "Prüfen auf AviSynth"),
    ("SettingsDialog", "aviSynthYesButton", "radio button", "Yes", "Ja"),
    ("SettingsDialog", "aviSynthNoButton", "radio button", "No", "Nein"),
    ("SettingsDialog", "instantHandoffBox", "panel", "Instant hand-off", "Sofortige Übergabe"),
    ("SettingsDialog", "autoStartCheck", "check box", "Script create/forward instantly", "Script sofort Erstellen/Übergeben"),
    ("SettingsDialog", "scriptOptionsBox", "panel", "Script options", "Script-Optionen"),
    ("SettingsDialog", "onlyCreateScriptCheck", "check box", "Only create script, do not forward to VirtualDub", "Nur AVS-Script erzeugen, keine Weitergabe an VirtualDub"),
    ("SettingsDialog", "keepScriptCheck", "check box", "Do not delete AVS-script after closing Scriptlotse", "AVS-Script nach Beenden von Scriptlotse nicht löschen"),
    ("SettingsDialog", "cancelButton", "push button", "Cancel", "Abbrechen"),
    ("SettingsDialog", "applyButton", "push button", "Apply", "Übernehmen"),
    ("AboutWindow", "AboutWindow", "dialog", "About Scriptlotse (Über...)", "Über Scriptlotse"),
    ("AboutWindow", "okButton", "push button", "OK", "OK"),
    ("AboutWindow", "donationBox", "panel", "Donation", "Spende"),
    ("AboutWindow", "donationPicture", "image", "Donation picture with payment card and bank logos", "Spendenbild mit Logos von Zahlungskarten und Banken"),
    ("AboutWindow", "donateButton", "push button", "Donate", "Donate"),
    ("AboutWindow", "donationLine1", "label", "Nutze den PayPal Spende-Button, wenn Du Dich beim", "Nutze den PayPal Spende-Button, wenn Du Dich beim"),
    ("AboutWindow", "donationLine2", "label", "Autor mit einer kleinen Spende bedanken möchtest.", "Autor mit einer kleinen Spende bedanken möchtest."),
    ("AboutWindow", "oneEuroButton", "radio button", "1 €", "1 €"),
    ("AboutWindow", "twoEuroButton", "radio button", "2 €", "2 €"),
    ("AboutWindow", "fiveEuroButton", "radio button", "5 €", "5 €"),
    ("AboutWindow", "programBox", "panel", "Program", "Programm"),
    ("AboutWindow", "programNameLabel", "label", "Scriptlotse", "Scriptlotse"),
    ("AboutWindow", "versionLabel", "label", "Version 1.2d", "Version 1.2d"),
    ("AboutWindow", "dateLabel", "label", "Okt. 2012", "Okt. 2012"),
    ("AboutWindow", "byLabel", "label", "by:", "by:"),
    ("AboutWindow", "authorLink", "link", "${AUTHOR}", "${AUTHOR}"),
    ("AboutWindow", "webLink", "link", "${WEB_HOST}", "${WEB_HOST}"),
]

# Window, path box, picture button beside it (English and German names), and the key that
# clicks the button, in English and German: the button takes no focus, so the path box, where the
# focus is, tells its key in its description.
KEYS_TOLD = [
    ("MainWindow", "Path", "Pfad", "Open video file", "Video-Datei öffnen", "Ctrl+O", "Strg+O"),
    ("SettingsDialog", "Path", "Pfad", "Browse for VirtualDub", "VirtualDub suchen", "Ctrl+O", "Strg+O"),
]

# Containers a screen reader passes through, unnamed, directly in a window: the pane of the main
# window's controls, the menu bar.
CONTAINERS = {"panel", "menu bar"}

SETTINGS_VALUES = ["", "false", "false", "25", "false", "true", "eng", "same as video"]
SETTINGS_HEADERS = ["[VirtualDub Pfad]", "[AviSynth Check]", "[AutoStart VD]", "[fps Parameter]",
                    "[Script Weitergabe]", "[Script Loeschen]", "[Sprache]",
                    "[Verzeichnis AVS-Script]"]
NO_VIDEO_NOTE = {"eng": "Could not found video file!",
                 "deu": "Video-Datei konnte nicht gefunden werden!"}

# The menu bar's entries and the menus' items in English and German, as the menus show them.
MENU_NAMES = {"File": "Datei", "Exit": "Beenden", "Language": "Sprache", "Deutsch": "Deutsch",
              "English": "English", "Extras": "Extras", "Settings": "Einstellungen",
              "Help": "Hilfe", "About...": "Über..."}
VIDEO = "clip.avi"

# A press that opens a modal window is answered only when that window closes (Qt runs the action
# before it replies); the checks go on without the answer.
PRESS_TIMEOUT_MS = 1500
DEADLINE_S = 20


class CheckFailed(Exception):
    pass


# What the listeners heard: (event type, source, detail1), in order.
EVENTS = []


def listen(event):
    EVENTS.append((event.type, event.source, event.detail1))


def pump(seconds=0.1):
    """Runs the event loop for a while, as a screen reader's loop runs between the user's keys."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.02)


def wait_for(what, probe, quiet=False):
    """Waits for `probe` to give something; raises, or with `quiet` returns None, at the
    deadline."""
    deadline = time.monotonic() + DEADLINE_S
    while time.monotonic() < deadline:
        try:
            found = probe()
        except GLib.Error:
            # An object that went away while it was asked about: ask again.
            found = None
        if found:
            return found
        pump()
    if quiet:
        return None
    raise CheckFailed(f"timed out waiting for {what}")


def in_event_loop(step):
    """Runs `step` inside the AT-SPI event loop, as a screen reader's handlers run, where
    libatspi answers from its cache; returns what it returns."""
    outcome = []

    def run():
        try:
            outcome.append((True, step()))
        except Exception as failure:  # handed on below, outside the loop
            outcome.append((False, failure))
        finally:
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(run)
    pyatspi.Registry.start(gil=False)
    succeeded, value = outcome[0]
    if not succeeded:
        raise value
    return value


def keys(*names):
    """Presses keys as the user does, into the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    pump(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    pump(0.3)


def print_tree(node, depth=0):
    """What a failed check saw: the nodes that show, with role and name."""
    print("  " * depth + f"{node.getRoleName()} {node.name!r}")
    for child in node:
        if child is not None and showing(child):
            print_tree(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def controls_of(window):
    """The controls that show in `window`, in tree order, the window first: every node but the
    unnamed containers directly in the window."""
    found = [window]

    def visit(node, depth):
        for child in node:
            if child is None or not showing(child):
                continue
            if not (depth == 0 and child.getRoleName() in CONTAINERS and not child.name.strip()):
                found.append(child)
            visit(child, depth + 1)

    visit(window, 0)
    return found


def press(node, modal=False):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise CheckFailed(f"{node.getRoleName()} \"{node.name}\" has no press action: {names}")
    try:
        return action.doAction(names.index("Press"))
    except GLib.Error:
        if not modal:
            raise
        return None


def top_window(app, role, name=None):
    for window in app:
        try:
            if window is not None and window.getRoleName() == role and showing(window) \
                    and (name is None or window.name.strip() == name):
                return window
        except GLib.Error:
            # A window that closed while it was asked about (its object is gone) is not the one.
            continue
    return None


def find(window, role, name):
    for node in descendants(window):
        if node.getRoleName() == role and node.name == name:
            return node
    raise CheckFailed(f"no {role} \"{name}\" in {window.name.strip()}")


def check_window(window, form, language, substitutions):
    expected = [(role, substitute(english if language == "eng" else german, substitutions))
                for (table_window, _, role, english, german) in CONTROLS if table_window == form]
    controls = [(node.getRoleName(), node.name) for node in controls_of(window)]
    if controls != expected:
        raise CheckFailed(f"{form} in {language}:\n  read     {controls}\n  expected {expected}")
    for role, name in controls:
        if role == "filler" or not name:
            raise CheckFailed(f"{form} in {language}: a {role} named \"{name}\"")
    print(f"{form} ({language}): {len(controls)} controls as in the table")


def check_keys_told(window, form, language):
    """The path box tells the key of the picture button beside it, and the button's press action
    answers to that key."""
    english = language == "eng"
    for (table_window, box_en, box_de, button_en, button_de, key_en, key_de) in KEYS_TOLD:
        if table_window != form:
            continue
        key = key_en if english else key_de
        box = find(window, "text", box_en if english else box_de)
        if key not in box.description:
            raise CheckFailed(f"{form} in {language}: the path box tells \"{box.description}\", "
                              f"not {key}")
        action = find(window, "push button", button_en if english else button_de).queryAction()
        bindings = [action.getKeyBinding(i) for i in range(action.nActions)
                    if action.getName(i) == "Press"]
        if bindings != [key]:
            raise CheckFailed(f"{form} in {language}: the button's press answers to {bindings}")
        print(f"{form} ({language}): the path box tells {key}; the button's press answers to it")


def substitute(text, substitutions):
    for key, value in substitutions.items():
        text = text.replace("${" + key + "}", value)
    return text


def check_language(app, language, substitutions):
    main = wait_for("the main window", lambda: top_window(app, "frame", "Scriptlotse"))
    expected_edit = "Path" if language == "eng" else "Pfad"
    wait_for(f"the main window in {language}",
             lambda: any(n.getRoleName() == "text" and n.name == expected_edit
                         for n in descendants(main)))
    check_window(main, "MainWindow", language, substitutions)
    check_keys_told(main, "MainWindow", language)

    # The hand-off picture button without a video: the note says so.
    handoff = find(main, "push button", "Create script and start VirtualDub"
                   if language == "eng" else "Script erstellen und VirtualDub starten")
    press(handoff, modal=True)
    note = wait_for("the note", lambda: top_window(app, "alert", "Note!" if language == "eng"
                                                   else "Hinweis!"))
    find(note, "label", NO_VIDEO_NOTE[language])
    press(find(note, "push button", "OK"), modal=True)
    wait_for("the note to close", lambda: top_window(app, "alert") is None)
    print(f"hand-off button pressed ({language}): \"{NO_VIDEO_NOTE[language]}\"")

    press(find(main, "menu item", "Settings" if language == "eng" else "Einstellungen"), modal=True)
    settings = wait_for("the settings dialog", lambda: top_window(app, "dialog"))
    check_window(settings, "SettingsDialog", language, substitutions)
    check_keys_told(settings, "SettingsDialog", language)
    press(find(settings, "push button", "Cancel" if language == "eng" else "Abbrechen"),
          modal=True)
    wait_for("the settings dialog to close", lambda: top_window(app, "dialog") is None)

    press(find(main, "menu item", "About..." if language == "eng" else "Über..."), modal=True)
    about = wait_for("the About window", lambda: top_window(app, "dialog"))
    check_window(about, "AboutWindow", language, substitutions)
    if press(find(about, "push button", "Donate")) is not True:
        raise CheckFailed("the Donate button did not take the press")
    opened = [w.name for w in app if w is not None and showing(w)]
    if sorted(opened) != sorted(["Scriptlotse", about.name]):
        raise CheckFailed(f"Donate opened something: {opened}")
    print(f"Donate pressed ({language}): taken, nothing opened")
    press(find(about, "push button", "OK"), modal=True)
    wait_for("the About window to close", lambda: top_window(app, "dialog") is None)
    return main


def menu_entries(main):
    bar = next(node for node in descendants(main) if node.getRoleName() == "menu bar")
    return [node for node in descendants(bar) if node.getRoleName() == "menu item"]


def switch_to_german(main):
    """Switches the language while listening: every menu entry read before is told its new name
    and reads it from the cache."""
    entries = menu_entries(main)
    # Read now, the names go into libatspi's cache, which answers while the event loop runs.
    english = [entry.name for entry in entries]
    if sorted(english) != sorted(MENU_NAMES):
        raise CheckFailed(f"the menus read {english}")
    heard_from = len(EVENTS)
    deutsch = find(main, "menu item", "Deutsch")
    expected = [MENU_NAMES[name] for name in english]
    read = in_event_loop(lambda: (press(deutsch), wait_for(
        "the menus in German", lambda: [e.name for e in entries] == expected, quiet=True),
        [e.name for e in entries])[-1])
    if read != expected:
        raise CheckFailed(f"after the switch the menus read {read}, expected {expected}")
    told = {id(source) for (kind, source, _) in EVENTS[heard_from:]
            if kind.startswith("object:property-change:accessible-name")}
    untold = [entry.name for entry, before in zip(entries, english)
              if MENU_NAMES[before] != before and id(entry) not in told]
    if untold:
        raise CheckFailed(f"no name change was told for {untold}")
    print(f"language switch heard: {len(entries)} menu entries read in German from the cache")


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def path_box_has_focus(app, language):
    main = top_window(app, "frame", "Scriptlotse")
    node = focused(main) if main is not None and main.getState().contains(
        pyatspi.STATE_ACTIVE) else None
    return node is not None and node.getRoleName() == "text" \
        and node.name == ("Path" if language == "eng" else "Pfad")


def check_keys(app, language, start_dir):
    """The whole window with keys alone: the menus, the open dialog, the hand-off's note."""
    wait_for("the focus in the path box", lambda: path_box_has_focus(app, language))
    main = top_window(app, "frame", "Scriptlotse")
    heard_from = len(EVENTS)
    keys("F10")
    first = MENU_NAMES["File"] if language == "deu" else "File"
    wait_for("F10 to highlight the first menu", lambda: any(
        n.getRoleName() == "menu item" and n.name == first
        and n.getState().contains(pyatspi.STATE_FOCUSED) for n in menu_entries(main)))
    if top_window(app, "menu") is not None or any(
            n.getRoleName() == "menu" and showing(n) for n in descendants(main)):
        raise CheckFailed("F10 opened a menu")
    keys("Right", "Right", "Left", "Down", "Right", "Left", "Escape")
    stray = [(source.getRoleName(), source.name) for (kind, source, detail) in EVENTS[heard_from:]
             if kind.startswith("object:state-changed:focused") and detail == 1
             and source.getRoleName() not in ("menu", "menu item", "menu bar")]
    keys("Escape")
    if stray:
        raise CheckFailed(f"focus events on the window's controls while in the menus: {stray}")
    wait_for("the focus back in the path box after the menus",
             lambda: path_box_has_focus(app, language))
    print(f"F10 ({language}): first menu highlighted, no focus event on the controls")

    keys("ctrl+o")
    wait_for("the open dialog", lambda: top_window(app, "dialog") or top_window(app, "file chooser"))
    type_text(os.path.join(start_dir, VIDEO))
    keys("Return")
    wait_for("the focus back in the path box after the open dialog",
             lambda: path_box_has_focus(app, language))
    video = next(n for n in descendants(top_window(app, "frame", "Scriptlotse"))
                 if n.getRoleName() == "text" and n.name in ("Path", "Pfad"))
    text = video.queryText()
    if not text.getText(0, -1).endswith(VIDEO):
        raise CheckFailed(f"the path box holds \"{text.getText(0, -1)}\"")
    print(f"open dialog ({language}): closed with Enter, the focus is back in the path box")

    keys("ctrl+Return")
    wait_for("the hand-off's note", lambda: top_window(app, "alert"))
    keys("Return")
    wait_for("the note to close", lambda: top_window(app, "alert") is None)
    wait_for("the focus back in the path box after the note",
             lambda: path_box_has_focus(app, language))
    print(f"hand-off's note ({language}): closed with Enter, the focus is back in the path box")


def configured(build_dir, variable):
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith(variable + ":"):
                return line.rstrip("\n").split("=", 1)[1]
    raise CheckFailed(f"{variable} is not in the build's configuration")


def main():
    build_dir = sys.argv[1]
    program = os.path.join(build_dir, "scriptlotse")
    web = configured(build_dir, "SCRIPTLOTSE_WEB")
    # The window shows the web address's host alone; an address without a scheme is a web address.
    web_host = urllib.parse.urlsplit(web if "://" in web else "http://" + web).hostname
    substitutions = {"AUTHOR": configured(build_dir, "SCRIPTLOTSE_AUTHOR"), "WEB_HOST": web_host}
    pyatspi.setTimeout(PRESS_TIMEOUT_MS, 15000)
    with tempfile.TemporaryDirectory() as start_dir:
        lines = []
        for header, value in zip(SETTINGS_HEADERS, SETTINGS_VALUES):
            lines += [header, value]
        with open(os.path.join(start_dir, "Skriptlotse.ini"), "wb") as settings:
            settings.write("".join(line + "\r\n" for line in lines).encode())
        with open(os.path.join(start_dir, VIDEO), "wb"):
            pass
        # What Orca listens to; libatspi keeps a cached object up to date only from the events
        # somebody listens to.
        pyatspi.Registry.registerEventListener(
            listen, "object:property-change:accessible-name", "object:state-changed",
            "object:children-changed", "window:activate", "window:deactivate")
        # The design font's folder goes into the start directory, not the user's cache.
        cache = os.path.join(start_dir, "cache")
        process = subprocess.Popen([program], cwd=start_dir,
                                   env=dict(os.environ, XDG_CACHE_HOME=cache))
        failures = []

        try:
            app = wait_for("the program on the accessibility bus", lambda: next(
                (a for a in pyatspi.Registry.getDesktop(0)
                 if a is not None and a.name == "Scriptlotse"), None))
            try:
                main_window = check_language(app, "eng", substitutions)
                switch_to_german(main_window)
                check_language(app, "deu", substitutions)
                check_keys(app, "deu", start_dir)
            except CheckFailed:
                print_tree(app)
                raise
        finally:
            process.terminate()
            process.wait(10)
    print("all controls named in both languages, both presses taken, the language switch "
          "heard, the focus back after each dialog")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
