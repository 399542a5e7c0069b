#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <optional>

#include "engine/jobs/job.h"
#include "engine/storage/safe_file.h"

namespace Engine::Preferences {
namespace {

using Limits = std::numeric_limits<int>;

struct Store {
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    /// What waits is written at the end too, on this thread, which needs no worker that may be gone by then.
    ~Store() { WriteNow(); }

    /// Ends the write under way, and writes here what waits for it.
    void WriteNow() {
        writing.Complete();
        if (waiting) *refused = !WriteFileSafely(file, *std::exchange(waiting, std::nullopt));
    }

    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
    /// The last write that ended failed. The writer sets it.
    std::shared_ptr<std::atomic<bool>> refused = std::make_shared<std::atomic<bool>>(false);
    std::optional<std::string> waiting;  ///< What a save made while the one before was still being written.
    Job writing;                         ///< Last, so that a write ends before what it reports to.
};

Store& TheStore() {
    static Store store;
    return store;
}

const Json* Find(std::string_view key) {
    const Json& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
    if (const Json* old = Find(key); old && *old == value && old->is_number_float() == value.is_number_float()) return;
    TheStore().values[std::string(key)] = std::move(value);
    TheStore().changed = true;
}

}  // namespace

void Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    store.WriteNow();
    store.file = file;
    store.values = ReadStoredObject(file);
    store.changed = false;
    *store.refused = false;
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    const auto number = value->get<double>();
    return number >= Limits::min() && number <= Limits::max() ? value->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    const bool fits =
        value && value->is_number() && std::abs(value->get<double>()) <= std::numeric_limits<float>::max();
    return fits ? value->get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int GetCount(std::string_view key, int fallback) {
    constexpr int kHighest = 2'000'000'000;
    return std::clamp(GetInt(key, fallback), 0, kHighest);
}

int GetIndex(std::string_view key, std::size_t count) {
    const int index = GetInt(key);
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

int AddInt(std::string_view key, int amount, int fallback) {
    const std::int64_t sum = std::int64_t{GetInt(key, fallback)} + amount;
    const auto value = static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
    SetInt(key, value);
    return value;
}

void DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed = true;
}

bool Save() {
    Store& store = TheStore();
    // A refused write is tried again with the next change, which carries everything, and not in every frame.
    if (std::exchange(store.changed, false) && !store.file.empty()) store.waiting = StoredText(store.values);
    // A write syncs the disk, which had held the game's thread a millisecond in each frame that changed the store, as
    // at each coin of the car race. One is written at a time, on a worker, and only the newest of those that wait.
    if (store.waiting && store.writing.IsCompleted()) {
        store.writing.Complete();
        store.writing = Job([file = store.file, text = std::move(*std::exchange(store.waiting, std::nullopt)),
                             refused = store.refused] { *refused = !WriteFileSafely(file, text); });
    }
    return !*store.refused;
}

bool Flush() {
    Store& store = TheStore();
    store.writing.Complete();
    store.changed |= *store.refused;
    Save();
    store.WriteNow();
    return !*store.refused;
}

void Settle() {
    TheStore().WriteNow();
}

}  // namespace Engine::Preferences
