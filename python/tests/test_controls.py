"""The Python package Tessamar with real events (pytest-qt): each control from
Python, a skinned control's pixels, the value scale and typed values, signals,
a subclass overriding paintEvent, ownership by a parent, and a handler that
deletes its control.
"""
import gc

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QPoint, Qt
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import QWidget

from Tessamar import SkinDial, SkinRangeSlider, SkinSlider, SliderSkin, ValueScale, WheelPolicy


def solid(width, height, colour):
    picture = QImage(width, height, QImage.Format.Format_ARGB32_Premultiplied)
    picture.fill(QColor(colour))
    return picture


def hertz():
    scale = ValueScale.logarithmic(20, 20000)
    scale.setUnit("Hz")
    return scale


@pytest.fixture
def slider(qtbot):
    made = SkinSlider(Qt.Orientation.Horizontal)
    made.setRange(0, 1000)
    made.resize(200, 30)
    qtbot.addWidget(made)
    return made


def test_real_values_read_back_as_set(slider, qtbot):
    slider.setValueScale(hertz())
    with qtbot.waitSignal(slider.realValueChanged) as told:
        slider.setRealValue(250)
    assert told.args == [250.0]
    assert slider.realValue() == 250.0
    assert slider.textForValue(slider.value()) == "250 Hz"
    assert slider.setValueFromText("1.5 kHz") == (True, "")
    assert slider.realValue() == 1500.0
    taken, why = slider.setValueFromText("loud")
    assert not taken and why
    assert slider.realValue() == 1500.0


@pytest.mark.parametrize(
    "text, value", [("1k", 1000.0), ("250 Hz", 250.0), ("", None), ("30 kHz", None), ("1e999", None)]
)
def test_typed_texts(text, value):
    parsed, why = hertz().parse(text)
    assert parsed == value
    assert (why == "") == (value is not None)


def test_keys_move_the_slider(slider, qtbot):
    slider.setValue(10)
    slider.show()
    qtbot.waitExposed(slider)
    slider.setFocus()
    qtbot.keyClick(slider, Qt.Key.Key_Up)
    assert slider.value() == 11


def test_a_skin_is_drawn(slider, qtbot):
    skin = SliderSkin()
    assert skin.setPicture(SliderSkin.Part.Groove, SliderSkin.State.Normal, solid(40, 8, "#808080"))
    assert skin.setPicture(SliderSkin.Part.Handle, SliderSkin.State.Normal, solid(10, 16, "#0000ff"))
    slider.setSkin(skin)
    slider.setValue(500)
    drawn = slider.grab().toImage()
    centre = slider.handleRect().center()
    assert QColor(drawn.pixel(centre)) == QColor("#0000ff")
    groove = slider.grooveRect()
    assert QColor(drawn.pixel(QPoint(groove.left() + 2, groove.center().y()))) == QColor("#808080")


def test_a_skin_folder_and_its_error():
    skin, error = SliderSkin.fromFolder("/nonexistent/folder")
    assert skin.isEmpty() and error


def test_range_slider_by_the_mouse(qtbot):
    range_slider = SkinRangeSlider(Qt.Orientation.Horizontal)
    qtbot.addWidget(range_slider)
    range_slider.resize(200, 30)
    range_slider.setRange(0, 100)
    range_slider.setValues(20, 60)
    pressed = []
    range_slider.sliderPressed.connect(pressed.append)
    start = range_slider.handleRect(SkinRangeSlider.Handle.UpperHandle).center()
    qtbot.mousePress(range_slider, Qt.MouseButton.LeftButton, pos=start)
    for x in range(1, 31):
        qtbot.mouseMove(range_slider, QPoint(start.x() + x, start.y()))
    qtbot.mouseRelease(range_slider, Qt.MouseButton.LeftButton, pos=QPoint(start.x() + 30, start.y()))
    assert pressed == [SkinRangeSlider.Handle.UpperHandle]
    assert range_slider.lowerValue() == 20
    assert range_slider.upperValue() > 60


def test_knob_and_wheel_policy(qtbot):
    knob = SkinDial()
    qtbot.addWidget(knob)
    knob.setWheelPolicy(WheelPolicy.Policy.Never)
    assert knob.wheelPolicy() == WheelPolicy.Policy.Never
    knob.setValueBubble(True)
    knob.setBubbleTextFunction(lambda value: "L {}".format(50 - value))
    assert knob.textForValue(30) == "L 20"


class CountingSlider(SkinSlider):
    def __init__(self):
        super().__init__(Qt.Orientation.Horizontal)
        self.painted = 0

    def paintEvent(self, event):
        self.painted += 1
        super().paintEvent(event)


def test_a_subclass_overrides_paint_event(qtbot):
    counting = CountingSlider()
    qtbot.addWidget(counting)
    counting.show()
    qtbot.waitUntil(lambda: counting.painted > 0)


def test_a_parent_keeps_its_control(qtbot):
    parent = QWidget()
    qtbot.addWidget(parent)
    SkinSlider(parent)
    gc.collect()
    assert len(parent.findChildren(SkinSlider)) == 1


def test_a_handler_may_delete_its_control(qtbot):
    holder = QWidget()
    qtbot.addWidget(holder)
    doomed = SkinSlider(holder)
    doomed.setValueScale(hertz())
    doomed.realValueChanged.connect(lambda value: sip.delete(doomed))
    doomed.setRealValue(1000)
    assert sip.isdeleted(doomed)
    assert holder.findChildren(SkinSlider) == []
