/*
 * Reads settings from a JSON object and names the field in its errors. The getters look keys up
 * through Find, which notes each key in `asked`; RejectOthers compares the object with those
 * notes, so it belongs after the last getter. The object is held by reference and must outlive its
 * reader.
 */
#include "bake/fields.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/sound/notes.h"

namespace Bake {
namespace {

float Checked(const std::string& key, float value, float least, float most) {
    // Both ends are allowed. NaN fails both comparisons and is rejected too.
    if (value >= least && value <= most) return value;
    throw std::runtime_error(fmt::format("\"{}\" must be from {} to {}", key, least, most));
}

float ToNumber(const Json& value) {
    return value.is_string() ? Frequency(ParseNote(value.get<std::string>())) : value.get<float>();
}

}  // namespace

Fields::Fields(const Json& object) : object(object) {
    if (!object.is_object()) throw std::runtime_error("expected an object, not " + object.dump());
}

const Json* Fields::Find(const std::string& key) {
    asked.insert(key);
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

const Json& Fields::Get(const std::string& key) {
    const Json* value = Find(key);
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is missing", key));
    return *value;
}

std::string Fields::Text(const std::string& key, const std::string& fallback) {
    const Json* value = Find(key);
    return value ? Within(key, [&] { return value->get<std::string>(); }) : fallback;
}

float Fields::Number(const std::string& key, float fallback, float least, float most) {
    const Json* value = Find(key);
    // The fallback skips the range check, so it may lie outside the range.
    return value ? Checked(key, Within(key, [&] { return ToNumber(*value); }), least, most) : fallback;
}

std::vector<float> Fields::Numbers(const std::string& key, float least, float most) {
    std::vector<float> numbers;
    // A null iterates as nothing, so it gives an empty result like an absent field or an empty
    // list.
    if (const Json* value = Find(key)) {
        // A lone value iterates as a list of one.
        for (const Json& item : *value) {
            numbers.push_back(Checked(key, Within(key, [&] { return ToNumber(item); }), least, most));
        }
    }
    return numbers;
}

std::pair<float, float> Fields::Pair(const std::string& key, float mostFirst, float mostSecond) {
    // The wider limit serves both numbers at first, and each then meets its own. With limits 1 and
    // 10, [5, 2] passes here but fails below on the first number.
    const std::vector<float> numbers = Numbers(key, 0, std::max(mostFirst, mostSecond));
    if (numbers.empty()) return {};
    if (numbers.size() != 2) throw std::runtime_error(fmt::format("\"{}\" takes two numbers", key));
    return {Checked(key, numbers[0], 0, mostFirst), Checked(key, numbers[1], 0, mostSecond)};
}

void Fields::RejectOthers() const {
    for (const auto& field : object.items()) {
        if (field.key() == "note" || asked.contains(field.key())) continue;
        throw std::runtime_error(fmt::format("unknown field \"{}\"", field.key()));
    }
}

}  // namespace Bake
