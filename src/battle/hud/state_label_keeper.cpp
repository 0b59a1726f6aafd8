#include "battle/hud/state_label_keeper.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/hud/figure_spacing.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/state/state_families.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "core/localize/localize_manager.h"
#include "engine/animation/animated.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/graphic.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "theme/palette.h"

namespace Lumo {
namespace {

using fx::Effect;

// The states' names, by icon.
const std::map<std::string, std::string> kStateCaptions = {
    {"poison", "毒"},
    {"burn", "火傷"},
    {"paralysis", "麻痺"},
    {"stun", "気絶"},
    {"sleep", "睡眠"},
    {"charm", "魅了"},
    {"madness", "憤怒"},
    {"silence", "妨害"},
    {"darkness", "暗闇"},
    {"deepDarkness", "深闇"},
    {"provoke", "挑発"},
    {"suddenDeath", "死の宣告"},
    {"upAtk", "攻撃アップ"},
    {"downAtk", "攻撃ダウン"},
    {"upSwordAtk", "物理攻撃アップ"},
    {"downSwordAtk", "物理攻撃ダウン"},
    {"upMagicAtk", "特殊攻撃アップ"},
    {"downMagicAtk", "特殊攻撃ダウン"},
    {"upDef", "防御アップ"},
    {"downDef", "防御ダウン"},
    {"upSwordDef", "物理防御アップ"},
    {"downSwordDef", "物理防御ダウン"},
    {"upMagicDef", "特殊防御アップ"},
    {"downMagicDef", "特殊防御ダウン"},
    {"upSpd", "速度アップ"},
    {"downSpd", "速度ダウン"},
    {"upCtr", "会心率アップ"},
    {"downCtr", "会心率ダウン"},
    {"upCtd", "会心威力アップ"},
    {"downCtd", "会心威力ダウン"},
    {"upHp", "最大HPアップ"},
    {"upRecovery", "回復量アップ"},
    {"downRecovery", "回復量ダウン"},
    {"givDmgUp", "与ダメージアップ"},
    {"rcvDmgCut", "ダメージカット"},
    {"rcvDmgUp", "被ダメージアップ"},
    {"abnormal", "状態異常率アップ"},
    {"resistant", "状態異常耐性"},
    {"addDamage", "追加ダメージ"},
    {"counterAttack", "反撃"},
    {"additionalAttack", "追撃"},
    {"defectAttack", "弱者狙い"},
    {"block", "ブロック"},
    {"reflect", "反射"},
    {"downCoolTime", "チャージ短縮"},
    {"invincible", "ダメージ無効"},
    {"invalidBlock", "ブロック貫通"},
    {"invalidDefence", "カット貫通"},
    {"invincibleCounter", "反撃封じ"},
    {"recovery", "自動回復"},
    {"revival", "自動復活"},
    {"guts", "根性"},
};

std::string CaptionOf(const UnitState& state) {
  if (state.Is<CauseNegativeUnitState>()) return kStateCaptions.at(std::string(state.Class().target->icon)) + "付与";
  return kStateCaptions.at(state.IconPrefabName());
}

ui::Node Summary(const std::string& caption, bool isGood) {
  const Color color = isGood ? Palette::Gold : Palette::Violet;
  const AnimationClip rise =
      AnimationClip(1.3f).Y("", {{0, 20}, {1.3f, 190}}).Alpha("", {{0, 0}, {0.1f, 1}, {1, 1}, {1.3f, 0}});
  return Effect("eff_Summary", {ui::Text(Localize(caption))
                                    .FontSize(32)
                                    .Bold()
                                    .TextColor(color)
                                    .Outline(Palette::Outline, 4)
                                    .Position({})
                                    .Do(Animating(AnimatorGraph().State("Rise", rise)))
                                    .With<StateLabelKeeper>()})
      .Order(BattleOrder::Effects + 10);
}

// Hundreds of states have a label and a battle shows a few, so each is written when it is first shown.
const ui::Node& LabelTemplate(const std::string& effectType) {
  static std::map<std::string, ui::Node>& labels = *new std::map<std::string, ui::Node>;
  const auto written = labels.find(effectType);
  if (written != labels.end()) return written->second;
  return labels.emplace(effectType, StateLabelKeeper::Label(effectType)).first->second;
}

}  // namespace

// Above the box that the unit's damage and healing figures spring in, so that the label never crosses them.
void StateLabelKeeper::Show(const GeneralUnitController& unit, const std::string& effectType) {
  const float lift = PopupPointController::adjustY + PopupPointController::kFiguresBox.Max().y;
  const Vec3 place =
      unit.PopupPointTarget ? unit.PopupPointTarget->WorldPosition() + Vec3{0, lift, 0} : unit.HitPosition();
  BattleEffectManager::Instance()->EffectAppear(LabelTemplate(effectType), place, 0, unit.Object());
}

namespace {

// The labels shown in this frame so far, with the units they rise over, on the HUD's screen.
struct PlacedLabel {
  const SceneObject* unit;
  Rect place;
};

std::vector<PlacedLabel>& LabelsPlaced() {
  static int64_t frame = -1;
  static std::vector<PlacedLabel> labels;
  if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) labels.clear();
  return labels;
}

}  // namespace

