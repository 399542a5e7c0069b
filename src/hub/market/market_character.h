#pragma once

#include "engine/animation/animator.h"
#include "frame/containers.h"
#include "race/racer/rider_skin.h"

/// A rider that tries the market's items on. It sits on the rider's own object.
class MarketCharacter : public Component {
public:
    static inline Ref<MarketCharacter> Instance;

    /// Every hat, by its id.
    static const Scripts::ObjectContainerSO& Hats();
    /// Replaces `worn` by the hat with that id, and answers the hat worn afterwards. An unknown id changes nothing.
    static Ref<Object> SetHat(int id, const Ref<Object>& worn, Object& holder,
                              const Scripts::ObjectContainerSO& container);

    void UpdateSkin(int id) { skinnedMeshRenderer->Wear(id); }
    void UpdateDress(int id) { UpdateSkin(id); }
    void UpdateDanceMove(int id) { animator->Play("dance_" + std::to_string(id)); }
    /// An unknown id leaves the head bare.
    void UpdateHat(int id);
    /// Shows all that the player has selected.
    void UpdateCharacter();

    void Bind(Binder& settings) override {
        settings.Link("hatHolder", hatHolder);
        settings.OptionalLink("modelHolderRoot", modelHolderRoot);
    }
    void OnCreate() override;
    /// Stands the character where a phone's or a tablet's screen shows it whole.
    void OnFirstFrame() override;

private:
    Ref<RiderSkin> skinnedMeshRenderer;
    Ref<Animator> animator;
    Ref<Object> hatHolder, hat, modelHolderRoot;
};

/// The copy of a racer's rider that dances at the end of a race.
class DanceAnimation : public Component {
public:
    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    Ref<RiderSkin> skinnedMeshRenderer, playerSkinMeshRenderer;
    Ref<Object> hatHolder, hat;
};
