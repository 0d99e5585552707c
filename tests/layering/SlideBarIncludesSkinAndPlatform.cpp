// Planted in the component slider: the skin engine and the platform lie below it.
#include "CustomPanel.h"
#include "SvgPicture.h"
