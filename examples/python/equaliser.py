#!/usr/bin/python3
"""A band of an equaliser in Python: a range slider for its low and high cut
on a logarithmic scale, a knob for its gain in decibels, and the values in a
label. Run it with `--quit-after MS` to close it by itself (as the tests do).
"""
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication, QLabel, QVBoxLayout, QWidget

from Tessamar import SkinDial, SkinRangeSlider, ValueScale, WheelPolicy


def hertz():
    scale = ValueScale.logarithmic(20, 20000)
    scale.setUnit("Hz")
    scale.setUnitPrefixes(True)
    return scale


class Band(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Band")
        layout = QVBoxLayout(self)
        self.cuts = SkinRangeSlider()
        self.cuts.setRange(0, 1000)
        self.cuts.setValueScale(hertz())
        # The upper first: a lower value is held below the upper one.
        self.cuts.setRealUpperValue(12000)
        self.cuts.setRealLowerValue(80)
        self.cuts.setLowerHandleName("Low cut")
        self.cuts.setUpperHandleName("High cut")
        self.cuts.setValueBubble(True)
        self.cuts.setTypedEntry(True)
        self.gain = SkinDial()
        self.gain.setRange(0, 240)
        gain = ValueScale.linear(-12, 12)
        gain.setUnit("dB")
        gain.setDecimals(1)
        self.gain.setValueScale(gain)
        self.gain.setRealValue(0)
        self.gain.setValueArc(True)
        self.gain.setArcOrigin(SkinDial.ArcOrigin.ArcFromCentre)
        self.label = QLabel()
        for control in (self.cuts, self.gain):
            control.setWheelPolicy(WheelPolicy.Policy.Focus)
            layout.addWidget(control)
        layout.addWidget(self.label)
        self.cuts.valuesChanged.connect(self.show_values)
        self.gain.realValueChanged.connect(self.show_values)
        self.show_values()

    def show_values(self, *_):
        self.label.setText(
            "{} to {}, {}".format(
                self.cuts.textOfHandle(SkinRangeSlider.Handle.LowerHandle),
                self.cuts.textOfHandle(SkinRangeSlider.Handle.UpperHandle),
                self.gain.textForValue(self.gain.value()),
            )
        )


def main(arguments):
    application = QApplication(arguments)
    band = Band()
    band.show()
    if "--quit-after" in arguments:
        QTimer.singleShot(int(arguments[arguments.index("--quit-after") + 1]), application.quit)
    status = application.exec()
    print(band.label.text())
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
