#include "frame/behaviours/wall_power.h"

#include "engine/text/lettering.h"

void wallPower::Bind(Binder& settings) {
    settings.Value("wallPowerValue", wallPowerValue);
    // A wall without a label must not borrow its neighbour's.
    if (settings.Take("text") || Self().Find("text")) settings.Link("text", text);
}

void wallPower::OnFirstFrame() {
    if (text) text->Require<Lettering>().SetText((wallPowerValue > 0 ? "+" : "") + std::to_string(wallPowerValue));
}
