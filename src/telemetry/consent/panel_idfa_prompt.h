#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace Vorlan {

/// Our own explanation, shown before the system's tracking question.
class PanelIDFAPrompt : public Component {
public:
    static inline Ref<Object> promptObject;

    /// Replaces the panel on screen, if there is one.
    static void Show();

    void Bind(Binder& settings) override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void CloseAnd(void (*answer)()) const;

    Ref<Text> txtTitle;
    Ref<Text> txtMsg;
    Ref<Button> btnAllow;
    Ref<Button> btnNotNow;
    bool destroyParent = false;
};

}  // namespace Vorlan
