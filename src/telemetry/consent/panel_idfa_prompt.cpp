/*
 * Shows our consent panel and turns a press of either button into one call to
 * IDFAAccessController. The static promptObject remembers the panel, so that Show can destroy an
 * earlier one before spawning the next.
 */
#include "telemetry/consent/panel_idfa_prompt.h"

#include "frame/tag_manager.h"
#include "telemetry/consent/idfa_access_controller.h"

namespace Vorlan {

void PanelIDFAPrompt::Show() {
    if (promptObject) promptObject->Destroy();
    promptObject = Spawn("telemetry/CanvasIDFAPrompt");
}

void PanelIDFAPrompt::Bind(Binder& settings) {
    settings.Link("txtTitle", txtTitle);
    settings.Link("txtMsg", txtMsg);
    settings.Link("btnAllow", btnAllow);
    settings.Link("btnNotNow", btnNotNow);
    settings.Value("destroyParent", destroyParent);
}

void PanelIDFAPrompt::OnEnable() {
    txtMsg->SetText(TagManager::GetIDFAPromptMessage());
}

void PanelIDFAPrompt::OnFirstFrame() {
    btnAllow->onClick.Subscribe(this, [this] { CloseAnd(IDFAAccessController::UserAllowedIDFAPopUp); });
    btnNotNow->onClick.Subscribe(this, [this] { CloseAnd(IDFAAccessController::UserPostponedIDFAPopUp); });
}

// With destroyParent set, the parent goes and takes the panel along. The answer is a plain
// function that needs nothing from the panel, so it can run after Destroy.
void PanelIDFAPrompt::CloseAnd(void (*answer)()) const {
    (destroyParent ? *Self().Parent() : Self()).Destroy();
    answer();
}

}  // namespace Vorlan
