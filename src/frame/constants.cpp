/*
 * Builds preference keys from numbers, scales scores and draws bot names. The key builders depend
 * on their argument alone, and a changed format would no longer find the values saved under the
 * old keys.
 */
#include "frame/constants.h"

#include "engine/core/random.h"

namespace Constants {
namespace {

constexpr const char* kBotNames[] = {"Ada",  "Ben", "Cleo", "Dev",  "Elsa", "Finn",   "Gia",
                                     "Hugo", "Ivy", "Jon",  "Kira", "Leo",  "Mia",    "Nico",
                                     "Omar", "Pia", "Rosa", "Sam",  "Tess", "Viktor", "Zoe"};

}  // namespace

std::string GetMapIndexKey(int i) {
    return "PlayCount" + std::to_string(i);
}

std::string GetAdViewCountTag(int id) {
    return std::to_string(id) + "AdViewCount";
}

int CoinLevelMultiplier(int score, int i) {
    // The index counts from zero: a score of 50 gives 50 at index 0 and 150 at index 2.
    return score * (i + 1);
}

std::vector<std::string> GetBotNameList(int n) {
    std::vector<std::string> left(std::begin(kBotNames), std::end(kBotNames));
    std::vector<std::string> drawn;
    // Each drawn name leaves the first list, so none comes twice. Zero or a negative count gives
    // an empty list.
    while (std::ssize(drawn) < n && !left.empty()) {
        const auto pick = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

}  // namespace Constants
