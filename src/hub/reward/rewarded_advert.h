#pragma once

#include "ads/ad_viewer.h"
#include "engine/core/application.h"

/// Asks for a rewarded advert, but inside the editor grants the reward at once.
inline void ShowRewardedOutsideEditor(const Vorlan::AdCallback& answer, const std::string& placement) {
    if (Engine::Application().isEditor) return answer(true);
    Vorlan::AdViewer::Instance().ShowVideoAdOrCrossPromo(answer, placement);
}
