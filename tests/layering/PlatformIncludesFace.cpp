// Planted in the platform layer: the Qt faces lie above it.
#include "SkinSlider.h"
