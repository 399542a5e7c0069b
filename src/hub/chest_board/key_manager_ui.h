#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/ui.h"

/// A key counter for a scene that has key pickups. Its template is "hub/key_bar".
class KeyManagerUI : public Component {
public:
    static inline Ref<KeyManagerUI> Instance;

    /// Flies a key to the counter, and then adds it.
    void CollectKey();
    void UpdateKeyCount();
    /// While the bar is hidden, keys are not collected.
    void KeyBarSetActive(bool action);

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    Ref<Text> txtKeyCount;
    Ref<Object> keyFlyDesTr;
    bool _isKeyCollectionEnabled = true;
};

/// A key that the player picks up by touching it.
class CollectableKey : public Component {
public:
    void Bind(Binder& settings) override { settings.Value("collectKeySFx", collectKeySFx); }
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    AudioClipPtr collectKeySFx;
    bool isCollide = false;
};
