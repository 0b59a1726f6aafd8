/*
 * Builds the splash page as a stack of a dark ground, the logo and the notice. Layout binds the
 * last two to goLogo and goCesa, whose opacity the controller then fades.
 */
#include "core/splash_screen_controller.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;

constexpr Color kPaper = Color::Hex(0xFBF7EE);

Shared<Sprite> LanternMark() {
  // The drawing measures 200 by 200, the size StudioLogo gives the picture, so a change to one
  // calls for a change to the other.
  return Sprite::FromSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
    <radialGradient id="glow"><stop stop-color="#ffd35c"/><stop offset="1" stop-color="#ffd35c" stop-opacity="0"/></radialGradient>
    <circle cx="100" cy="108" r="92" fill="url(#glow)"/>
    <g fill="none" stroke="#2a2550" stroke-width="8" stroke-linejoin="round" stroke-linecap="round">
      <circle cx="100" cy="30" r="14"/><path d="M62 72h76l10 84H52z" fill="#fff3c9"/>
      <path d="M62 72l20-26h36l20 26zM46 160h108l-10 16H56z" fill="#2a2550"/>
    </g>
    <path d="M100 84l8 22 22 8-22 8-8 22-8-22-22-8 22-8z" fill="#f29a2e"/></svg>)svg");
}

Node StudioLogo() {
  return Centered(Row({Picture(LanternMark(), 200, 200),
                       Column({Ink("LANTERN").FontSize(76).Bold(), Ink("W O R K S H O P").FontSize(TypeSize::Title)})})
                      .Gap(20));
}

Node PlayNotice() {
  return Centered(
      Column({Icon(Glyph::Star, 88, Palette::Gold), Title("楽しく遊んでいただくために").TextColor(Palette::Caption),
              Message("部屋を明るくして、ときどき休憩をとりながら遊びましょう。\n"
                      "未成年の方は、アイテムを買う前に保護者の同意をもらってください。")
                  .Width(960)})
          .Gap(24));
}

}  // namespace

Node SplashScreenController::Layout() {
  // The logo starts at opacity 1, since its only fade is outwards. The notice starts hidden at 0,
  // and DelaySceneChange activates it before fading it in. The tap is bound to the notice alone.
  return FullPage(Stack({
      Solid(Palette::Night),
      Stack({Solid(kPaper), StudioLogo()}).Named("Logo").Opacity(1).As(goLogo),
      Tappable({PlayNotice()})
          .Named("Notice")
          .Opacity(0)
          .As(goCesa)
          .OnTap(this, &SplashScreenController::OnSkip)
          .Hidden(),
  }));
}

}  // namespace Lumo
