#pragma once

namespace Tessamar {

// Client alignment: a control aligned alClient is kept the size of its
// parent's client area whenever the parent lays out its children.

enum TAlign { alNone, alClient };

} // namespace Tessamar
