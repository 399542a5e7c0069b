#pragma once

#include "frame/singletons.h"

/// Counts scene loads in the preference store, skipping those whose build index equals the count.
class SceneLoadCounter : public Singleton::Singleton<SceneLoadCounter> {
public:
    void OnFirstFrame() override;

    int SceneLoadCount = 0;

private:
    void OnSceneLoaded();
};
