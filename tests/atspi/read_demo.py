#!/usr/bin/python3
"""Reads the demo window through AT-SPI, as a screen reader does.

Checks the tree (one Slider per slider, in the tree, with name and range),
sets a value through the Value interface and reads the label that follows
it, and Tabs to check that the focus event comes from the slider in the tree.
Exits 0 when everything holds, 1 with a message otherwise.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def find_application(name, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    desktop = pyatspi.Registry.getDesktop(0)
    present = [desktop.getChildAtIndex(i).name for i in range(desktop.childCount) if desktop.getChildAtIndex(i)]
    fail("no application named %r on the accessibility bus (there: %s)" % (name, present))


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def in_tree(node):
    """The object is its parent's child at its own index."""
    parent = node.parent
    index = node.getIndexInParent()
    return parent is not None and index >= 0 and parent.getChildAtIndex(index) == node


def main():
    application = find_application(sys.argv[1] if len(sys.argv) > 1 else "Tessamar")
    nodes = list(descendants(application))
    sliders = [node for node in nodes if node.getRole() == pyatspi.ROLE_SLIDER]
    if len(sliders) != 8:
        fail("expected 8 sliders, found %d" % len(sliders))
    for slider in sliders:
        if not in_tree(slider):
            fail("slider %r is not in the tree" % slider.name)
        if slider.childCount != 0:
            fail("slider %r has %d children" % (slider.name, slider.childCount))
        value = slider.queryValue()
        if (value.minimumValue, value.maximumValue, value.currentValue) != (0, 100, 50):
            fail("slider %r: range %s..%s at %s" % (slider.name, value.minimumValue, value.maximumValue,
                                                      value.currentValue))
    names = sorted(slider.name for slider in sliders)
    if names != ["SlideBar%d" % n for n in range(1, 9)]:
        fail("names %s" % names)

    # A value set through the Value interface moves the slider; its label follows.
    first = next(slider for slider in sliders if slider.name == "SlideBar1")
    first.queryValue().currentValue = 70
    deadline = time.time() + 5
    while time.time() < deadline:
        labels = [node.name for node in descendants(application) if node.getRole() == pyatspi.ROLE_LABEL]
        if "70" in labels and first.queryValue().currentValue == 70:
            break
        time.sleep(0.1)
    else:
        fail("after setting 70: value %s, labels %s" % (first.queryValue().currentValue, labels))

    # The slider can be focused by a screen reader.
    actions = first.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if "SetFocus" not in names:
        fail("no SetFocus action among %s" % names)

    # Tab: the focus event comes from a slider in the tree.
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def press_tab():
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(1000, press_tab)
    GLib.timeout_add(1500, press_tab)
    GLib.timeout_add(4000, stop)
    pyatspi.Registry.start()
    slider_events = [node for node in focused if node.getRole() == pyatspi.ROLE_SLIDER]
    if not slider_events:
        fail("no focus event from a slider (focus events from %s)" % [(n.getRoleName(), n.name) for n in focused])
    for node in slider_events:
        if not in_tree(node):
            fail("focus event from %r, which is not in the tree" % node.name)
    print("AT-SPI: 8 sliders in the tree, value set through the Value interface, focus events from",
          [node.name for node in slider_events])
    return 0


if __name__ == "__main__":
    sys.exit(main())
