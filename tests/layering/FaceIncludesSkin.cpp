// Planted in the Qt faces: the skin engine lies below them.
#include "SliderSkin.h"
