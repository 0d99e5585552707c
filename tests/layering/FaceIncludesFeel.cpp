// Planted in the Qt faces: the feel lies below them.
#include "TouchDrag.h"
