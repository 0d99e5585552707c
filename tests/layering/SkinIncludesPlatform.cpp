// Planted in the skin engine: the platform lies below it.
#include "Bitmap.h"
#include "FolderFile.h"
