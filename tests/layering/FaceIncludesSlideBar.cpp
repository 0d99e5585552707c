// Planted in the Qt faces: they never reach the component slider.
#include "SlideBar.h"
