#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace Engine {

/// A member of JSON from outside the game, or `fallback` when it is missing or of another type than `fallback`.
/// This header is heavy: include it from source files only.
template <class T>
T MemberOr(const Json& object, std::string_view key, T fallback) {
    const auto member = object.find(key);
    if (member == object.end()) return fallback;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (!member->is_number()) return fallback;
        const auto number = member->template get<double>();
        const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
        return fits ? static_cast<T>(number) : fallback;
    } else {
        return member->type() == Json(fallback).type() ? member->template get<T>() : fallback;
    }
}

}  // namespace Engine
