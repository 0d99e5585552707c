#pragma once

namespace Tessamar {

// Makes the platform's own classes known to description readers: TForm and TLabel.

void RegisterStandardClasses();

} // namespace Tessamar
