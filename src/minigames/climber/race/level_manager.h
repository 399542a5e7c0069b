#pragma once

#include "engine/render/mesh_renderer.h"
#include "frame/singletons.h"
#include "minigames/climber/race/track.h"

namespace project::climber {

/// Shows the level that is due: each in turn, and after the last any of them.
class LevelManager : public Singleton<LevelManager> {
public:
    /// How many levels have been won.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    void Bind(Binder& settings) override;
    void OnCreate() override;

private:
    std::vector<Ref<Track>> levelList;
    Data platformTextures;
    Ref<MeshRenderer> platformRenderer;
    Ref<Object> finishLineTr;
    Ref<Object> finishArea;  ///< All else that stands at the end of the track.
};

}  // namespace project::climber
