"""Tessamar for PyQt6: sliders, knobs and range sliders drawn from pictures.

from Tessamar import SkinSlider, SkinDial, SkinRangeSlider, SliderSkin, ValueScale, WheelPolicy
"""

from PyQt6 import QtWidgets as _QtWidgets  # noqa: F401  (the module the controls build on)

from .Tessamar import Tessamar as _Tessamar

SkinSlider = _Tessamar.SkinSlider
SkinDial = _Tessamar.SkinDial
SkinRangeSlider = _Tessamar.SkinRangeSlider
SliderSkin = _Tessamar.SliderSkin
ValueScale = _Tessamar.ValueScale
WheelPolicy = _Tessamar.WheelPolicy

__all__ = ["SkinSlider", "SkinDial", "SkinRangeSlider", "SliderSkin", "ValueScale", "WheelPolicy"]
