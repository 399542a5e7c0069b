/*
 * Keeps the number of chest keys in the stored preferences, with two for a new player; each write
 * raises OnUpdateKey, and adding keys never passes puzzleGameUnlockedKeysAmount.
 */
#include "engine/storage/preferences.h"
#include "hub/chest_board/pg_board.h"

namespace {

constexpr const char* kKeysKey = "puzzleGameUnlockedKeysAmount";
constexpr int kKeysOfANewPlayer = 2;

}  // namespace

int PGBoard::getUnlockedKeysAmount() {
    return Preferences::GetCount(kKeysKey, kKeysOfANewPlayer);
}

void PGBoard::setUnlockedKeysAmount(int amount) {
    Preferences::SetInt(kKeysKey, amount);
    OnUpdateKey.Raise();
}

void PGBoard::addUnlockedKeysAmount(int amount) {
    setUnlockedKeysAmount(std::min(getUnlockedKeysAmount() + amount, puzzleGameUnlockedKeysAmount));
}
