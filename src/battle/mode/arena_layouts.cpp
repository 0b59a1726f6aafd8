// The arena battle's scene: two formed sides of five, the HUD with the turn, the names, the EX button and the rule
// button, the versus screen and the result banners.
#include "battle/hud/battle_hud.h"
#include "battle/hud/hud_parts.h"
#include "battle/hud/skill_displays.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/mode/battle_field_layout.h"
#include "battle/mode/stage_pieces.h"
#include "battle/skill/special_attack.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "presentation/creative/pvp_start_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// Builds the button's face and binds its layers to this class's fields, so that the button's
// states are shown by switching those layers on and off. Insets are relative to the 112 face: 4
// keeps the icon and its cover inside the ring, while -18 lets the cooldown glow spread to 148
// across.
Node ExAttackButtonController::Layout() {
  using Self = ExAttackButtonController;
  // The tween is marked manual because it belongs to a tap and not to the button's appearance. Its
  // end is reported to EndAnimSkillTapAnim.
  const TweenOptions onTap = {.manual = true, .onFinished = Method(this, &Self::EndAnimSkillTapAnim)};
  Node face = Stack({
                        Image().Fitted(Fit::Cover).As(iconImage).Inset(4).Hidden(),
                        Solid(Palette::Night.WithAlpha(0.78f)).Filled(FillFrom::Top).As(iconCover).Inset(4),
                        Image(Art::Ring()).As(frameImage),
                        Stack({Small("EX").Bold().TextColor(Palette::Gold).Align(Anchor::Center)})
                            .Background(Art::Pill(), Palette::Veil)
                            .Size(56, 26)
                            .At(Anchor::Bottom, 0, -6),
                        Stack({Small("未設定").TextColor(Palette::Muted).Align(Anchor::Center)})
                            .As(skillNotSetIndicator)
                            .Hidden(),
                        Stack({Small("発動済").Bold().Align(Anchor::Center)})
                            .Background(Palette::Veil)
                            .Inset(4)
                            .As(afterSkillUseImage)
                            .Hidden(),
                        Pulsing(Image(Art::Glow()).Tint(Palette::Blue).Inset(-18), 0.8f).As(effCoolTime).Hidden(),
                        Pulsing(Rim(Palette::White), 0.6f).As(effRecastEnds).Hidden(),
                        Pulsing(Rim(Palette::Gold), 0.4f).As(effReserve).Hidden(),
                        Blink(Image(Art::Rays()).Tint(Palette::Gold).Inset(-30), 0.8f).As(effSkillStart),
                    })
                  .Background(Art::Well())
                  .Size(112, 112);
  // Only the face swells, to 1.15 times its size in 0.15 seconds. The skill panel popup is a
  // sibling of the tappable part and so keeps its own scale.
  return Stack({Tappable({face.Do(Scaling(1, 1.15f, 0.15f, onTap))})
                    .Named("ExAttack")
                    .OnTap(this, &Self::OnClick)
                    .As(button)
                    .With<PointerRelay>([this](PointerRelay& relay) {
                      // Press and release are reported apart from the tap, which gives this class
                      // the start and the end of a touch as well as the click.
                      relay.onPress.Add(Method(this, &Self::BtPush));
                      relay.onRelease.Add(Method(this, &Self::BtRelease));
                    }),
                View<SkillPanelPopupController>().As(skillPanelPopup)})
      .Size(112, 112);
}

// The rules' text waits in a hidden holder until the popup frame takes it in.
Node RuleButtonlController::Layout() {
  // detailText is bound here, while its holder is still hidden, so the text can be filled in
  // before the popup is first shown. objPopupRule is the body itself and objPopupInner the holder
  // around it.
  return Stack({SmallButton("制限一覧", Hue::Violet).OnTap(this, &RuleButtonlController::Show).As(button),
                Stack({PopupBody(680, 0, Message().As(detailText)).Named("Rules").As(objPopupRule)})
                    .As(objPopupInner)
                    .Hidden()})
      .Size(150, 44);
}

