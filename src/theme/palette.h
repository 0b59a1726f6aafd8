// The game's colours and type sizes: night-blue lacquer, gold trim and cream lettering.
#pragma once

#include "base/math.h"

namespace Lumo::Palette {

inline constexpr Color Text = Color::Hex(0xFFF8E8);
inline constexpr Color Caption = Color::Hex(0xE9CF94);  // names of values, headings
inline constexpr Color Muted = Color::Hex(0xA9A6C0);    // hints and what cannot be used
inline constexpr Color Ink = Color::Hex(0x3D2A1A);      // text on parchment
inline constexpr Color Outline = Color::Hex(0x1C1226);

inline constexpr Color Gold = Color::Hex(0xFFD35C);
inline constexpr Color Red = Color::Hex(0xFF6B62);
inline constexpr Color Orange = Color::Hex(0xFFA24A);
inline constexpr Color Green = Color::Hex(0x86E87A);
inline constexpr Color Blue = Color::Hex(0x6CCBFF);
inline constexpr Color Violet = Color::Hex(0xC9A0FF);
inline constexpr Color Pink = Color::Hex(0xFF9AC8);

inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Black = Color::Hex(0x000000);
inline constexpr Color Night = Color::Hex(0x14122B);
inline constexpr Color Disabled{0.6f, 0.6f, 0.6f, 1};
inline constexpr Color Veil{0.03f, 0.02f, 0.08f, 0.66f};  // dims what lies behind a popup
inline constexpr Color Clear{0, 0, 0, 0};

}  // namespace Lumo::Palette

namespace Lumo::TypeSize {

inline constexpr int Tiny = 15;
inline constexpr int Small = 19;
inline constexpr int Body = 24;
inline constexpr int Large = 28;
inline constexpr int Title = 34;
inline constexpr int Huge = 56;

}  // namespace Lumo::TypeSize
