// Planted in the Qt faces: they see the skin engine, not the platform under it.
#include "Bitmap.h"
