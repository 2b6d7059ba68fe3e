#include "check/StartingConsole.h"

namespace corvid {

void useStartingConsole() {}

} // namespace corvid
