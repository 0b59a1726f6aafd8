#include "battle/hud/popup_point_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/damage_data.h"
#include "battle/data/game_speed_container.h"
#include "battle/hud/figure_spacing.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/special_attack_director.h"
#include "battle/hud/state_label_keeper.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_figures.h"
#include "core/telmo_coroutine.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/graphic.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

using namespace ui;
using DamageType = DamageData::DamageType;

Node Lettering(std::string text, float size, Color color, Vec2 place) {
  return Text(std::move(text))
      .FontSize(size)
      .Bold()
      .TextColor(color)
      .Outline(Palette::Outline, 5)
      .Align(Anchor::Center)
      .Position(Vec3::From(place));
}

// A figure that has all but faded out makes no room for itself.
constexpr float kFaintest = 0.05f;

// What a text shows through all the groups above it, the HUD's own as it fades among them.
float ShownAlpha(const UiText& text) {
  float alpha = text.color.a;
  for (const SceneObject* object = text.Object(); object && alpha > 0; object = object->Parent().Get()) {
    if (const auto* group = object->FindInterface<UiGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

// Around the letters that the text draws, as the canvas holds them.
Rect InkOnCanvas(const UiText& text) {
  const Rect ink = text.InkRect();
  Vec2 low = {INFINITY, INFINITY}, high = {-INFINITY, -INFINITY};
  for (const Vec2 corner : {ink.Min(), ink.Max(), Vec2{ink.x, ink.Max().y}, Vec2{ink.Max().x, ink.y}}) {
    const Vec2 world = text.Object()->LocalToWorld(Vec3::From(corner)).XY();
    low = {std::min(low.x, world.x), std::min(low.y, world.y)};
    high = {std::max(high.x, world.x), std::max(high.y, world.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Springs up and fades before its timer hides it.
AnimationClip Spring(float y) {
  return AnimationClip(1.3f)
      .Scale("", {{0, 1.9f}, {0.16f, 1, Ease::OutBack}})
      .Y("", {{0, y - 20}, {0.16f, y, Ease::OutQuad}, {1, y + 8}, {1.3f, y + 40}})
      .Alpha("", {{0, 1}, {1, 1}, {1.3f, 0}});
}

Node Springing(std::string text, float size, Color color, float y) {
  return Lettering(std::move(text), size, color, {0, y})
      .Do(Animating(AnimatorGraph().State("Pop", Spring(y))))
      .Hidden();
}

Node AttackMark(const std::string& name, std::string text, Color color) {
  return Stack(
             {fx::Still(fx::Shape::Glow, color.WithAlpha(0.6f), {340, 110}), Lettering(std::move(text), 46, color, {})})
      .Named(name)
      .Position({})
      .Opacity(1)
      .Hidden();
}

AnimationClip MarkClip(const std::string& shown) {
  AnimationClip clip(1.1f);
  for (const std::string mark : {"Counter", "Additional", "Miss"}) mark == shown ? clip.Shown(mark) : clip.Hidden(mark);
  return clip.X(shown, {{0, -80}, {0.2f, 0, Ease::OutCubic}, {1.1f, 16}})
      .Alpha(shown, {{0, 0}, {0.1f, 1}, {0.85f, 1}, {1.1f, 0}});
}

// What a unit announces springs up on its own figure, from the start of the run: a figure is created only once its
// part of the HUD is shown.
void Place(GeneralUnitController& unit) {
  if (unit.popupPointController) unit.popupPointController->SetPosition(unit.PopupPointTarget);
}

void ShowStruck(GeneralUnitController& unit, const Shared<DamageData>& damageData) {
  if (unit.popupPointController) unit.popupPointController->DamagePopup(damageData);
}

void ShowHealed(GeneralUnitController& unit, int point) {
  if (unit.popupPointController) unit.popupPointController->RecoveryPopup(point);
}

void ShowCounter(GeneralUnitController& unit) {
  if (unit.popupPointController) unit.popupPointController->CounterPopUp();
}

void ShowAttacksAgain(GeneralUnitController& unit) {
  if (unit.popupPointController) unit.popupPointController->AdditionalAttackpopUp();
}

void ShowMiss(GeneralUnitController& unit, Vec3 unitPosition) {
  if (unit.popupPointController) unit.popupPointController->MissAttackpopUp(unitPosition);
}

void ShowFall(GeneralUnitController& unit) {
  if (unit.popupPointController) unit.popupPointController->DeathPopUp();
}

[[maybe_unused]] const bool kListening = [] {
  UnitFigures::OnPlaced.AddListener(&Place);
  UnitFigures::OnStruck.AddListener(&ShowStruck);
  UnitFigures::OnHealed.AddListener(&ShowHealed);
  UnitFigures::OnCounters.AddListener(&ShowCounter);
  UnitFigures::OnAttacksAgain.AddListener(&ShowAttacksAgain);
  UnitFigures::OnMissed.AddListener(&ShowMiss);
  UnitFigures::OnFallen.AddListener(&ShowFall);
  EffectSignals::OnStateReceived.AddListener(&StateLabelKeeper::Show);
  return true;
}();

}  // namespace

const PopupPointController::NumberFont PopupPointController::DmgPtFontCritical = {76, Palette::Gold};
const PopupPointController::NumberFont PopupPointController::DmgPtFontNomal = {58, Palette::White};
const PopupPointController::NumberFont PopupPointController::DmgPtFontWeak = {66, Palette::Red};
const PopupPointController::NumberFont PopupPointController::DmgPtFontResist = {48, Palette::Blue};

Node PopupPointController::Layout() {
  return Stack({
                   Springing("", 58, Palette::White, 0).Named("Point").As(PointText),
                   Springing("", 38, Palette::Orange, -54).Named("AttachPoint").As(AttachPointText),
                   Springing("", 58, Palette::Green, 0).Named("Recovery").As(RecoveryText),
                   Springing("CRITICAL!", 32, Palette::Gold, 58).As(ImgCritical),
                   Springing("WEAK!", 32, Palette::Red, 54).As(ImgWeak),
                   Springing("CRITICAL! <color=#ff6b62>WEAK!</color>", 32, Palette::Gold, 58).As(ImgCriticalAndWeak),
                   Springing("RESIST", 26, Palette::Blue, -44).As(ImgResist),
                   Stack({AttackMark("Counter", "COUNTER", Palette::Orange),
                          AttackMark("Additional", "CHASE", Palette::Pink), AttackMark("Miss", "MISS", Palette::Muted)})
                       .Position(attackObjLocalPos)
                       .Do(Animating(AnimatorGraph()
                                         .State("CounterAnime", MarkClip("Counter"))
                                         .State("AddAttackAnime", MarkClip("Additional"))
                                         .State("MissAnime", MarkClip("Miss"))))
                       .As(AttackObj)
                       .As(aniAddAttack)
                       .Hidden(),
                   Lettering("DEATH", 64, Palette::Violet, {})
                       .Do(Animating(AnimatorGraph().State("DeathAnime", Spring(0))))
                       .As(ImgTxtDeath)
                       .As(aniDeath)
                       .Hidden(),
               })
      .Position({})
      .Order(BattleOrder::Effects + 20)
      .Opacity(1)
      .As(group)
      .Hidden();
}

void PopupPointController::SetPosition(const Ref<SceneObject>& anchor) {
  targetTransform = anchor;
  UpdatePosition();
  init();
}

void PopupPointController::FindBattleParts() {
  if (worldCamera) return;
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle) return;
  worldCamera = battle->BattleCamera;
  if (battle->UICanvas) hudParts = battle->UICanvas->FindDescendant("Panels");
  const auto director = battle->skillManager ? SpecialAttackDirector::Of(*battle->skillManager) : nullptr;
  if (!director) return;
  skillName = director->SkillNameWindow;
  cutins = director->skillAnimationController;
}

Vec3 PopupPointController::CanvasPoint(Vec3 world) {
  FindBattleParts();
  if (!worldCamera) return world;
  return Vec3::From(Screen::ToUnits(worldCamera->WorldToScreen(world).XY()));
}

float PopupPointController::CanvasScale(Vec3 world) {
  if (!worldCamera) return 1;
  const float pixels =
      (worldCamera->WorldToScreen(world + Vec3{1, 0, 0}) - worldCamera->WorldToScreen(world)).XY().Length();
  return pixels / Screen::PixelsPerUnit();
}

void PopupPointController::UpdatePosition() {
  if (!targetTransform) return;
  const Vec3 world = targetTransform->WorldPosition() + Vec3{adjustX, adjustY, 0};
  const float scale = CanvasScale(world);
  Object()->SetLocalPosition(CanvasPoint(world));
  Object()->SetLocalScale(Vec3::One() * scale);
  KeepBelowSkillName(scale);
  const bool isFieldShown = worldCamera && worldCamera->IsActiveAndEnabled() && !(cutins && cutins->IsCoveringField());
  group->alpha = isFieldShown ? 1 : 0;
  const std::vector<Rect> hud = hudParts ? FigureSpacing::ShownParts(*hudParts) : std::vector<Rect>{};
  KeepOffHud(hud);
  FigureSpacing::KeepClear(*this, hud);
}

void PopupPointController::KeepBelowSkillName(float scale) {
  const std::optional<Rect> shown = skillName ? skillName->ShownPlate() : std::nullopt;
  if (!shown) return;
  constexpr float kMargin = 6;
  const Rect plate = {shown->x - kMargin, shown->y - kMargin, shown->width + (2 * kMargin),
                      shown->height + (2 * kMargin)};
  const Vec3 place = Object()->WorldPosition();
  const Rect box = {place.x + (kFiguresBox.x * scale), place.y + (kFiguresBox.y * scale), kFiguresBox.width * scale,
                    kFiguresBox.height * scale};
  if (!HasArea(Overlap(box, plate))) return;
  Object()->SetWorldPosition({place.x, plate.y - (kFiguresBox.Max().y * scale), place.z});
}

// A large figure over a unit that stands low would be read across its member's HP, and one over a unit high up across
// an enemy's plate: it rises above the one or drops below the other, or, where that takes it further past the screen's
// top or bottom than its unit stands, as the camera zooms on a unit at the edge, goes the other way. Where no move
// clears the HUD so, as between a button and a member's panel, it stays, and steps aside from the parts in its row as
// it does from the figures beside it.
void PopupPointController::KeepOffHud(const std::vector<Rect>& parts) {
  const std::optional<Rect> first = ShownBox();
  if (!first) return;
  const Rect screen = FigureSpacing::ScreenOnCanvas();
  const auto beyondScreen = [&](Rect box) {
    return std::max(0.0f, screen.y - box.y) + std::max(0.0f, box.Max().y - screen.Max().y);
  };
  const Vec3 start = Object()->WorldPosition();
  using enum FigureSpacing::Way;
  for (const FigureSpacing::Way way : {Nearer, Down, Up}) {
    constexpr int kMaxTries = 4;  // each move clears one row of the HUD
    for (int tries = 0; tries < kMaxTries; ++tries) {
      const Rect box = ShownBox().value_or(*first);
      const float upright = FigureSpacing::Upright(box, parts, way);
      if (upright == 0) {
        if (beyondScreen(box) <= beyondScreen(*first)) return;
        break;
      }
      constexpr float kClearance = 4;  // as between two figures: a hair of rounding would draw it across the part
      Object()->SetWorldPosition(Object()->WorldPosition() + Vec3{0, upright + std::copysign(kClearance, upright), 0});
    }
    Object()->SetWorldPosition(start);
  }
}

void PopupPointController::OnLateFrame() { UpdatePosition(); }

// A text given in this frame is measured before the frame's layout would.
std::optional<Rect> PopupPointController::ShownBox() const {
  if (group->alpha <= 0) return std::nullopt;
  Object()->LayOutNow();
  std::optional<Rect> box;
  for (const Ref<UiText>& text : Object()->GetComponentsInChildren<UiText>()) {
    if (text->Text().empty() || ShownAlpha(*text) < kFaintest) continue;
    const Rect place = InkOnCanvas(*text);
    box = box ? Around(*box, place) : place;
  }
  return box;
}

void PopupPointController::init() {
  for (const auto& part : Object()->Children()) part->SetActive(false);
}

// Makes room for a mark. A healing number stays.
void PopupPointController::otherAnimeSetting() {
  for (const auto& part : Object()->Children()) {
    if (part.Get() != RecoveryText->Object()) part->SetActive(false);
  }
}

void PopupPointController::Appear() {
  UpdatePosition();
  SetActive(true);
}

// A part that was hidden starts its animation over.
void PopupPointController::ShowPart(const Ref<SceneObject>& part) {
  part->SetActive(false);
  part->SetActive(true);
}

void PopupPointController::ShowNumber(UiText& text, int points) {
  text.SetText(ToText(points, "N0"));
  ShowPart(text.Object());
}

// One number at a time is shown: a hit that lands in the frame of another, whose figure nobody has seen yet, waits its
// turn, so that every point taken shows, such as each effect of a special that hits twice at once.
void PopupPointController::DamagePopup(const Shared<DamageData>& damageData) {
  if (waitingDamages.empty() && damageShownFrame != Time::FrameCount()) return ShowDamage(*damageData);
  waitingDamages.push_back(MakeShared<DamageData>(*damageData));
  if (waitingDamages.size() == 1) ShowNextDamageLater();
}

void PopupPointController::ShowNextDamageLater() {
  Tweens::DelayedCall(BattleSeconds(kDamageBeat), Guard([this] {
                        ShowDamage(*waitingDamages.front());
                        waitingDamages.erase(waitingDamages.begin());
                        if (!waitingDamages.empty()) ShowNextDamageLater();
                      }));
}

void PopupPointController::ShowDamage(const DamageData& damage) {
  damageShownFrame = Time::FrameCount();
  const bool isEffective = damage.damageType == DamageType::Strong;
  const bool isResisted = damage.damageType == DamageType::Weak;
  const NumberFont& font = damage.isCritical ? DmgPtFontCritical
                           : isEffective     ? DmgPtFontWeak
                           : isResisted      ? DmgPtFontResist
                                             : DmgPtFontNomal;
  init();
  PointText->SetFontSize(font.size);
  PointText->color = font.color;
  ShowNumber(*PointText, damage.point);
  if (damage.attachPoint > 0) ShowNumber(*AttachPointText, damage.attachPoint);
  ImgCritical->SetActive(damage.isCritical && !isEffective);
  ImgCriticalAndWeak->SetActive(damage.isCritical && isEffective);
  ImgWeak->SetActive(!damage.isCritical && isEffective);
  ImgResist->SetActive(isResisted);
  Appear();
  damagePtAnimationPlay(damage.point);
}

void PopupPointController::RecoveryPopup(int recoveryPoint) {
  init();
  Appear();
  ShowNumber(*RecoveryText, recoveryPoint);
  recoveryCoroutine.Stop();
  recoveryCoroutine = TelmoCoroutine::Process(Seconds(BattleSeconds(DAMAGE_DISP_TIME)),
                                              Guard([this] { RecoveryText->SetActive(false); }));
}

void PopupPointController::CounterPopUp() {
  UpdatePosition();
  PlayAttackMark(targetTransform ? targetTransform->WorldPosition() + Vec3{adjustX, adjustY, 0} : Vec3{},
                 "CounterAnime");
}

void PopupPointController::AdditionalAttackpopUp() {
  Appear();
  otherAnimeSetting();
  PlayAttackMark(targetTransform ? targetTransform->WorldPosition() + Vec3{adjustX, adjustY, 0} : Vec3{},
                 "AddAttackAnime");
}

void PopupPointController::MissAttackpopUp(Vec3 unitPosition) {
  Appear();
  otherAnimeSetting();
  PlayAttackMark(unitPosition + Vec3{adjustX, adjustY, 0}, "MissAnime");
}

// `position` is a point of the battle's world; the mark stands above it.
void PopupPointController::PlayAttackMark(Vec3 position, const char* animation) {
  const Vec3 offset = (CanvasPoint(position) - Object()->LocalPosition()) / std::max(CanvasScale(position), 0.01f);
  AttackObj->SetLocalPosition(offset + attackObjLocalPos);
  ShowPart(AttackObj);
  aniAddAttack->Play(animation);
  damagePtAnimationPlay(0);
}

void PopupPointController::DeathPopUp() {
  Appear();
  otherAnimeSetting();
  ShowPart(ImgTxtDeath);
  aniDeath->Play("DeathAnime");
  damagePtAnimationPlay(0);
}

void PopupPointController::damagePtAnimationPlay(int value) {
  dmgPtRecord.push_back(value);
  Tweens::DelayedCall(BattleSeconds(DAMAGE_DISP_TIME), Guard([this, value] {
                        seq::Remove(dmgPtRecord, value);
                        if (dmgPtRecord.empty()) SetActive(false);
                      }));
}

}  // namespace Lumo
