#pragma once

#include "engine/prelude.h"

/// The chest board, and the keys that open its chests.
class PGBoard : public Component {
public:
    static constexpr int puzzleGameUnlockedKeysAmount = 3;  ///< The most keys that a player can hold.
    /// Raised after every store of the key count.
    static inline Event<> OnUpdateKey;
    /// A board has opened (true) or closed.
    static inline Event<bool> onOpenClose;

    static int getUnlockedKeysAmount();
    static void setUnlockedKeysAmount(int amount);
    static void addUnlockedKeysAmount(int amount);
    static bool isUnlockedKeysFulled() { return getUnlockedKeysAmount() == puzzleGameUnlockedKeysAmount; }
};
