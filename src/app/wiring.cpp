#include "app/wiring.h"

#include "hub/components.h"
#include "race/components.h"

namespace App {

void Wire() {
    RegisterRaceComponents();
    RegisterHubComponents();
}

}  // namespace App
