// Planted in the platform layer: the skin engine lies above it.
#include "SliderSkin.h"
