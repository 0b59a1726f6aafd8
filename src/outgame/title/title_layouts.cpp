/*
 * Builds the node trees that the title shows: its animated background, the tap surface over the
 * whole screen, the maintenance page and popups. The background and its animation graph are tied
 * by text alone, as the clips move nodes by their names and raise events that the background maps
 * to handlers. A tap goes to the handler given beside its node, and nodes that are changed later
 * are bound to a field with As.
 */
#include "engine/animation/animator.h"
#include "outgame/title/ban_popup_prefab.h"
#include "outgame/title/maintenance_controller.h"
#include "outgame/title/popup_maintenance.h"
#include "outgame/title/top_views.h"
#include "outgame/title/update_app_prefab.h"
#include "resource/loader/local_asset_bundle_loader.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

Node Figure(const std::string& who, float x, float y, float breath) {
  const Node picture = Picture(PackagedResources::LoadSprite("Title/" + who), 480, 640)
                           .Do(Moving({}, {0, 8}, breath, {.curve = Ease::InOutSine, .style = TweenStyle::PingPong}));
  // The picture bobs inside a stack that keeps the place, so the tween's offsets of 0 to 8 never
  // touch the anchor or x and y.
  return Stack({picture}).Size(480, 640).At(Anchor::Bottom, x, y);
}

// "Flash" and "Logo" must match the names given in Background, and the event names its handler
// table. The logo starts to appear at 0.3, while the flash, gone at 0.6, is still fading;
// TapEnable comes at 1, when the logo has reached its full size.
AnimatorGraph TitleAnimation() {
  AnimatorGraph graph;
  graph
      .State("In", AnimationClip(1)
                       .Alpha("Flash", {{0, 1}, {0.6f, 0}})
                       .Alpha("Logo", {{0.3f, 0}, {0.9f, 1}})
                       .Scale("Logo", {{0.3f, 1.15f}, {1, 1, Ease::OutCubic}})
                       .Event(1, "TapEnable"))
      .Then("Idle")
      .State("Idle")
      .To("Out", {When::Trigger("TitleTouchStart")})
      // The title hands over as soon as its flash has peaked, a frame after the start has ended: the rest of the
      // flash fades under the next screen's loading.
      .State("Out", AnimationClip(1.2f)
                        .Alpha("Flash", {{0, 0}, {0.03f, 0.85f}, {1.2f, 0}})
                        .Event(0.03f, "PolicyCheckAfterSceneChange"))
      .Then("Idle");
  return graph;
}

}  // namespace

Node TopAnimatorController::Background(Shared<Sprite> picture) {
  // The flash is last in the stack, to lie over all the rest. The two figures get different
  // periods, 2.3 and 2, so that they do not bob in step.
  return Stack({Image(std::move(picture)).Fitted(Fit::Cover), Sparkles(), Figure("mina", -470, -110, 2.3f),
                Figure("luka", 470, -110, 2),
                Picture(PackagedResources::LoadSprite("Title/logo"), 720, 368).Named("Logo").At(Anchor::Center, 0, 130),
                Solid(Palette::White).Named("Flash")})
      .With<TopAnimatorController>()
      .Do(Animating(TitleAnimation(),
                    {{"TapEnable", &TapEnable}, {"PolicyCheckAfterSceneChange", &PolicyCheckAfterSceneChange}}));
}

Node TopAnimatorController::DefaultBackground() {
  return Background(PackagedResources::LoadSprite("Title/background"));
}

Node TopMovieStarter::Layout() {
  // The background is built hidden and bound to `controller`, through which it can be shown later.
  return Tappable({TopAnimatorController::DefaultBackground().As(controller).Hidden()})
      .OnTap(this, &TopMovieStarter::OnClickAnyPositionAtScreen)
      .OnScreen(DrawOrder::kScreen);
}

Node MaintenanceController::Layout() {
  isContainHeader = false;
  return FullPage(Image(PackagedResources::LoadSprite("Title/background")).Fitted(Fit::Cover));
}

Node PopupMaintenance::Layout() {
  return PopupBody(800, 0,
                   Column({Icon(Glyph::Gear, 72, Palette::Gold), Title("メンテナンス中"),
                           Message("ただいまメンテナンスを行っています。\n終了まで、しばらくお待ちください。")})
                       .Gap(16)
                       .Padding(16),
                   {Button("公式サイト").Width(240).OnTap(this, &PopupMaintenance::OnClickOfficialSite),
                    PrimaryButton("再起動").OnTap(this, &PopupMaintenance::OnClickRestart)});
}

Node UpdateAppPrefab::Layout() {
  // The message is built without text and bound to `message`, which has to be filled in for the
  // popup to say anything.
  return PopupBody(760, 320, Message().As(message), {PrimaryButton("OK").OnTap(&OnStoreOpen)});
}

Node BanPopupPrefab::Layout() {
  return PopupBody(760, 280,
                   Message("利用規約に違反する行為が確認されたため、\nこのアカウントはご利用いただけません。"),
                   {PrimaryButton("お問い合わせ").OnTap(&OnClickMailAddress)});
}

}  // namespace Lumo
