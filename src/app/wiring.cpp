#include "app/wiring.h"

#include "frame/components.h"
#include "hub/components.h"
#include "race/components.h"

namespace App {

void Wire() {
    RegisterFrameComponents();
    RegisterRaceComponents();
    RegisterHubComponents();
}

}  // namespace App
