#include "hub/components.h"

void RegisterHubComponents() {}
