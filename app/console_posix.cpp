#include "app/console.h"

namespace app {

void UseParentConsole() {}

}  // namespace app
