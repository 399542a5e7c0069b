#pragma once

#include <algorithm>

#include "engine/core/random.h"

namespace Jandor::Scripts::MiniGamePanel::ListExtensions {

/// The one generator of all shuffles.
inline Engine::Generator& Rng() {
    static Engine::Generator rng = Engine::Random::NewGenerator("shuffle");
    return rng;
}

/// Shuffles any indexable list in place, every order being as likely.
template <class List>
void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
        std::iter_swap(std::begin(list) + Rng().Range(0, n), std::begin(list) + (n - 1));
    }
}

}  // namespace Jandor::Scripts::MiniGamePanel::ListExtensions
