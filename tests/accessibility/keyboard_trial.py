#!/usr/bin/python3
"""The whole job with keys alone, as a keyboard user does it, tried again and again: open a video,
choose a rate, set VirtualDub in the settings, hand off, About, switch the language, exit. After
each step an AT-SPI client waits for a focused control in the window the step should leave
active; a step after which none comes is a lost focus. Started by keyboard-trial beside it.
Usage: keyboard_trial.py BUILD_DIR LANGUAGE(eng|deu) TRIES
"""
import os, subprocess, sys, tempfile, time
import pyatspi
from gi.repository import GLib

build = sys.argv[1]; language = sys.argv[2]; tries = int(sys.argv[3])
HEADERS = ["[VirtualDub Pfad]", "[AviSynth Check]", "[AutoStart VD]", "[fps Parameter]",
           "[Script Weitergabe]", "[Script Loeschen]", "[Sprache]", "[Verzeichnis AVS-Script]"]

def keys(*k):
    subprocess.run(["xdotool", "key", "--delay", "120", *k], check=True); time.sleep(0.4)

def typed(t):
    subprocess.run(["xdotool", "type", "--delay", "30", t], check=True); time.sleep(0.3)

def app_of():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Scriptlotse":
            return a

def windows(app):
    out = []
    for w in app:
        try:
            if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
                out.append(w)
        except GLib.Error:
            pass
    return out

def focused_in(app):
    for w in windows(app):
        if not w.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        stack = [w]
        while stack:
            n = stack.pop()
            try:
                if n is not w and n.getState().contains(pyatspi.STATE_FOCUSED):
                    return (w.getRoleName(), w.name, n.getRoleName(), n.name)
                stack.extend(c for c in n if c is not None)
            except GLib.Error:
                pass
    return None

def wait(probe, seconds=6):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            r = probe()
        except GLib.Error:
            r = None
        if r:
            return r
        time.sleep(0.15)
    return None

checks = 0; losses = []
def check(step, app, window_role):
    global checks
    checks += 1
    got = wait(lambda: (lambda f: f if f and f[0] == window_role else None)(focused_in(app)))
    if not got:
        losses.append((step, focused_in(app)))
        print("  LOST after", step, focused_in(app), flush=True)
        return False
    return True

for attempt in range(tries):
    with tempfile.TemporaryDirectory() as d:
        video = os.path.join(d, "clip.avi"); open(video, "wb").close()
        vd = os.path.join(d, "vd.sh")
        with open(vd, "w") as f: f.write("#!/bin/sh\nexit 0\n")
        os.chmod(vd, 0o755)
        values = ["", "false", "false", "25", "true", "true", language, "same as video"]
        with open(os.path.join(d, "Skriptlotse.ini"), "wb") as f:
            f.write("".join(x + "\r\n" for p in zip(HEADERS, values) for x in p).encode())
        proc = subprocess.Popen([os.path.join(build, "scriptlotse")], cwd=d)
        app = wait(app_of, 20)
        lang = language
        check("start", app, "frame")
        keys("ctrl+o"); wait(lambda: any(w.getRoleName() in ("dialog", "file chooser") for w in windows(app)))
        typed(video); keys("Return"); check("open dialog", app, "frame")
        keys("Tab", "Right"); check("rate", app, "frame")
        keys("F10", "Right", "Right", "Down", "Return")
        wait(lambda: any(w.getRoleName() == "dialog" for w in windows(app)))
        check("settings opened", app, "dialog")
        keys("ctrl+o"); time.sleep(1.0); typed(vd); keys("Return")
        check("browse dialog", app, "dialog")
        keys("shift+Tab", "Tab", "Tab")  # path box, then Apply
        f = focused_in(app)
        if not (f and f[3] in ("Apply", "Übernehmen")):
            keys("Tab")
        keys("Return"); time.sleep(0.5); check("settings applied", app, "frame")
        keys("ctrl+Return"); time.sleep(0.8)
        if any(w.getRoleName() == "alert" for w in windows(app)):
            keys("Return")
        check("hand-off", app, "frame")
        keys("F10", "Right", "Right", "Right", "Down", "Return")
        wait(lambda: any(w.getRoleName() == "dialog" for w in windows(app)))
        check("About opened", app, "dialog"); keys("Return"); check("About closed", app, "frame")
        keys("F10", "Right", "Down")
        if lang == "eng":
            keys("Return"); lang = "deu"
        else:
            keys("Down", "Return"); lang = "eng"
        check("language switched", app, "frame")
        keys("F10", "Down", "Return")
        try:
            proc.wait(10); ended = True
        except subprocess.TimeoutExpired:
            ended = False; proc.terminate(); proc.wait(10)
        ini = open(os.path.join(d, "Skriptlotse.ini"), "rb").read().decode("utf-8", "replace").split("\r\n")
        scripts = [n for n in os.listdir(d) if n.endswith(".avs")]
        print(f"try {attempt + 1} ({language}): {'exited' if ended else 'DID NOT EXIT'}; VirtualDub set: {ini[1] == vd}; "
              f"rate line: {ini[7]!r}; language line: {ini[13]!r}; scripts left: {scripts}", flush=True)
print(f"{language}: {len(losses)} losses in {checks} checks over {tries} tries: {losses}")
