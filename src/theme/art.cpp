/*
 * Writes the pictures of the interface as SVG text and turns them into shared sprites. A builder
 * joins fragments from Gradient, Plate, Circle and the like in painting order, later ones covering
 * earlier ones, and Draw wraps them into one document. Once keeps each finished sprite under its
 * builder and a number, while Orb keeps its own map because its colours are part of the key. The
 * ids g and trim are local to one drawing, so a drawing that paints with either must also contain
 * its definition. The maps are never emptied and take no lock, so sprites stay for the whole run
 * and the builders expect to be called from one thread at a time.
 */
#include "theme/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace Lumo::Art {
namespace {

// Colours as SVG text, put into the drawings unchanged. Light is usually the top of a gradient,
// dark its foot, and edge the outline.
struct Shades {
  const char* light;
  const char* dark;
  const char* edge;
};

// The value of the hue is the row, so the rows must stay in the order of the enum. A hue without a
// row makes at() throw.
const Shades& ShadesOf(Hue hue) {
  static constexpr std::array<Shades, 6> shades{{
      {"#4f86d6", "#24408f", "#121c48"},
      {"#f5b544", "#c2620f", "#552706"},
      {"#e8645c", "#9c1f35", "#450c1c"},
      {"#62c46e", "#1d7a4a", "#0b3523"},
      {"#a677e6", "#56309f", "#251250"},
      {"#4c4a74", "#26243f", "#100e20"},
  }};
  return shades.at(static_cast<size_t>(hue));
}

// One row for each rarity from 0 to kRareBreak. Values outside are clamped, so -1 gets the first
// row and anything above kRareBreak the last. If kRareBreak grows, add a row as well: the compiler
// accepts a short list and leaves null pointers in the rest.
const Shades& ShadesOfRarity(int rarity) {
  static constexpr std::array<Shades, kRareBreak + 1> shades{{
      {"#b9b4ad", "#6b655f", "#2e2a28"},
      {"#d9a273", "#8a5228", "#3b2110"},
      {"#eef3fa", "#8593ab", "#2f3850"},
      {"#ffe89a", "#d0921f", "#573508"},
      {"#a9f0ff", "#3f86e0", "#172e6b"},
      {"#ffc2ee", "#9a55e8", "#3a1a70"},
      {"#fff3c4", "#ff6f91", "#66173c"},
      {"#ffb27a", "#d6263c", "#520b1c"},
  }};
  return shades.at(static_cast<size_t>(std::clamp(rarity, 0, kRareBreak)));
}

// Has an id of its own so that it can stand beside the gradient g in one drawing. Needed wherever
// a stroke names url(#trim).
std::string GoldTrim() { return Gradient("trim", "#fbe7a8", "#b07d2e"); }

// A rounded rectangle `inset` units inside a drawing of the given size.
std::string Plate(int width, int height, float inset, float radius, std::string_view paint) {
  // Plate(96, 96, 2.5, 11, ...) gives a rectangle at 2.5 that is 96 - 5 = 91 wide and high. A
  // stroke lies half outside that edge, so the inset must be at least half the stroke width or the
  // drawing's border cuts it off.
  return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" {4}/>)", inset,
                     static_cast<float>(width) - 2 * inset, static_cast<float>(height) - 2 * inset, radius, paint);
}

// `shape`, drawn for the top left corner of a square, repeated in all four.
std::string InEachCorner(int size, std::string_view shape) {
  // Scaling by -1 mirrors the shape and the shift by the size brings it back into view: at size
  // 96, x = 11 lands on 85. The literal needs its svg delimiter because the text contains a
  // closing bracket followed by a quote, which would end a plain raw string; the same holds
  // wherever url(#g) closes an attribute.
  return fmt::format(R"svg({1}<g transform="translate({0} 0) scale(-1 1)">{1}</g>
    <g transform="translate(0 {0}) scale(1 -1)">{1}</g><g transform="translate({0} {0}) scale(-1 -1)">{1}</g>)svg",
                     size, shape);
}

