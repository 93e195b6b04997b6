// The part of the screen the game is laid out in: the whole screen when it is a portrait shape
// the layouts are made for (from 9:21 up to 4:5, width to height), otherwise the largest such
// portrait rectangle centred on it. A landscape or very wide desktop window shows the portrait
// game in the middle, a very narrow one bars above and below; the background fills the rest.
#pragma once

#include "platform/render/PixelGeometry.h"

namespace Engine {

// Narrowest and widest width-to-height ratios the game's layouts are made for.
constexpr float GAME_AREA_MIN_ASPECT = 9.0f / 21.0f;
constexpr float GAME_AREA_MAX_ASPECT = 4.0f / 5.0f;

// The game area of a screen of `screen` pixels, pixels with the top-left origin; empty for an
// empty screen.
PixelRect GameAreaOf(PixelSize screen);

}  // namespace Engine
