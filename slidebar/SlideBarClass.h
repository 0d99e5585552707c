#pragma once

namespace Tessamar {

// Makes TSlideBar known to description readers and writers, with its stored
// properties in the order the class stores them.

void RegisterSlideBarClass();

} // namespace Tessamar
