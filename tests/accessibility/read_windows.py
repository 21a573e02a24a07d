#!/usr/bin/python3
"""Reads Scriptlotse's three windows through the accessibility bus (AT-SPI) as a screen reader
does, in English and then, after the Deutsch command, in German.

Started by read-windows beside it, with the build directory, on a display and a D-Bus session
of its own. The maker's details come from the build's configuration.
The program runs in a temporary directory whose settings file asks for English, no AviSynth check
and no VirtualDub, so that the hand-off without a video ends in its note. Checks, in each
language:
  - every control that shows, in tree order, against the table below: role and name;
  - no control that shows is unnamed or a filler;
  - the hand-off picture button, pressed through AT-SPI, shows the note that there is no video;
  - the Donate button, pressed through AT-SPI, takes the press and opens nothing.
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
    ("MainWindow", "videoPathEdit", "text", "Video file", "Video-Datei"),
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
    ("SettingsDialog", "virtualDubPathEdit", "text", "VirtualDub location", "Pfad zu VirtualDub"),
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
    ("AboutWindow", "AboutWindow", "dialog", "About Scriptlotse", "Über Scriptlotse"),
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

# Containers a screen reader passes through, unnamed, directly in a window: the pane of the main
# window's controls, the menu bar.
CONTAINERS = {"panel", "menu bar"}

SETTINGS_VALUES = ["", "false", "false", "25", "false", "true", "eng", "same as video"]
SETTINGS_HEADERS = ["[VirtualDub Pfad]", "[AviSynth Check]", "[AutoStart VD]", "[fps Parameter]",
                    "[Script Weitergabe]", "[Script Loeschen]", "[Sprache]",
                    "[Verzeichnis AVS-Script]"]
NO_VIDEO_NOTE = {"eng": "Could not found video file!",
                 "deu": "Video-Datei konnte nicht gefunden werden!"}

# A press that opens a modal window is answered only when that window closes (Qt runs the action
# before it replies); the checks go on without the answer.
PRESS_TIMEOUT_MS = 1500
DEADLINE_S = 20


class CheckFailed(Exception):
    pass


def wait_for(what, probe):
    deadline = time.monotonic() + DEADLINE_S
    while time.monotonic() < deadline:
        try:
            found = probe()
        except GLib.Error:
            # An object that went away while it was asked about: ask again.
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise CheckFailed(f"timed out waiting for {what}")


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
        if node.getRoleName() == role and node.name.strip() == name:
            return node
    raise CheckFailed(f"no {role} \"{name}\" in {window.name.strip()}")


def check_window(window, form, language, substitutions):
    expected = [(role, substitute(english if language == "eng" else german, substitutions))
                for (table_window, _, role, english, german) in CONTROLS if table_window == form]
    controls = [(node.getRoleName(), node.name.strip()) for node in controls_of(window)]
    if controls != expected:
        raise CheckFailed(f"{form} in {language}:\n  read     {controls}\n  expected {expected}")
    for role, name in controls:
        if role == "filler" or not name:
            raise CheckFailed(f"{form} in {language}: a {role} named \"{name}\"")
    print(f"{form} ({language}): {len(controls)} controls as in the table")


def substitute(text, substitutions):
    for key, value in substitutions.items():
        text = text.replace("${" + key + "}", value)
    return text


def check_language(app, language, substitutions):
    main = wait_for("the main window", lambda: top_window(app, "frame", "Scriptlotse"))
    expected_edit = "Video file" if language == "eng" else "Video-Datei"
    wait_for(f"the main window in {language}",
             lambda: any(n.getRoleName() == "text" and n.name == expected_edit
                         for n in descendants(main)))
    check_window(main, "MainWindow", language, substitutions)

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

    settings_item = " Settings" if language == "eng" else " Einstellungen"
    press(find(main, "menu item", settings_item.strip()), modal=True)
    settings = wait_for("the settings dialog", lambda: top_window(app, "dialog"))
    check_window(settings, "SettingsDialog", language, substitutions)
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
        # The design font's folder goes into the start directory, not the user's cache.
        cache = os.path.join(start_dir, "cache")
        process = subprocess.Popen([program], cwd=start_dir,
                                   env=dict(os.environ, XDG_CACHE_HOME=cache))
        try:
            app = wait_for("the program on the accessibility bus", lambda: next(
                (a for a in pyatspi.Registry.getDesktop(0)
                 if a is not None and a.name == "Scriptlotse"), None))
            try:
                main_window = check_language(app, "eng", substitutions)
                press(find(main_window, "menu item", "Deutsch"))
                check_language(app, "deu", substitutions)
            except CheckFailed:
                print_tree(app)
                raise
        finally:
            process.terminate()
            process.wait(10)
    print("all controls named in both languages, both presses taken")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
