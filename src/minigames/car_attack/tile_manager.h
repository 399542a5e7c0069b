#pragma once

#include <deque>

#include "engine/prelude.h"

namespace CarAttack {

/// Lays a few tiles of far scenery, and moves them on as the player drives so that none is ever made again.
class TileManager : public Component {
public:
    void Bind(Binder& settings) override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Recycle(int axis);

    std::vector<std::string> _tilePrefabs;
    Ref<Object> _player;
    Vec3 _spawnDistance{205, 0, 237};
    int _spawnAheadCount = 5;
    std::deque<Ref<Object>> _spawnedTiles;
    Vec3 _lastSpawnPosition{0};
};

}  // namespace CarAttack
