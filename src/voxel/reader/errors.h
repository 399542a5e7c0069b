#pragma once

#include <stdexcept>

namespace Cubeloom::Exceptions {

/// The bytes do not make a sound model file.
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Cubeloom::Exceptions
