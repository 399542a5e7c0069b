#pragma once

#include <string>

namespace Abuse {

/// Parses every file of the data folder strictly, finds negative counts, and prints the progress as one JSON line. With
/// the line of an earlier check in the file `before`, it also finds any progress that went back. Answers the exit code.
int CheckStoredFiles(const std::string& folder, const std::string& before);

}  // namespace Abuse
