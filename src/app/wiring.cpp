#include "app/wiring.h"

namespace App {

void Wire() {}

}  // namespace App
