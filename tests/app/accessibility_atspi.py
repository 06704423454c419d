"""The running program as a screen reader sees it, through AT-SPI (pyatspi): reads the
time through the strip's Text interface before and during a run, drives Start, Lap and
a preset digit through their actions, and listens (registered with the registry, so the
program sends its events at all) for the strip's text changes: one when a countdown
runs out, one at Stop, none at the ticks between. Run by accessibility_atspi.sh."""

import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def pump(seconds):
    """Lets events arrive for this long."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, predicate, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = predicate()
        if result:
            return result
        pump(0.1)
    raise SystemExit("FAIL: timed out waiting for " + what)


def find(root, role, name):
    """The first descendant with that role name and name, depth first."""
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "velsora" and app.childCount > 0:
            return app
    return None


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def states(accessible):
    return accessible.getState()


def act(accessible, name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(name in names, "%s %r has no action %s (has %s)" % (
        accessible.getRoleName(), accessible.name, name, names))
    if name in names:
        action.doAction(names.index(name))


# The strip's text changes told, as (seconds since start, inserted text).
told = []
started = time.monotonic()


def on_text_changed(event):
    if event.type.endswith(":insert") and event.source.name == "Time":
        told.append((time.monotonic() - started, event.any_data))


app = wait_for("the program on the AT-SPI bus", application)
frame = wait_for("the window", lambda: find(app, "frame", "Velsora 1.0"))
strip = wait_for("the strip", lambda: find(frame, "label", "Time"))
start = find(frame, "push button", "Start")
lap = find(frame, "check box", "Lap")
seconds_units = find(strip, "spin button", "seconds units")
help_me = find(frame, "menu item", "HelpMe!")
check(start is not None, "no push button Start")
check(lap is not None, "no check box Lap")
check(seconds_units is not None, "no digit named seconds units")
check(help_me is not None, "no menu item named HelpMe! (without its key)")
if failures:
    sys.exit(1)
keys = help_me.queryAction()
check(keys.getKeyBinding(0) == "F1", "HelpMe!'s key binding is %r" % keys.getKeyBinding(0))

check(text_of(strip) == "00:00:00.00", "strip reads %r at start" % text_of(strip))
pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")
pump(0.5)  # the program hears of the listener

# A preset of two seconds, set on the digit and stored with the last menu item.
act(seconds_units, "Increase")
act(seconds_units, "Increase")
act(seconds_units, "Decrease")
act(seconds_units, "Increase")
wait_for("the digit at 2", lambda: text_of(seconds_units) == "2")
check(text_of(strip) == "00:00:02.00", "strip reads %r after the digit" % text_of(strip))
act(find(frame, "menu item", "00:00:00.00"), "Press")
wait_for("the preset stored", lambda: find(frame, "menu item", "00:00:02.00"))

# Lap, pressed and pressed again through its action, reports its state.
check(not states(lap).contains(pyatspi.STATE_CHECKED), "Lap checked at start")
act(lap, "Toggle")
wait_for("Lap down", lambda: states(lap).contains(pyatspi.STATE_CHECKED))
act(lap, "Press")
wait_for("Lap up", lambda: not states(lap).contains(pyatspi.STATE_CHECKED))

pump(0.3)
del told[:]
# The run cannot start before the press is sent; seeing it started may come later.
pressed = time.monotonic() - started
act(start, "Press")
stop = wait_for("the run on", lambda: find(frame, "push button", "Stop"))
run_started = time.monotonic() - started
readings = set()
while time.monotonic() - started < run_started + 1.4:
    readings.add(text_of(strip))
    check(states(strip).contains(pyatspi.STATE_ENABLED), "strip reported dimmed during the run")
    pump(0.1)
counting = [t for t in told if t[0] < run_started + 1.4]
check(counting == [], "told during the countdown: %s" % counting)
check(len(readings) >= 4, "the time read during the run changed only %d times" % len(readings))
check(all(r.startswith("00:00:0") and len(r) == 11 for r in readings),
      "readings during the run: %s" % sorted(readings))
# Runs out at 2 s; flashes from then on.
pump(1.8)
check(len(told) == 1, "told %s up to 1.2 s after the countdown ran out" % told)
check(told and told[0][1] in ("00:00:00.00", "88:88:88.88"), "told at the end: %s" % told)
check(told and pressed + 1.9 < told[0][0] < run_started + 2.8,
      "told at %s, Start pressed at %.2f, run seen at %.2f" % (told, pressed, run_started))
del told[:]
act(stop, "Press")
wait_for("the run stopped", lambda: find(frame, "push button", "Start"))
pump(0.5)
check([t[1] for t in told] == ["88:88:88.88"], "told at Stop: %s" % told)
check(text_of(strip) == "88:88:88.88", "strip reads %r after Stop" % text_of(strip))

del told[:]
act(find(frame, "push button", "Reset"), "Press")
wait_for("the strip reset", lambda: text_of(strip) == "00:00:00.00")
pump(0.5)
check([t[1] for t in told] == ["00:00:00.00"], "told at Reset: %s" % told)

# The About view: what it covers is not showing, and OK has the focus until it closes.
ok = find(frame, "push button", "OK")
act(find(frame, "menu item", "About..."), "Press")
wait_for("the About view", lambda: states(ok).contains(pyatspi.STATE_SHOWING))
for covered in (strip, lap, find(frame, "push button", "Start"),
                find(frame, "push button", "Reset")):
    check(not states(covered).contains(pyatspi.STATE_SHOWING),
          "%r reported showing under the About view" % covered.name)
check(states(ok).contains(pyatspi.STATE_FOCUSED), "OK has not the focus in the About view")
act(ok, "Press")
start = find(frame, "push button", "Start")
wait_for("the About view closed", lambda: states(start).contains(pyatspi.STATE_SHOWING))
wait_for("the focus back on Start", lambda: states(start).contains(pyatspi.STATE_FOCUSED))
check(states(strip).contains(pyatspi.STATE_SHOWING), "the strip not showing after About")

if failures:
    sys.exit(1)
print("accessibility through AT-SPI: passed")
