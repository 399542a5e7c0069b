#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The key-value store of the player's progress. The changes of one frame go to the disk together, at its end, written
/// on a worker.
/// A value of the wrong type reads as the default, and keys that the game does not know are kept.
namespace Engine::Preferences {

/// Reads the store from `file` and saves to it from now on. Until then it lives in memory only.
void Open(const std::filesystem::path& file);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// A stored count, which is never negative and leaves room to add to.
int GetCount(std::string_view key, int fallback = 0);
/// A stored index that is safe to use on a list of `count` entries: 0 if it lies outside.
int GetIndex(std::string_view key, std::size_t count);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Adds to a stored integer without overflowing, and answers the sum.
int AddInt(std::string_view key, int amount, int fallback = 0);
void DeleteKey(std::string_view key);

/// Has what has changed written. The frame loop calls this; rules need not. Answers false if the disk refused the
/// last write that ended.
bool Save();
/// The same, and tries a refused write again, and waits for the disk: for when the game pauses or ends.
bool Flush();
/// Waits for the writes begun, as a start after a kill would find the store.
void Settle();

}  // namespace Engine::Preferences