namespace {

// `name` is the caller's own field: As binds the new label to it, and the battle writes the name
// through that reference later.
Node NamePlate(Ref<UiText>& name, Color accent) {
  return Stack({Label().Bold().TextColor(accent).Align(Anchor::Center).As(name)})
      .Background(Art::Pill(), Palette::Veil)
      .Size(290, 40);
}

}  // namespace

Node ArenaBattleManager::Layout() {
  // Only the number is bound, to TurnCountText; the word TURN beside it is fixed.
  Node turn = Row({Small("TURN").TextColor(Palette::Gold), Label().FontSize(TypeSize::Large).As(TurnCountText)})
                  .Gap(8)
                  .Align(Anchor::Center)
                  .Background(Art::Pill(), Palette::Veil)
                  .Size(150, 52);
  // Offsets run from the anchor, with negative y going down. The turn plate spans x 16 to 166, so
  // the names start at 176; the first name ends at -50 and the second starts at -56; the rule
  // button at -74 clears the turn plate's end at -64.
  const std::vector<Node> corner = {turn.At(Anchor::TopLeft, 16, -12),
                                    NamePlate(playerName, Palette::Blue).At(Anchor::TopLeft, 176, -10),
                                    NamePlate(rivalName, Palette::Red).At(Anchor::TopLeft, 176, -56),
                                    View<ExAttackButtonController>().As(exAttackButton).At(Anchor::Left, 20, 60),
                                    View<RuleButtonlController>().As(ruleButtonl).At(Anchor::TopLeft, 16, -74)};
  // The second side is the rivals'. The sub units' holder stands at x -2000, away from the field,
  // and the loading cover comes last in the stack, after everything that it has to hide.
  const Node scene =
      Stack({BattleField(
                 *this, BattleSide(View<ArenaUnitManager>(), false, 5),
                 BattleSide(View<ArenaUnitManager>(), true, 5).Set<ArenaUnitManager>([](ArenaUnitManager& rivals) {
                   // Set on the rival side alone; the allies keep the formation file that
                   // ArenaUnitManager has by default.
                   rivals.FormationJsonFile = "ArenaRivalFormationSet";
                   // The rivals are cards, as the allies are: the fallen lie greyed where they fell.
                   rivals.DoDisappear = false;
                 })),
             Stack({Stack().Named("Position1")})
                 .Named("SubUnits")
                 .Position({-2000, 0, 0})
                 .With<SpecialAttack>()
                 .With<ArenaAllySubUnitManager>()
                 .As(AllySubUnitManager),
             BattleHud(*this, 5, corner), View<PvPStartController>().As(PvPStart),
             ResultBanner(true, Method(this, &ArenaBattleManager::TransitionAfterBattle)).As(ResultWinAnim),
             ResultBanner(false, Method(this, &ArenaBattleManager::TransitionAfterBattle)).As(ResultLoseAnim),
             LoadingCover(*this)})
          .Position({});
  // This wiring waits until the scene is built, because it reads fields that the As calls above
  // fill in.
  return WithSkillGraphs(scene, *this).Then(Guard([this](SceneObject&) {
    const Ref<SceneObject> subUnits = AllySubUnitManager->Object();
    // Both components were put on the same "SubUnits" object, so the special attack is found
    // there.
    AllySubUnitManager->specialAttack = subUnits->GetComponent<SpecialAttack>();
    // Found by name: "Position1" must match the name given to the child stack above. It is the
    // only place, so this side has room for one sub unit at a time.
    AllySubUnitManager->ParentObjects = {subUnits->Find("Position1")};
    // The button only reports the click; the manager decides what the EX attack does.
    exAttackButton->onClick = Method(this, &ArenaBattleManager::OnClickExAttackButton);
  }));
}

}  // namespace Lumo