ui::Node StateLabelKeeper::Label(const std::string& key) {
  if (!seq::Contains(UnitStateFactory::GetEffectTypeList(), key)) return nullptr;
  const auto state = UnitStateFactory::Create(StateSource::None, SkillEffectData::CreateFromParameter(key, 0, 0, 0));
  return state->IconPrefabName().empty() ? nullptr : Summary(CaptionOf(*state), state->Is<PositiveUnitState>());
}

void StateLabelKeeper::OnLateFrame() {
  // The rise sets the label's height in each frame, and its height only; where it does not, the height kept from the
  // last frame already holds the drop. The step aside and the size are taken anew.
  const Vec3 local = Object()->LocalPosition();
  Object()->SetLocalPosition(local - Vec3{aside, local != placed ? drop : 0, 0});
  Object()->SetLocalScale(Vec3::One());
  aside = 0;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const std::optional<float> below = DropClearOfHud();
    if (!below) break;
    drop += *below;
    Object()->SetLocalPosition(Object()->LocalPosition() - Vec3{0, *below, 0});
  }
  const bool isApart = StepAsideFromOtherLabels();
  placed = Object()->LocalPosition();
  if (!isApart || DropClearOfHud() || CoversOwnFigures()) {
    SetAlphaOf(*Object(), 0);
  } else if (const std::optional<Rect> shown = OnScreen()) {
    LabelsPlaced().push_back({unit.Get(), *shown});
  }
}

// Where the camera zooms in on units side by side, their labels grow with them and may find no room in their row: a
// label shrinks until it has one, and where it has none at half its size, it waits unseen until the others rise on.
bool StateLabelKeeper::StepAsideFromOtherLabels() {
  std::vector<Rect> others;
  for (const auto& [owner, place] : LabelsPlaced()) {
    if (owner != unit.Get()) others.push_back(place);
  }
  for (const float shrink : FigureSpacing::kShrinks) {
    Object()->SetLocalScale(Vec3::One() * shrink);
    const std::optional<Rect> label = OnScreen();
    if (!label || !HasArea(*label)) return true;
    const std::optional<float> screenAside = FigureSpacing::Aside(*label, others, FigureSpacing::ScreenOnCanvas());
    if (!screenAside) continue;
    aside = *screenAside * Object()->WorldRect().width / label->width;
    Object()->SetLocalPosition(Object()->LocalPosition() + Vec3{aside, 0, 0});
    return true;
  }
  Object()->SetLocalScale(Vec3::One());
  return false;
}

bool StateLabelKeeper::FindBattleParts() {
  if (camera && hudParts) return true;
  const auto battle = Scenes::FindComponent<BattleManager>();
  if (!battle || !battle->BattleCamera || !battle->UICanvas) return false;
  camera = battle->BattleCamera;
  hudParts = battle->UICanvas->FindDescendant("Panels");
  for (const SceneObject* object = Object(); object && !figures; object = object->Parent().Get()) {
    const auto effect = object->GetComponent<BattleEffectController>();
    const auto unit = effect && effect->trgUnit ? effect->trgUnit->GetComponent<GeneralUnitController>() : nullptr;
    if (unit && unit->popupPointController) {
      figures = unit->popupPointController->Object();
      this->unit = unit->Object();
    }
  }
  return hudParts != nullptr;
}

// The HUD's units are the screen's: the label's corners go there as the battle's camera shows them.
std::optional<Rect> StateLabelKeeper::OnScreen() {
  if (!FindBattleParts()) return std::nullopt;
  const Rect world = Object()->WorldRect();
  if (!HasArea(world) || !camera->IsActiveAndEnabled()) return std::nullopt;
  const float depth = Object()->WorldPosition().z;
  const Vec2 from = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Min(), depth)).XY());
  const Vec2 to = Screen::ToUnits(camera->WorldToScreen(Vec3::From(world.Max(), depth)).XY());
  return Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

std::optional<float> StateLabelKeeper::DropClearOfHud() {
  const std::optional<Rect> label = OnScreen();
  if (!label || !HasArea(*label)) return std::nullopt;
  // A label only ever drops, since it goes on rising once what it covers has gone.
  const float screenDrop =
      -FigureSpacing::Upright(*label, FigureSpacing::ShownParts(*hudParts), FigureSpacing::Way::Down);
  if (screenDrop <= 0) return std::nullopt;
  // Back to the battle's world, at the scale that the camera shows the label at, and a hair more so that it clears.
  constexpr float kClearance = 1;
  return (screenDrop + kClearance) * Object()->WorldRect().height / label->height;
}

// A label dropped below the skill's name may meet its own unit's figures, which that name has moved down too.
bool StateLabelKeeper::CoversOwnFigures() {
  const std::optional<Rect> label = OnScreen();
  if (!label || !figures) return false;
  for (const Ref<Graphic>& part : figures->GetComponentsInChildren<Graphic>()) {
    if (FigureSpacing::ShownAlpha(*part, *figures) > 0 && HasArea(Overlap(*label, part->Object()->WorldRect())))
      return true;
  }
  return false;
}

}  // namespace Lumo
