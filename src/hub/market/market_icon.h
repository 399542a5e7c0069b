#pragma once

#include "engine/render/texture.h"

/// The picture "Market/i" + id of a skin, dance or hat, taken of the real item.
Engine::TexturePtr MarketIcon(int id);
