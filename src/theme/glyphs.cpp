/*
 * Turns a Glyph into SVG path markup for a 64x64 drawing. OutlineOf maps the glyph to two pieces
 * of path data, a filled one and a stroked one, and GlyphShape wraps whichever of them is not
 * empty in a path element of the wanted colour. No state is kept between calls: the path data are
 * string literals and the result is a new string. That result is a bare element, so the caller has
 * to place it inside an svg drawing of the same 64-unit grid.
 */
#include <fmt/format.h>

#include "theme/art.h"

namespace Lumo::Art {
namespace {

// Path data on a 64x64 grid: the part that is filled and the part drawn with a thick round pen.
struct Outline {
  // Painted with the even-odd rule: a subpath inside another becomes a hole whichever way round it
  // is drawn, and a third one inside that is solid again.
  std::string_view filled;
  // The pen is 8 units wide with round ends, so a line reaches 4 units past its points. Minus runs
  // from x=12 to 52 and covers 8 to 56; a point nearer than 4 units to the edge would be cut off.
  std::string_view stroked;
};

// The views point at string literals, so the returned Outline stays valid after the call. The
// switch has no default, which lets a compiler warn when a new Glyph lacks its case.
Outline OutlineOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::Back:
      return {"M27 8V20H38A19 19 0 0 1 38 58H20V48H38A9 9 0 0 0 38 30H27V42L6 25z", ""};
    case Glyph::Home:
      return {"M32 6L61 32H53V57H38V40H26V57H11V32H3z", ""};
    case Glyph::Help:
      // The dot is two half-circle arcs of radius 5, 10 units right and 10 back, because an SVG
      // arc that ends where it starts draws nothing. The hook ends at y=40, or 44 with its round
      // end, which leaves 4 units above the dot's top at 48.
      return {"M27 53a5 5 0 1 0 10 0a5 5 0 1 0 -10 0z", "M20 21C20 5 45 5 45 21 45 31 32 30 32 40"};
    case Glyph::Close:
      return {"", "M15 15L49 49M49 15L15 49"};
    case Glyph::Left:
      return {"", "M41 10L19 32 41 54"};
    case Glyph::Right:
      return {"", "M23 10L45 32 23 54"};
    case Glyph::Up:
      return {"M32 14L56 48H8z", ""};
    case Glyph::Down:
      return {"M32 50L56 16H8z", ""};
    case Glyph::Plus:
      return {"", "M32 12V52M12 32H52"};
    case Glyph::Minus:
      return {"", "M12 32H52"};
    case Glyph::Check:
      return {"", "M11 34L26 49 54 16"};
    case Glyph::Lock:
      // The keyhole is a hole in the body by the even-odd rule. The shackle's ends at y=27 reach
      // 31 with the pen's round ends, so they overlap the body, which starts at 28.
      return {"M11 28H53V59H11zM29 37V50H35V37z", "M21 27V19A11 11 0 0 1 43 19V27"};
    case Glyph::Star:
      return {"M32 4L41 22 61 25 46 40 50 60 32 50 14 60 18 40 3 25 23 22z", ""};
    case Glyph::Search:
      // The lens is a stroked circle of radius 16 about (27, 27). The handle starts about 18 units
      // from that centre, within the ring's 12 to 20, so the two join.
      return {"", "M11 27a16 16 0 1 0 32 0a16 16 0 1 0 -32 0zM40 40L55 55"};
    case Glyph::Sort:
      return {"M19 6L33 24H24V56H14V24H5zM45 58L31 40H40V8H50V40H59z", ""};
    case Glyph::Filter:
      return {"M6 9H58L38 34V57L26 50V34z", ""};
    case Glyph::Gear:
      return {
          "M51 27 60 28 60 36 51 37 49 42 55 48 48 55 42 49 37 51 36 60 28 60 27 51 22 49 16 55 9 48 15 42 13 37 4 36 "
          "4 28 13 27 15 22 9 16 16 9 22 15 27 13 28 4 36 4 37 13 42 15 48 9 55 16 49 22zM23 32a9 9 0 1 0 18 0a9 9 0 1 "
          "0 -18 0z",
          ""};
    case Glyph::Gift:
      return {
          "M6 21H29V33H6zM35 21H58V33H35zM10 36H29V59H10zM35 36H54V59H35zM31 19C10 20 14-4 31 14zM33 19C54 20 50-4 33 "
          "14z",
          ""};
    case Glyph::Scroll:
      return {
          "M18 6H52Q60 6 60 18H50V50Q50 58 42 58H12Q4 58 4 46H14V12Q14 6 18 6zM21 17V21H43V17zM21 27V31H43V27zM21 "
          "37V41H37V37z",
          ""};
    case Glyph::Sword:
      return {"M59 5L57 19 31 42 22 33 45 7zM14 30L34 50 29 54 22 47 12 58 6 52 17 42 10 35z", ""};
    case Glyph::Shield:
      // The inner subpath covers x from 32 to 48, so just the right half is hollow and the left
      // half stays solid.
      return {"M32 4Q44 11 56 11V30Q56 50 32 61 8 50 8 30V11Q20 11 32 4zM32 13V52Q48 44 48 30V18Q40 17 32 13z", ""};
    case Glyph::Heart:
      // In "12-6" the minus sign also separates two numbers. The points outside the grid are
      // control points: the curve bends towards them without reaching them. The halves mirror
      // about x=32, so -12 pairs with 76 and 12 with 52.
      return {"M32 57C-12 28 12-6 32 17 52-6 76 28 32 57z", ""};
    case Glyph::Wing:
      return {"M61 7Q58 22 44 27L53 28Q48 38 35 39L43 42Q34 52 19 48L8 58 4 54Q10 16 61 7z", ""};
    case Glyph::Crown:
      return {"M4 16L20 29 32 8 44 29 60 16 54 47H10zM10 51H54V57H10z", ""};
    case Glyph::Book:
      return {"M4 11Q19 7 30 15V56Q19 48 4 52zM60 11Q45 7 34 15V56Q45 48 60 52z", ""};
    case Glyph::Cards:
      return {"M25 6H59V54H25zM42 19L33 30 42 41 51 30zM21 12V58L15 59 3 17z", ""};
    case Glyph::Shop:
      return {"M11 7H53L61 25Q54 34 46 26 39 34 32 26 25 34 18 26 10 34 3 25zM9 35H55V58H46V41H34V58H9z", ""};
    case Glyph::Person:
      // T reflects the previous control point about the current point: (7, 36) about (32, 36)
      // gives (57, 36), which makes the right shoulder mirror the left.
      return {"M19 19a13 13 0 1 0 26 0a13 13 0 1 0 -26 0zM7 58Q7 36 32 36T57 58z", ""};
    case Glyph::Friends:
      return {
          "M11 21a11 11 0 1 0 22 0a11 11 0 1 0 -22 0zM37 23a9 9 0 1 0 18 0a9 9 0 1 0 -18 0zM2 56Q2 36 22 36T42 56zM46 "
          "56Q46 44 39 37 62 32 62 56z",
          ""};
    case Glyph::Note:
      return {"M21 12L56 5V45A10 9 0 1 1 50 37V18L27 23V51A10 9 0 1 1 21 43z", ""};
    case Glyph::Speaker:
      return {"M4 23H16L33 8V56L16 41H4z", "M44 20Q55 32 44 44"};
    case Glyph::Film:
      return {"M4 11H60V53H4zM25 21V43L44 32z", ""};
    case Glyph::Clock:
      return {"M4 32a28 28 0 1 0 56 0a28 28 0 1 0 -56 0zM29 13V35L43 45 46 40 35 32V13z", ""};
    case Glyph::Info:
      return {"M4 32a28 28 0 1 0 56 0a28 28 0 1 0 -56 0zM28 18a4 4 0 1 0 8 0a4 4 0 1 0 -8 0zM28 27V50H36V27z", ""};
    case Glyph::Refresh:
      return {"M60 6V28H38z", "M49 18A21 21 0 1 0 52 40"};
    case Glyph::Flag:
      return {"M9 5H15V60H9zM18 8H58L48 22 58 36H18z", ""};
    case Glyph::Skull:
      return {
          "M32 5C62 5 62 38 47 44V58H39V51H35V58H29V51H25V58H17V44C2 38 2 5 32 5zM16 29a6 6 0 1 0 12 0a6 6 0 1 0 -12 "
          "0zM36 29a6 6 0 1 0 12 0a6 6 0 1 0 -12 0z",
          ""};
    case Glyph::Sparkle:
      return {"M32 2Q36 28 62 32 36 36 32 62 28 36 2 32 28 28 32 2z", ""};
    case Glyph::Play:
      return {"M16 8L56 32 16 56z", ""};
    case Glyph::Pause:
      return {"M14 10H27V54H14zM37 10H50V54H37z", ""};
    case Glyph::Fast:
      return {"M5 12L32 32 5 52zM33 12L60 32 33 52z", ""};
    case Glyph::Menu:
      return {"", "M11 15H53M11 32H53M11 49H53"};
    case Glyph::Mail:
      return {"M5 12H59L32 35zM4 18L32 42 60 18V53H4z", ""};
    case Glyph::Pencil:
      return {"M46 5L59 18 53 24 40 11zM37 14L50 27 23 54 6 58 10 41z", ""};
    case Glyph::Trophy:
      return {
          "M16 6H48V11H60Q60 31 45 33 42 39 36 41V49H46V58H18V49H28V41Q22 39 19 33 4 31 4 11H16zM10 16Q11 24 16 "
          "27V16zM54 16H48V27Q53 24 54 16z",
          ""};
    case Glyph::Bolt:
      return {"M39 2L11 37H28L23 62 53 25H35z", ""};
    case Glyph::Target:
      // Four circles about (32, 32) with radii 28, 21, 14 and 6. Even-odd paints from 28 to 21 and
      // from 14 to 6, and leaves the ring between them and the centre open.
      return {
          "M4 32a28 28 0 1 0 56 0a28 28 0 1 0 -56 0zM11 32a21 21 0 1 0 42 0a21 21 0 1 0 -42 0zM18 32a14 14 0 1 0 28 "
          "0a14 14 0 1 0 -28 0zM26 32a6 6 0 1 0 12 0a6 6 0 1 0 -12 0z",
          ""};
    case Glyph::Chest:
      return {"M5 28V22Q5 9 19 9H45Q59 9 59 22V28H38V23H26V28zM5 32H26V41H38V32H59V56H5z", ""};
    case Glyph::Pin:
      return {"M32 61C-6 20 18 3 32 3S70 20 32 61zM24 23a8 8 0 1 0 16 0a8 8 0 1 0 -16 0z", ""};
    case Glyph::Arrow:
      return {"M6 24H32V10L59 32 32 54V40H6z", ""};
    case Glyph::Flame:
      return {
          "M33 2C36 18 54 24 54 41 54 68 10 68 10 41 10 33 15 27 20 22Q21 30 25 32C24 20 26 11 33 2zM32 37C20 48 25 56 "
          "32 56S44 48 32 37z",
          ""};
    case Glyph::Drop:
      return {"M32 3C42 20 52 29 52 41A20 20 0 0 1 12 41C12 29 22 20 32 3z", ""};
    case Glyph::Leaf:
      return {"M58 5C60 40 44 56 19 51L40 24 10 60 5 56 13 46C4 22 26 8 58 5z", ""};
    case Glyph::Mountain:
      return {"M2 54L24 10 38 36 45 25 62 54z", ""};
    case Glyph::Moon:
      return {"M34 5A27 27 0 1 0 58 42 22 22 0 0 1 34 5z", ""};
    case Glyph::Sun:
      return {
          "M18 32a14 14 0 1 0 28 0a14 14 0 1 0 -28 0zM32 1L37 14H27zM32 63L27 50H37zM1 32L14 27V37zM63 32L50 37V27zM10 "
          "10L23 16 16 23zM54 10L48 23 41 16zM10 54L16 41 23 48zM54 54L41 48 48 41z",
          ""};
    case Glyph::Spiral:
      return {"", "M32 33C42 33 40 19 29 20 14 22 15 46 33 47 56 47 58 14 38 8"};
    case Glyph::Eye:
      // Three nested shapes: the lid is solid, the circle of radius 12 is a hole in it, and the
      // one of radius 6 is solid again.
      return {
          "M2 32Q32-4 62 32 32 68 2 32zM20 32a12 12 0 1 0 24 0a12 12 0 1 0 -24 0zM26 32a6 6 0 1 0 12 0a6 6 0 1 0 -12 "
          "0z",
          ""};
  }
  // Reached by a value that is not an enumerator, such as a cast number. Both views are then empty
  // and GlyphShape returns an empty string.
  return {};
}

}  // namespace

// The fill is put into the attribute as it stands, so it may be a colour or a url(#id) reference
// to a gradient, but must not contain a double quote.
std::string GlyphShape(Glyph glyph, std::string_view fill) {
  const auto [filled, stroked] = OutlineOf(glyph);
  std::string shape;
  if (!filled.empty()) shape += fmt::format(R"(<path d="{}" fill="{}" fill-rule="evenodd"/>)", filled, fill);
  // A glyph with both parts, such as Help or Lock, gives two elements, with the stroke drawn over
  // the fill in the same colour.
  if (!stroked.empty())
    shape += fmt::format(
        R"(<path d="{}" fill="none" stroke="{}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>)",
        stroked, fill);
  return shape;
}

}  // namespace Lumo::Art