// The centre is fixed at 32, so this fits only drawings of 64 by 64. Radius plus half the stroke
// should stay within 32; Ring, for one, reaches 29 + 2 = 31.
std::string Circle(float radius, std::string_view paint) {
  return fmt::format(R"(<circle cx="32" cy="32" r="{}" {}/>)", radius, paint);
}

// A look is written as SVG text, which costs more than finding one already written, and a screen asks for the same few
// looks many times over: each is written once, and its sprite shared.
template <class Write>
Shared<Sprite> Once(const char* look, int key, const Write& write) {
  // The key compares the pointer, not the text. That works because callers pass __func__, a static
  // array with one address per function; it has to be named outside the lambda, where it would
  // mean the lambda's own function. The map is allocated and never freed, so no sprite is
  // destroyed while the program shuts down.
  static auto& written = *new std::map<std::pair<const char*, int>, Shared<Sprite>>;
  const auto found = written.find({look, key});
  // The writer runs only on a miss, and before this call returns, so lambdas may capture by
  // reference. Everything that changes the picture must be in the key, or the first variant drawn
  // would be returned for all the others.
  return found != written.end() ? found->second : written.emplace(std::pair{look, key}, write()).first->second;
}

}  // namespace

// The view box equals the size, so coordinates in the body are plain units of the drawing. The
// slice is the same on all four sides; twice its value must stay below the shorter side to leave a
// middle that can stretch. Pill, 28 high with a slice of 13, leaves 2.
Shared<Sprite> Draw(int width, int height, std::string_view body, float slice) {
  return Sprite::FromSvg(
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)",
                  width, height, body),
      Insets::All(slice));
}

// Runs from top to bottom only; drawings that need another direction write their own definition.
// The percentages refer to the shape being painted, so each shape shows the full range whatever
// its size.
std::string Gradient(std::string_view id, std::string_view top, std::string_view bottom) {
  return fmt::format(R"(<defs><linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">
    <stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient></defs>)",
                     id, top, bottom);
}

