// Planted in the skin engine: the component slider lies above it.
#include "SlideBar.h"
