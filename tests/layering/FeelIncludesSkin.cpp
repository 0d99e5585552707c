// Planted in the feel: it works on any control, and sees no skin.
#include "SliderSkin.h"
