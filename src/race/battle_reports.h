#pragma once

/// Counts a won race, and tells the game-data server and the analytics of the first few.
void SendBattleCompleteEvents(bool tournament);
