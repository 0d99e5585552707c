#pragma once
// The program's own Color.h, found first on its include path: the library's
// headers must not pick it up in place of theirs.
#error "the program's own Color.h was included by a library header"