// Opaque within its trim, so that nothing behind a panel, a popup's above all, reads through its text.
Shared<Sprite> Panel() {
  return Once(__func__, 0, [] {
    // The translucent plate goes first and shows as a dark rim around the opaque one. The corner
    // diamonds span 7 to 15, well inside the slice of 24, so they keep their shape when the panel
    // is stretched.
    return Draw(96, 96,
                GoldTrim() + Gradient("g", "#2c2b58", "#191733") +
                    Plate(96, 96, 0, 13, R"(fill="#0b0918" opacity=".55")") +
                    Plate(96, 96, 2.5f, 11, R"svg(fill="url(#g)" stroke="url(#trim)" stroke-width="2")svg") +
                    Plate(96, 96, 6.5f, 8, R"(fill="none" stroke="#e9cf94" stroke-opacity=".18")") +
                    InEachCorner(96, R"(<path d="M11 7l4 4-4 4-4-4z" fill="#ecd08c"/>)"),
                24);
  });
}

Shared<Sprite> Window() {
  return Once(__func__, 0, [] {
    // The corner ornament reaches 38 units along each edge, which is why the slice is as large as
    // 44.
    return Draw(160, 160,
                GoldTrim() + Gradient("g", "#33306a", "#1a1737") + Plate(160, 160, 1, 17, R"(fill="#120c1c")") +
                    Plate(160, 160, 4.5f, 14, R"svg(fill="url(#g)" stroke="url(#trim)" stroke-width="4")svg") +
                    Plate(160, 160, 11, 9, R"(fill="none" stroke="#e9cf94" stroke-opacity=".3")") +
                    InEachCorner(160, R"(<path d="M2 2L38 5Q24 8 20 13L24 24 13 20Q8 24 5 38z" fill="#e8c574"
                    stroke="#5b3c14"/><circle cx="12" cy="12" r="3.6" fill="#59c8f0" stroke="#5b3c14"/>)"),
                44);
  });
}

Shared<Sprite> Cell() {
  return Once(__func__, 0, [] {
    return Draw(
        64, 64,
        Gradient("g", "#434580", "#2a2a57") + Plate(64, 64, 0, 11, R"(fill="#0b0918" opacity=".6")") +
            Plate(64, 64, 2, 9, R"svg(fill="url(#g)" fill-opacity=".96" stroke="#b99a5c" stroke-width="1.5")svg"),
        16);
  });
}

Shared<Sprite> Well() {
  return Once(__func__, 0, [] {
    return Draw(48, 48,
                Plate(48, 48, 1, 8, R"(fill="#090818" fill-opacity=".58" stroke="#8f86c4" stroke-opacity=".35")"), 12);
  });
}

Shared<Sprite> Parchment() {
  return Once(__func__, 0, [] {
    return Draw(96, 96,
                Gradient("g", "#fdf3d8", "#e8d0a0") +
                    Plate(96, 96, 2, 9, R"svg(fill="url(#g)" stroke="#7a5426" stroke-width="2.5")svg") +
                    Plate(96, 96, 7, 5, R"(fill="none" stroke="#a67c3c" stroke-opacity=".5")"),
                20);
  });
}

Shared<Sprite> Ribbon() {
  return Once(__func__, 0, [] {
    // The points run from 2 to 22 and the diamonds from 12 to 22, mirrored on the right. A slice
    // of 27 holds both, so only the plain middle gets longer.
    return Draw(160, 56, GoldTrim() + Gradient("g", "#a8324a", "#5e1630") + R"svg(
    <path d="M22 3H138L158 28 138 53H22L2 28z" fill="url(#g)" stroke="url(#trim)" stroke-width="3"/>
    <path d="M24 7H136V25H24z" fill="#fff" opacity=".08"/>
    <path d="M17 23l5 5-5 5-5-5zM143 23l5 5-5 5-5-5z" fill="#f6dc98"/>)svg",
                27);
  });
}

Shared<Sprite> Band() {
  return Once(__func__, 0, [] {
    // The bright strip on the left is 4 wide and lies within the slice of 6, so it keeps its width
    // while the fade to the right stretches with the band.
    return Draw(256, 36, R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
    <stop offset="0" stop-color="#8a6a2e" stop-opacity=".75"/><stop offset="1" stop-color="#8a6a2e" stop-opacity="0"/>
    </linearGradient></defs><rect width="256" height="36" fill="url(#g)"/><rect width="4" height="36" fill="#f6dc98"/>)svg",
                6);
  });
}

Shared<Sprite> Bar() {
  // From the top: the body to 74, the gold line from 73 to 76 and the shadow from 76 to 80. Line
  // and shadow lie inside the lower slice of 10, so a taller bar does not thicken them.
  return Once(__func__, 0, [] {
    return Draw(48, 80, Gradient("g", "#2d2a5c", "#15122c") + R"svg(<rect width="48" height="74" fill="url(#g)"
    opacity=".95"/><rect y="73" width="48" height="3" fill="#d9b566"/><rect y="76" width="48" height="4" fill="#0b0918"
    opacity=".45"/>)svg",
                10);
  });
}

Shared<Sprite> Rule() {
  return Once(__func__, 0, [] {
    // Passes no slice, since the fade at both ends is meant to run over the whole length. The line
    // is 2 thick with 1 unit clear above and below.
    return Draw(256, 4, R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">
    <stop offset="0" stop-color="#e9cf94" stop-opacity="0"/><stop offset=".5" stop-color="#e9cf94" stop-opacity=".8"/>
    <stop offset="1" stop-color="#e9cf94" stop-opacity="0"/></linearGradient></defs>
    <rect y="1" width="256" height="2" fill="url(#g)"/>)svg");
  });
}

Shared<Sprite> Bubble() {
  return Once(__func__, 0, [] {
    // The tail stands on the top edge between 30 and 46 with its tip at 38. The slice of 48 puts
    // all of it in the top left corner, so it keeps its shape and its distance from the left side
    // at any width.
    return Draw(128, 112, Gradient("g", "#fffaf0", "#f4e4c2") + R"svg(<path d="M20 16H30L38 2 46 16H108Q126 16 126 34V92
    Q126 110 108 110H20Q2 110 2 92V34Q2 16 20 16z" fill="url(#g)" stroke="#8a6230" stroke-width="2.5"/>)svg",
                48);
  });
}

Shared<Sprite> Highlight() {
  return Once(__func__, 0, [] {
    // Both strokes follow the same outline, the thin bright one over the wide faint one. The wide
    // one is 8 on an inset of 4, so it just reaches the border. Nothing is filled, and what lies
    // beneath stays visible.
    return Draw(64, 64,
                Plate(64, 64, 4, 11, R"(fill="none" stroke="#ffd35c" stroke-opacity=".35" stroke-width="8")") +
                    Plate(64, 64, 4, 11, R"(fill="none" stroke="#fff0b0" stroke-width="3")"),
                20);
  });
}

Shared<Sprite> Rounded() {
  // White, like Pill, Disc, Ring, Glow and Rays, so that a tint gives the colour and one sprite
  // serves them all.
  return Once(__func__, 0, [] { return Draw(32, 32, Plate(32, 32, 0, 8, R"(fill="#fff")"), 10); });
}
Shared<Sprite> Pill() {
  return Once(__func__, 0, [] { return Draw(40, 28, Plate(40, 28, 0, 14, R"(fill="#fff")"), 13); });
}
Shared<Sprite> Disc() {
  return Once(__func__, 0, [] { return Draw(64, 64, Circle(31, R"(fill="#fff")")); });
}
Shared<Sprite> Ring() {
  return Once(__func__, 0, [] { return Draw(64, 64, Circle(29, R"(fill="none" stroke="#fff" stroke-width="4")")); });
}

Shared<Sprite> Glow() {
  return Once(__func__, 0, [] {
    // The gradient is in the drawing's own units and has the same centre and radius as the circle,
    // so it reaches zero exactly at the rim and no edge shows.
    return Draw(64, 64,
                R"(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="32">
    <stop offset="0" stop-color="#fff"/><stop offset=".4" stop-color="#fff" stop-opacity=".4"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>)" +
                    Circle(32, R"svg(fill="url(#g)")svg"));
  });
}

Shared<Sprite> Rays() {
  return Once(__func__, 0, [] {
    // User space units matter here: measured by each wedge's own box, the fade would not start at
    // the common centre. Turning a wedge about 128, 128 leaves that centre where it is.
    std::string rays = R"(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">
    <stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>)";
    // Twelve wedges, at 0 to 330 degrees. Each is 30 wide at a distance of 128, about 13 degrees,
    // which leaves gaps of about 17.
    for (int angle = 0; angle < 360; angle += 30)
      rays +=
          fmt::format(R"svg(<path d="M128 128L113 0H143z" fill="url(#g)" transform="rotate({} 128 128)"/>)svg", angle);
    return Draw(256, 256, rays);
  });
}

Shared<Sprite> Spinner() {
  return Once(__func__, 0, [] {
    std::string sparks;
    // Ten sparks, 36 degrees apart. Opacity climbs from 0.1 at the top to 1 at 324 degrees, so the
    // bright end leads a fading tail when the picture turns clockwise.
    for (int i = 0; i < 10; ++i)
      sparks += fmt::format(R"svg(<path d="M32 2l5 8-5 8-5-8z" fill="#ffe19a" stroke="#3a2608" opacity="{}"
      transform="rotate({} 32 32)"/>)svg",
                            static_cast<float>(i + 1) / 10, i * 36);
    return Draw(64, 64, sparks);
  });
}

HueShades HueShadesOf(Hue hue) {
  const Shades& shades = ShadesOf(hue);
  // The results are used without a check, so every colour in the table of ShadesOf has to be one
  // that Color::TryParse accepts.
  return {*Color::TryParse(shades.light), *Color::TryParse(shades.dark), *Color::TryParse(shades.edge)};
}

Shared<Sprite> Button(Hue hue) {
  return Once(__func__, static_cast<int>(hue), [&] {
    const Shades& shades = ShadesOf(hue);
    // Bottom to top: a plate in the edge colour, the body with its gold trim, then a faint white
    // shine over the upper half, down to 30 of 64.
    return Draw(96, 64,
                GoldTrim() + Gradient("g", shades.light, shades.dark) +
                    Plate(96, 64, 0, 14, fmt::format(R"(fill="{}")", shades.edge)) +
                    Plate(96, 64, 2.5f, 12, R"svg(fill="url(#g)" stroke="url(#trim)" stroke-width="2.2")svg") +
                    R"(<path d="M6 30V15Q6 6 15 6H81Q90 6 90 15V30z" fill="#fff" opacity=".14"/>)",
                16);
  });
}

Shared<Sprite> RoundButton(Hue hue) {
  return Once(__func__, static_cast<int>(hue), [&] {
    const Shades& shades = ShadesOf(hue);
    // The trimmed circle reaches 29 + 1.5 = 30.5, which leaves a rim of 1.5 in the edge colour. No
    // slice is given, so it should be shown square.
    return Draw(64, 64,
                GoldTrim() + Gradient("g", shades.light, shades.dark) +
                    Circle(32, fmt::format(R"(fill="{}")", shades.edge)) +
                    Circle(29, R"svg(fill="url(#g)" stroke="url(#trim)" stroke-width="3")svg") +
                    R"(<path d="M7 30A25 25 0 0 1 57 30Q32 22 7 30z" fill="#fff" opacity=".16"/>)");
  });
}

Shared<Sprite> Tab(bool selected) {
  // The two states are stored under 0 and 1. Only the upper corners are round; the foot is a
  // straight line at 55.
  return Once(__func__, static_cast<int>(selected), [&] {
    const Shades& shades = ShadesOf(selected ? Hue::Gold : Hue::Dark);
    return Draw(96, 56,
                Gradient("g", shades.light, shades.dark) +
                    fmt::format(R"svg(<path d="M1.5 55V16Q1.5 1.5 16 1.5H80Q94.5 1.5 94.5 16V55z" fill="url(#g)"
                    stroke="{}" stroke-width="2"/>)svg",
                                selected ? "#fbe7a8" : "#8d7a55"),
                18);
  });
}

Shared<Sprite> Tag(Hue hue) {
  return Once(__func__, static_cast<int>(hue), [&] {
    const Shades& shades = ShadesOf(hue);
    return Draw(40, 28,
                Gradient("g", shades.light, shades.dark) +
                    Plate(40, 28, 1, 13, R"svg(fill="url(#g)" stroke="#fff3d0" stroke-width="1.5")svg"),
                13);
  });
}

Shared<Sprite> GaugeTrack() {
  return Once(__func__, 0, [] {
    return Draw(32, 16, Plate(32, 16, 0.75f, 6, R"(fill="#0c0a1a" stroke="#a98d55" stroke-width="1.5")"), 7);
  });
}

Shared<Sprite> GaugeFill(Hue hue) {
  return Once(__func__, static_cast<int>(hue), [&] {
    // Has its own colours instead of those of ShadesOf, but the same rule: rows in the order of
    // Hue, and a new hue needs a row here too.
    static constexpr std::array<std::array<const char*, 2>, 6> colors{{{"#9be6ff", "#2f86e8"},
                                                                       {"#ffeb9a", "#f09a1c"},
                                                                       {"#ff9d8a", "#d82a3c"},
                                                                       {"#c2f78a", "#2fae52"},
                                                                       {"#e0b8ff", "#8447e0"},
                                                                       {"#ffffff", "#b8b8c4"}}};
    const auto& [light, dark] = colors.at(static_cast<size_t>(hue));
    return Draw(32, 12, Gradient("g", light, dark) + Plate(32, 12, 0, 4, R"svg(fill="url(#g)")svg"), 4);
  });
}

Shared<Sprite> Icon(Glyph glyph) {
  return Once(__func__, static_cast<int>(glyph), [&] { return Draw(64, 64, GlyphShape(glyph, "#fff")); });
}

// Lists ask for the same orb once a row, so each is written once too.
Shared<Sprite> Orb(Glyph glyph, std::string_view light, std::string_view dark) {
  using Key = std::tuple<Glyph, std::string, std::string>;
  // The colours are kept as strings because the views passed in may end with the call. They belong
  // in the key: Coin and attribute 9 use the same glyph in different colours.
  static auto& written = *new std::map<Key, Shared<Sprite>, std::less<>>;
  Key key{glyph, std::string(light), std::string(dark)};
  if (const auto found = written.find(key); found != written.end()) return found->second;
  // The glyph is drawn for 64 units; scaled by .656 it takes about 42, and the shift of 11 leaves
  // the same margin on the other side: 64 - 11 - 42 = 11. The group must be closed after the
  // glyph.
  const Shared<Sprite> orb =
      Draw(64, 64,
           Gradient("g", light, dark) + Circle(30, R"svg(fill="url(#g)" stroke="#1c1226" stroke-width="3")svg") +
               Circle(26.5f, R"(fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="1.5")") +
               R"svg(<g transform="translate(11 11) scale(.656)">)svg" + GlyphShape(glyph, "#fffdf4") + "</g>");
  return written.emplace(std::move(key), orb).first->second;
}

Shared<Sprite> Coin() {
  // Orb would find this one as well, but only after copying both colours into a key. Once gets by
  // with a pointer and a number.
  return Once(__func__, 0, [] { return Orb(Glyph::Sparkle, "#ffe27a", "#c97f12"); });
}
Shared<Sprite> FriendPoint() {
  return Once(__func__, 0, [] { return Orb(Glyph::Heart, "#9cec9a", "#1f8f58"); });
}

// zar, in the colours of its item picture, so that the currency looks the same in the header, on buttons and in
// rewards.
Shared<Sprite> Gem() {
  return Once(__func__, 0, [] {
    // Writes its own gradient because the colours run diagonally. The white facets and the dark
    // one on the right are translucent, so the gradient shows through them.
    return Draw(64, 64, R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%"><stop offset="0"
    stop-color="#a0f4ff"/><stop offset=".5" stop-color="#8c8cff"/><stop offset="1" stop-color="#ff80d0"/></linearGradient>
    </defs><path d="M17 8H47L61 25 32 59 3 25z" fill="url(#g)" stroke="#40308c" stroke-width="3"
    stroke-linejoin="round"/><path d="M18 10L23 25H6zM32 10L41 25H23z" fill="#fff" opacity=".65"/>
    <path d="M23 25H41L32 56z" fill="#fff" opacity=".3"/><path d="M41 25H58L32 56z" fill="#50209c" opacity=".3"/>)svg");
  });
}

Shared<Sprite> RarityStar(bool highest) {
  // Only the gradient depends on the flag. The stroke is set on the group and inherited by the
  // star, whose fill is passed as a reference to the gradient.
  return Once(__func__, static_cast<int>(highest), [&] {
    return Draw(64, 64,
                (highest ? Gradient("g", "#ffe9fb", "#f06ad0") : Gradient("g", "#fff6b8", "#f5a31c")) +
                    R"(<g stroke="#40200a" stroke-width="4" stroke-linejoin="round">)" +
                    GlyphShape(Glyph::Star, "url(#g)") + "</g>");
  });
}

Shared<Sprite> RarityFrame(int rarity) {
  // The key is the rarity as given, while the colours come from the clamped one, so values beyond
  // the range are stored separately but look the same.
  return Once(__func__, static_cast<int>(rarity), [&] {
    const Shades& shades = ShadesOfRarity(rarity);
    // Hollow, to lie over a picture. The edge stroke covers 0 to 8 and the gradient one 1.5 to 6.5
    // on top of it, which leaves a dark line of 1.5 on either side. The corner pieces end at 21,
    // inside the slice of 24.
    return Draw(112, 112,
                Gradient("g", shades.light, shades.dark) +
                    Plate(112, 112, 4, 9, fmt::format(R"(fill="none" stroke="{}" stroke-width="8")", shades.edge)) +
                    Plate(112, 112, 4, 9, R"svg(fill="none" stroke="url(#g)" stroke-width="5")svg") +
                    InEachCorner(112, fmt::format(R"(<path d="M1 1L21 3 11 11 3 21z" fill="{}" stroke="{}"/>)",
                                                  shades.light, shades.edge)),
                24);
  });
}

Shared<Sprite> RarityGround(int rarity) {
  return Once(__func__, static_cast<int>(rarity), [&] {
    const Shades& shades = ShadesOfRarity(rarity);
    // Here the gradient goes from the edge colour down to the dark one, so the ground stays darker
    // than the frame of the same rarity. The diamond and the circle are faint, and brighter where
    // they overlap.
    return Draw(112, 112,
                Gradient("g", shades.edge, shades.dark) + Plate(112, 112, 2, 10, R"svg(fill="url(#g)")svg") +
                    fmt::format(R"(<path d="M56 8L104 56 56 104 8 56z" fill="{0}" opacity=".14"/>
                    <circle cx="56" cy="56" r="32" fill="{0}" opacity=".14"/>)",
                                shades.light));
  });
}

Shared<Sprite> RarityPlate(int rarity) {
  return Once(__func__, static_cast<int>(rarity), [&] {
    const Shades& shades = ShadesOfRarity(rarity);
    // The pointed ends take up 2 to 13 on the left and the same on the right, so the slice of 15
    // keeps their angle while the middle stretches.
    return Draw(160, 32,
                Gradient("g", shades.dark, shades.edge) +
                    fmt::format(R"svg(<path d="M13 1.5H147L158 16 147 30.5H13L2 16z" fill="url(#g)" stroke="{}"
                    stroke-width="2"/>)svg",
                                shades.light),
                15);
  });
}

Shared<Sprite> RarityRing(int rarity) {
  return Once(__func__, static_cast<int>(rarity), [&] {
    const Shades& shades = ShadesOfRarity(rarity);
    // Filled with the gradient, not open in the middle, so anything it surrounds has to be drawn
    // above it.
    return Draw(64, 64,
                Gradient("g", shades.light, shades.dark) +
                    Circle(30, fmt::format(R"svg(fill="url(#g)" stroke="{}" stroke-width="3")svg", shades.edge)));
  });
}

Shared<Sprite> AttributeOrb(int attribute) {
  return Once(__func__, static_cast<int>(attribute), [&] {
    // Attributes 1 to 10 have an orb of their own; any other number, 0 and negative ones included,
    // gets the star. Unknown numbers take separate entries in Once but share one sprite, since Orb
    // finds the star it has already drawn.
    switch (attribute) {
      case 1:
        return Orb(Glyph::Flame, "#ff9a5c", "#c81e2c");
      case 2:
        return Orb(Glyph::Drop, "#6fd0ff", "#1c50c8");
      case 3:
        return Orb(Glyph::Leaf, "#92e878", "#14864a");
      case 4:
        return Orb(Glyph::Mountain, "#e0b062", "#80501c");
      case 5:
        return Orb(Glyph::Sun, "#ffe27a", "#d08c14");
      case 6:
        return Orb(Glyph::Moon, "#b884f0", "#48208c");
      case 7:
        return Orb(Glyph::Bolt, "#b0566c", "#3a1024");
      case 8:
        return Orb(Glyph::Spiral, "#6ee6d8", "#12787e");
      case 9:
        return Orb(Glyph::Sparkle, "#ffa8cc", "#d0407c");
      case 10:
        return Orb(Glyph::Eye, "#8890c0", "#282c58");
      default:
        return Orb(Glyph::Star, "#ffb0e0", "#4c9cf0");
    }
  });
}

}  // namespace Lumo::Art
