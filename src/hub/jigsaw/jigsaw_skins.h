#pragma once

#include <array>

/// The skins that the jigsaw gives, in the order in which it gives them.
inline constexpr std::array JigsawProductIdList = {2004, 2005, 2006, 2007, 2015};
