#pragma once
// Makes the platform's own classes known to description readers: TForm and TLabel.

void RegisterStandardClasses();
