#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A named value handed to a service.
struct Parameter {
    std::string name;
    std::variant<std::string, int, double, bool> value;
};

using Parameters = std::vector<Parameter>;

}  // namespace Platform
