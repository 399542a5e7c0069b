#pragma once

#include <functional>
#include <type_traits>

namespace Engine::Caches {

/// A cache of things loaded by name or by data, such as pictures, meshes and materials, that gives up on request what
/// only it still holds. Keeping everything would let each scene's pictures and meshes pile up on the last's.
class Member {
public:
    /// `trim` drops what nothing else uses, and answers how many things it dropped.
    explicit Member(std::function<int()> trim);
};

/// Drops what only the caches still hold, until nothing more goes (a material may hold the last use of a picture),
/// and hands the freed memory back to the system. The game calls it once a new scene has had its first frame.
void Trim();
/// How many times `Trim` has been called: what was made for the scenes before the last call may be dropped.
int Trims();

/// Erases the entries of `map` whose shared pointer, which `held` finds in an entry, the map alone holds.
template <class Map, class Held>
int DropUnused(Map& map, Held held) {
    // A copy would count as a second holder.
    static_assert(std::is_reference_v<std::invoke_result_t<Held, const typename Map::value_type&>>);
    return static_cast<int>(std::erase_if(map, [&held](const auto& entry) { return held(entry).use_count() == 1; }));
}

}  // namespace Engine::Caches
