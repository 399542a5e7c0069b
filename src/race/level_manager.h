#pragma once

/// The ways into the race scene.
class LevelManager {
public:
    /// The loading scene's hand-off: loads the race and counts the launch.
    static void ChooseScene();
    static void LoadGameScene();
    /// Loads the scene whose build index is the stored level index.
    static void LoadLastScene();
    static int LoadLevelCount();
};
