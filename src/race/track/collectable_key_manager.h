#pragma once

#include "engine/prelude.h"

namespace Jandor::Scripts {

/// A chest-board key on an end tile. The first levels have none.
class CollectableKey : public Component {
public:
    void OnFirstFrame() override;
};

/// Hands out the keys on the end tiles. It stands before them in the level.
class CollectableKeyManager : public Component {
public:
    static inline Ref<CollectableKeyManager> Instance;

    void CollectKey(int index);

    void Bind(Binder& settings) override { settings.Links("collectableKeyList", collectableKeyList); }
    void OnFirstFrame() override;

    bool isCollectable = false;

private:
    std::vector<Ref<CollectableKey>> collectableKeyList;
};

}  // namespace Jandor::Scripts
