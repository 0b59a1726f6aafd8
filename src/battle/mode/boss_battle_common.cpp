/*
 * Helpers for battles scored by damage: they add lasting states to units, collect and reset the
 * damage counts, bring down the boss's followers and leave for a top screen. Score sums go through
 * AddScore, so a long battle stops at the largest int and does not wrap round.
 */
#include "battle/mode/boss_battle_common.h"

#include <limits>

#include "api/app_api_event_handler.h"
#include "base/seq.h"
#include "battle/data/skill_effect_data.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_initial_data.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void ApplyPermanentBonus(const UnitList& units, const std::vector<std::string>& effectTypes, float ratio,
                         StateSource source) {
  for (const UnitRef& unit : units) {
    for (const std::string& effectType : effectTypes) {
      // The ratio becomes a percentage: 0.2 gives an effect of 20.
      const auto effect = SkillEffectData::CreateFromParameter(effectType, ratio * 100, 0, 100);
      if (const auto state = UnitStateFactory::Create(source, effect)) unit->condition.AddUnitState(state);
    }
  }
}

int AddScore(int total, int added) {
  // Widened to 64 bits before adding: 2,147,483,000 + 1,000 is computed in full and then cut to
  // 2,147,483,647.
  const int64_t sum = static_cast<int64_t>(total) + added;
  return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

int TakeDamageScore(const UnitList& units) {
  int sum = 0;
  for (const UnitRef& unit : units) {
    if (!unit) continue;
    // A negative count adds nothing: 500, -30 and 200 give 700. The reset follows at once, so no
    // damage is counted twice.
    sum = AddScore(sum, std::max(0, unit->damageScore));
    unit->ResetDamageScore();
  }
  return sum;
}

void DefeatFollowers(const UnitManager& enemies, const UnitRef& boss) {
  for (const UnitRef& enemy : enemies.GetUnitList(true)) {
    if (enemy == boss) continue;
    enemy->Dead(false);
    enemy->Reflect();
  }
}

void LeaveBossBattle(const std::string& reason, const char* topScene) {
  const auto popups = PopupManager::Instance();
  popups->SetActiveMiniLoading(false);
  // Copied into a string because the dialog's callback runs later, when the caller's pointer may
  // no longer be valid.
  const std::string scene = topScene;
  popups->OpenPopupOk(EnumPopupType::NoCloseButton, reason, Localize("通信エラー"), Unowned([scene] {
                        SceneLoader::Instance()->StartChangeScene(scene, MakeShared<BaseInitialData>());
                      }));
}

void LogAndLeaveBossBattle(const Errors& errors, const char* topScene) {
  if (AppAPIEventHandler::IsMaintenanceRefusal(errors)) return;  // its own screen takes over
  for (const auto& error : errors) Debug::LogError(error->reason);
  // The log gets every reason, the dialog only the first, or a general sentence if there is none.
  LeaveBossBattle(errors.empty() ? Localize("バトルの結果を送れませんでした。") : errors.front()->reason, topScene);
}

}  // namespace Lumo
