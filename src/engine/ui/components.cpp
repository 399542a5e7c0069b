/*
 * Pairs each interface component type with the name it is registered under. Each name is the
 * type's own with a small first letter, and a new component type needs its own line here.
 */
#include "engine/core/template.h"
#include "engine/text/world_text.h"
#include "engine/ui/ui.h"

namespace Engine {

void Ui::RegisterComponents() {
    RegisterComponent<Canvas>("canvas");
    RegisterComponent<Rect>("rect");
    RegisterComponent<Group>("group");
    RegisterComponent<Layout>("layout");
    RegisterComponent<Image>("image");
    RegisterComponent<Text>("text");
    RegisterComponent<WorldText>("worldText");
    RegisterComponent<Button>("button");
    RegisterComponent<Toggle>("toggle");
    RegisterComponent<Slider>("slider");
    RegisterComponent<TextInput>("textInput");
    RegisterComponent<ScrollView>("scrollView");
    RegisterComponent<PopIn>("popIn");
    RegisterComponent<Motion>("motion");
}

}  // namespace Engine
