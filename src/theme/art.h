// The theme's drawn pieces. Plates, frames and bars are nine-sliced and fit any size.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace Lumo {

// The colour of a button, tag or gauge.
enum class Hue { Blue, Gold, Red, Green, Violet, Dark };

// White pictograms, to be tinted.
enum class Glyph {
  Back,
  Home,
  Help,
  Close,
  Left,
  Right,
  Up,
  Down,
  Plus,
  Minus,
  Check,
  Lock,
  Star,
  Search,
  Sort,
  Filter,
  Gear,
  Gift,
  Scroll,
  Sword,
  Shield,
  Heart,
  Wing,
  Crown,
  Book,
  Cards,
  Shop,
  Person,
  Friends,
  Note,
  Speaker,
  Film,
  Clock,
  Info,
  Refresh,
  Flag,
  Skull,
  Sparkle,
  Play,
  Pause,
  Fast,
  Menu,
  Mail,
  Pencil,
  Trophy,
  Bolt,
  Target,
  Chest,
  Pin,
  Arrow,
  Flame,
  Drop,
  Leaf,
  Mountain,
  Moon,
  Sun,
  Spiral,
  Eye,
};

namespace Art {

// A sprite from the inside of an <svg> element; `slice` is the width of its unstretched rim.
Shared<Sprite> Draw(int width, int height, std::string_view body, float slice = 0);
// A top-to-bottom gradient to fill with as url(#id).
std::string Gradient(std::string_view id, std::string_view top, std::string_view bottom);
// The pictogram as an element of a 64x64 drawing.
std::string GlyphShape(Glyph glyph, std::string_view fill);

Shared<Sprite> Panel();      // lacquer with a gold rim and corner studs
Shared<Sprite> Window();     // the heavier frame of popups
Shared<Sprite> Cell();       // one row or tile of a list
Shared<Sprite> Well();       // a sunken field
Shared<Sprite> Parchment();  // light paper, for Palette::Ink
Shared<Sprite> Ribbon();     // behind a title
Shared<Sprite> Band();       // behind a heading: fades out to the right
Shared<Sprite> Bar();        // the header's strip
Shared<Sprite> Rule();       // a thin gold divider
Shared<Sprite> Bubble();     // speech
Shared<Sprite> Highlight();  // a glowing rim around what is selected
Shared<Sprite> Rounded();    // white, to be tinted
Shared<Sprite> Pill();       // white, to be tinted
Shared<Sprite> Disc();       // white, to be tinted
Shared<Sprite> Ring();       // white, to be tinted
Shared<Sprite> Glow();       // a soft white light
Shared<Sprite> Rays();       // a white sunburst
Shared<Sprite> Spinner();

Shared<Sprite> Button(Hue hue);
// A hue's three shades: the top of its gradient, the bottom and the edge.
struct HueShades {
  Color light, dark, edge;
};
HueShades HueShadesOf(Hue hue);
Shared<Sprite> RoundButton(Hue hue);
Shared<Sprite> Tab(bool selected);
Shared<Sprite> Tag(Hue hue);
Shared<Sprite> GaugeTrack();
Shared<Sprite> GaugeFill(Hue hue);

Shared<Sprite> Icon(Glyph glyph);
Shared<Sprite> Coin();
Shared<Sprite> Gem();
Shared<Sprite> FriendPoint();
Shared<Sprite> RarityStar(bool highest = false);

// A rarity is a number of stars, from 1 to kMaxRarity (0 looks like 1); kRareBreak is the look of a card raised
// beyond its own.
inline constexpr int kMaxRarity = 6;
inline constexpr int kRareBreak = kMaxRarity + 1;
Shared<Sprite> RarityFrame(int rarity);
Shared<Sprite> RarityGround(int rarity);
Shared<Sprite> RarityPlate(int rarity);
Shared<Sprite> RarityRing(int rarity);
// Attributes run from 1 to 10; any other number gives the all-rounder's orb.
Shared<Sprite> AttributeOrb(int attribute);
// A pictogram on a coloured orb.
Shared<Sprite> Orb(Glyph glyph, std::string_view light, std::string_view dark);

}  // namespace Art
}  // namespace Lumo
