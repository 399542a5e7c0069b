/*
 * Places a row of scenery tiles on the first frame, then keeps reusing the same objects by
 * shifting them in whole spans as the player moves. Both steps share _lastSpawnPosition and the
 * deque, whose order decides which tile moves next. Each frame handles x and then z, moving at
 * most one tile per axis.
 */
#include "minigames/car_attack/tile_manager.h"

namespace CarAttack {
namespace {

constexpr int kGroundAxes[] = {0, 2};

}  // namespace

void TileManager::Bind(Binder& settings) {
    settings.Required("_tilePrefabs", _tilePrefabs);
    settings.Value("_spawnDistanceX", _spawnDistance.x);
    settings.Value("_spawnDistanceZ", _spawnDistance.z);
    settings.Value("_spawnAheadCount", _spawnAheadCount);
    settings.Link("_player", _player);
    if (_tilePrefabs.empty()) settings.Take("_tilePrefabs").Fail("there is no tile to choose");
}

void TileManager::OnFirstFrame() {
    for (int slot = 0; slot < _spawnAheadCount; ++slot) {
        _spawnedTiles.emplace_back(SpawnAt(Random::Pick(_tilePrefabs), _lastSpawnPosition));
        for (const int axis : kGroundAxes) {
            const bool ahead = _player->Position()[axis] >= _lastSpawnPosition[axis];
            _lastSpawnPosition[axis] += ahead ? _spawnDistance[axis] : -_spawnDistance[axis];
        }
    }
}

void TileManager::OnFrame() {
    if (!_player || _spawnedTiles.empty()) return;
    for (const int axis : kGroundAxes) Recycle(axis);
}

// With a spacing of 237 and five tiles the span is 1185. If the last position is 1185 and the
// player is at 1000, the lead of 185 is under one spacing, so the front tile jumps 1185 ahead,
// goes to the back of the deque, and the last position becomes 1422.
void TileManager::Recycle(int axis) {
    const float spacing = _spawnDistance[axis];
    const float span = spacing * static_cast<float>(_spawnAheadCount);
    const float behind = _lastSpawnPosition[axis] - _player->Position()[axis];
    if (behind >= spacing && behind <= span) return;

    const bool forward = behind < spacing;
    Object& tile = forward ? *_spawnedTiles.front() : *_spawnedTiles.back();
    Vec3 position = tile.Position();
    position[axis] += forward ? span : -span;
    tile.SetPosition(position);
    std::ranges::rotate(_spawnedTiles, forward ? _spawnedTiles.begin() + 1 : _spawnedTiles.end() - 1);
    _lastSpawnPosition[axis] += forward ? spacing : -spacing;
}

}  // namespace CarAttack
