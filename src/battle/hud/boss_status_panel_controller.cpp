/*
 * Fills the large boss panel, first from the boss's record and then from its unit on the field,
 * and scales a separate bar by a ratio. Init sets the texts and starts loading the face, Reflect
 * later replaces the HP text and gauge with live values, and BossInfoDisplay swaps the boss's
 * details for the unknown placeholders.
 */
#include "battle/hud/boss_status_panel_controller.h"

#include "base/format.h"
#include "battle/data/stage_data.h"
#include "battle/data/unit_data.h"
#include "battle/unit/general_unit_controller.h"
#include "core/constants/common_const.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"

namespace Lumo {

void AdventBossStatusPanelController::Init(const Shared<EnemyUnitData>& enemyUnitData) {
  bossUnitData = enemyUnitData;
  // The level and the attribute icon are optional in a layout; the name and HP texts are used
  // unchecked.
  if (LevelText) LevelText->SetText(Format(LevelDisplayFormat, enemyUnitData->level));
  if (AttributeIcon)
    AttributeIcon->SetSprite(
        ViewEntity::Pick(ViewEntity::Instance()->spriteIconAttribute, static_cast<int>(enemyUnitData->attribute)));
  nameText->SetText(enemyUnitData->name);
  // Until the boss stands on the field its HP is that of its record, as the full gauge shows.
  hpText->SetText(HpText(enemyUnitData->hp));
  ShowPicture(FaceImage, CommonConst::GetRaidIconImagePath(enemyUnitData->prefabName),
              Guard([this] { FaceImage->Object()->SetActive(isInfoShown); }));
  Show();
}

void AdventBossStatusPanelController::Init(const SharedList<AdventWaveData>& adventWaves) {
  constexpr size_t kBossIndex = 3;
  if (adventWaves.empty() || adventWaves.back()->enemyUnits.size() <= kBossIndex) return;
  Init(adventWaves.back()->enemyUnits[kBossIndex]);
}

void AdventBossStatusPanelController::Reflect(GeneralUnitController& unit) {
  StatusPanelController::Reflect(unit);
  const int hp = unit.Hp();
  const int maxHp = unit.MaxHp();
  hpText->SetText(HpText(hp));
  // A maximum of 0 gives an empty gauge instead of a division by zero; 300 of 1200 gives 0.25.
  hpGageSlider->SetValueSilently(maxHp == 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(maxHp));
}

void AdventBossStatusPanelController::BossInfoDisplay(bool doDisplay) {
  isInfoShown = doDisplay;
  FaceImage->Object()->SetActive(doDisplay);
  AttributeBgObject->SetActive(doDisplay);
  if (LevelText) LevelText->Object()->SetActive(doDisplay);
  nameText->Object()->SetActive(doDisplay);
  unknownFace->SetActive(!doDisplay);
  unknownName->SetActive(!doDisplay);
}

void RaidBossHpBar::TakeRect() {
  // Only the first call measures. If SetLengthRatio came before OnCreate, measuring again would
  // take the stretched width as the original.
  if (std::exchange(isTaken, true)) return;
  originalWidth = Object()->Size().x;
}

void RaidBossHpBar::SetLengthRatio(float value) {
  TakeRect();
  // Zero or less is stored as NoHpWidthValue and hides the bar. Widths always derive from the
  // original: at 400, a ratio of 0.5 set twice gives 200 both times.
  lengthRatio = value > 0 ? value : NoHpWidthValue;
  const Vec2 size = Object()->Size();
  Object()->SetSize({lengthRatio * originalWidth, size.y});
  Object()->SetActive(value > 0);
}

}  // namespace Lumo
