/*
 * Draws a number of up to two digits as pictures. Layout makes the image slots and collects them
 * in numImages, so it has to run before SetNum, which fills them from the right with sprites built
 * out of stroke paths.
 */
#include "battle/core/wave_number.h"

#include <array>

#include "base/format.h"

namespace Lumo {
namespace {

// The index is the digit. The paths are centre lines within the 80 by 120 picture.
constexpr std::array kDigitStrokes = {
    "M40 18C12 18 12 102 40 102S68 18 40 18Z",
    "M26 34L44 18V102",
    "M19 40C20 10 64 12 61 42C59 60 22 76 18 102H63",
    "M20 30C34 8 66 20 58 43Q53 56 37 57C72 56 68 102 39 102Q25 102 18 90",
    "M52 102V18L15 78H67",
    "M59 19H26L22 56C44 42 64 56 62 78C60 106 28 108 18 90",
    "M54 18Q20 32 19 76C19 110 62 110 62 77C62 48 26 48 19 74",
    "M18 19H62Q40 56 35 102",
    "M40 57C12 48 18 18 40 18S68 48 40 57C8 66 14 102 40 102S72 66 40 57Z",
    "M26 102Q60 88 61 44C61 10 18 10 18 43C18 72 54 72 61 46",
};

}  // namespace

Shared<Sprite> WaveNumberSprites::GetNumSprite(int digit) {
  // The path is stroked twice, dark at width 24 and then gold at 15, which leaves a dark rim of
  // 4.5 units.
  return Sprite::FromSvg(Format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="120">
    <linearGradient id="gold" gradientUnits="userSpaceOnUse" y1="10" x2="0" y2="110">
      <stop stop-color="#fffbe0"/><stop offset="1" stop-color="#f2b03c"/></linearGradient>
    <g fill="none" stroke-linecap="round" stroke-linejoin="round">
      <path d="{0}" stroke="#3a2140" stroke-width="24"/><path d="{0}" stroke="url(#gold)" stroke-width="15"/></g></svg>)svg",
                                kDigitStrokes.at(digit)));
}

ui::Node WaveNumber::Layout() {
  return ui::Row(ui::Repeat(2, [this](int) { return ui::Image().As(numImages).Size(80, 120); }));
}

void WaveNumber::SetNum(int number) {
  for (auto image = numImages.rbegin(); image != numImages.rend(); ++image, number /= 10) {
    (*image)->SetSprite(WaveNumberSprites::GetNumSprite(std::abs(number % 10)));
    (*image)->SetActive(number != 0);
  }
}

}  // namespace Lumo
