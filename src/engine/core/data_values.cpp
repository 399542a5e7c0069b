/*
 * Turns the JSON behind a Data into engine values, with one Read overload for each target type.
 * The scalar overloads check the JSON's type before converting, so a wrong kind of value ends in
 * Fail. The vector overloads share one template, and colour names go through FindColor, which
 * Palette uses too.
 */
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace Engine {
namespace {

// A single number fills every component, so 2 read as a Vec3 gives (2, 2, 2). A list must have
// exactly as many entries as the vector has components.
template <class Vector>
void ReadVector(const Data& data, Vector& value) {
    const Json& json = data.Raw();
    if (json.is_number()) {
        value = Vector(json.get<float>());
        return;
    }
    const auto isNumber = [](const Json& item) { return item.is_number(); };
    if (!json.is_array() || std::ssize(json) != Vector::length() || !std::all_of(json.begin(), json.end(), isNumber)) {
        data.Fail("expected a list of " + std::to_string(Vector::length()) + " numbers");
    }
    for (int i = 0; i < Vector::length(); ++i) value[i] = json[i].template get<float>();
}

std::optional<Color> ParseHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12x456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Color::Hex(digits);
    // The last two of eight digits are the opacity: "#ff000080" splits into ff0000 and 80, which
    // is 128 / 255, about 0.5.
    return Color::Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 0xff) / 255);
}

std::optional<Color> FindColor(std::string_view name) {
    if (name.starts_with('#')) return ParseHex(name);
    // Loaded at the first name without a '#' and then kept. Entries go straight to ParseHex, so
    // one entry cannot name another.
    static const Data palette = LoadData("palette");
    const Data entry = palette[name];
    return entry ? ParseHex(entry.As<std::string>()) : std::nullopt;
}

}  // namespace

Color Palette(std::string_view name) {
    if (const auto color = FindColor(name)) return *color;
    throw ContentError("palette.json: there is no colour \"" + std::string(name) + "\"");
}

void Read(const Data& data, Data& value) {
    value = data;
}

void Read(const Data& data, bool& value) {
    if (!data.Raw().is_boolean()) data.Fail("expected true or false");
    value = data.Raw().get<bool>();
}

void Read(const Data& data, int& value) {
    // A number written as 3.0 is held as a float and fails here as well.
    if (!data.Raw().is_number_integer()) data.Fail("expected a whole number");
    value = data.Raw().get<int>();
}

void Read(const Data& data, float& value) {
    if (!data.Raw().is_number()) data.Fail("expected a number");
    value = data.Raw().get<float>();
}

void Read(const Data& data, std::string& value) {
    if (!data.Raw().is_string()) data.Fail("expected a text");
    value = data.Raw().get<std::string>();
}

void Read(const Data& data, Vec2& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec3& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Vec4& value) {
    ReadVector(data, value);
}

void Read(const Data& data, Color& value) {
    // A list pairs a colour with an opacity, as in ["#ff0000", 0.5].
    if (data.IsList()) {
        const auto parts = data.Items();
        if (parts.size() != 2) data.Fail("expected a colour and an opacity");
        value = parts[0].As<Color>().WithAlpha(parts[1].As<float>());
        return;
    }
    const auto name = data.As<std::string>();
    const auto color = FindColor(name);
    if (!color) data.Fail("there is no colour \"" + name + "\"");
    value = *color;
}

}  // namespace Engine
