#!/usr/bin/python3
"""Reads a range slider through AT-SPI, as a screen reader does.

Checks that the slider is a group of two Sliders in the tree, named as the
program names them, with the range and the values; sets each handle through
the Value interface and reads the label that follows the values (a lower
handle set past the upper stops there); counts the value events of a change.
Exits 0 when everything holds, 1 with a message otherwise.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

from read_demo import descendants, fail, find_application, in_tree


def wait_for_label(application, text, seconds=5):
    deadline = time.time() + seconds
    labels = []
    while time.time() < deadline:
        labels = [node.name for node in descendants(application) if node.getRole() == pyatspi.ROLE_LABEL]
        if text in labels:
            return
        time.sleep(0.1)
    fail("expected the label %r, labels %s" % (text, labels))


def main():
    application = find_application(sys.argv[1] if len(sys.argv) > 1 else "TessamarRange")
    sliders = [node for node in descendants(application) if node.getRole() == pyatspi.ROLE_SLIDER]
    if [slider.name for slider in sliders] != ["Low cut", "Upper"]:
        fail("expected the sliders Low cut and Upper, found %s" % [slider.name for slider in sliders])
    lower, upper = sliders
    for slider, expected in ((lower, 20), (upper, 60)):
        if not in_tree(slider):
            fail("%r is not in the tree" % slider.name)
        value = slider.queryValue()
        if (value.minimumValue, value.maximumValue, value.currentValue) != (0, 100, expected):
            fail("%r: range %s..%s at %s" % (slider.name, value.minimumValue, value.maximumValue, value.currentValue))
    if lower.parent != upper.parent or lower.parent.childCount != 2:
        fail("the handles are not the two children of one group")

    events = []

    def on_value(event):
        events.append((event.source.name, event.source.queryValue().currentValue))

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")

    def set_values():
        upper.queryValue().currentValue = 80
        # Past the upper: stops at it.
        lower.queryValue().currentValue = 95
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(500, set_values)
    GLib.timeout_add(2500, stop)
    pyatspi.Registry.start()
    wait_for_label(application, "80 80")
    if (lower.queryValue().currentValue, upper.queryValue().currentValue) != (80, 80):
        fail("after setting: %s and %s" % (lower.queryValue().currentValue, upper.queryValue().currentValue))
    if sorted(events) != sorted([("Upper", 80), ("Low cut", 80)]):
        fail("value events %s: one for each change expected" % events)
    print("AT-SPI: a group of two Sliders, set through the Value interface, one value event per change:", events)
    return 0


if __name__ == "__main__":
    sys.exit(main())
