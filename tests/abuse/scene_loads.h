#pragma once

#include <string>

namespace Abuse {

/// Starts the game on `folder` and loads its scenes in turn, `count` loads in all, with a moment in each and its frame
/// drawn. Resident memory is read after each round of the list; from the second round on it must stay within a
/// band of 5 MB. Answers the exit code.
int LoadScenesInTurn(const std::string& folder, int count);

}  // namespace Abuse
