/*
 * Resolves a menu to the quest scene that locks it, and from there to the quest, then answers from
 * these rows whether the menu is locked, what the popup says and where its button leads. The rows
 * are read once, in the constructor, while progress is read at each IsRestrictionMenu call. A menu
 * saved as unlocked skips the look-ups, so its rows stay null.
 */
#include "data/entity/quest/menu_restriction_entity.h"

#include "base/strings.h"
#include "core/constants/quest_common_const.h"
#include "core/save/player_mng.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_transition_logic.h"

namespace Lumo {

MenuRestrictionEntity::MenuRestrictionEntity(MenuRestrictionType menuType) : MenuType(menuType) {
  if (PlayerMng::Instance()->MenuRestrictionDataLsd.Value->IsUnlock(static_cast<int>(menuType))) return;
  RestrictionRecord = MenuRestrictionRepository::Instance()->GetByMenuType(menuType);
  if (RestrictionRecord)
    RequirementSceneMst =
        QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(RestrictionRecord->questSceneMstId);
  // Each look-up needs the row before it, so a gap in the chain leaves the later rows null, which
  // IsUnimplementedRequirementTarget detects.
  if (RequirementSceneMst)
    RequirementQuestMst = QuestMstModelRepository::Instance()->GetByMstId(RequirementSceneMst->questMstId);
}

bool MenuRestrictionEntity::IsRestrictionMenu() const {
  // No restriction row, or one with a scene id of 0 or less, means that the menu is free; nothing
  // is saved in that case.
  if (!RestrictionRecord || RestrictionRecord->questSceneMstId <= 0) return false;
  if (!QuestProgressDataModelRepository::Instance()->IsCleared(RestrictionRecord->questSceneMstId)) return true;
  // Although const, this call writes to the player's save. The next entity built for this menu
  // then stops at the constructor's first check.
  PlayerMng::Instance()->MenuRestrictionDataLsd.Value->SetUnlockMenuType(static_cast<int>(MenuType));
  PlayerMng::Instance()->MenuRestrictionDataLsd.Save();
  return false;
}

std::string MenuRestrictionEntity::GetRequirementMessage() const {
  if (!RestrictionRecord) return "";
  // Trim serves only the test: a text of mere blanks falls through to the built messages, while a
  // real one is returned with its own spacing.
  if (!str::Trim(RestrictionRecord->optionalPopupMessage).empty()) return RestrictionRecord->optionalPopupMessage;
  // This has to come before the last return, which describes the scene and so needs its row.
  if (IsUnimplementedRequirementTarget())
    return RestrictionRecord->menuName + " は未実装です\nアップデートをお待ち下さい";
  return DescribeRequirement(RequirementSceneMst);
}

std::string MenuRestrictionEntity::GetJumpButtonText() const {
  if (!RequirementQuestMst) return "OK";
  return QuestCommonConst::IsStoryQuestType(RequirementQuestMst->questType) ? "ストーリー へ" : "バトル ヘ";
}

Shared<QuestTransitionLogic::TransitionData> MenuRestrictionEntity::CreateRequirementTransitionData() const {
  return QuestTransitionLogic::CreateTransitionDataToNearestTargetQuest(RequirementSceneMst, RequirementQuestMst);
}

std::string MenuRestrictionEntity::DescribeRequirement(const Shared<QuestSceneMstRecord>& scene) {
  return "以下の条件をクリアすると開放されます\n\n" + QuestLogic::GetOpenRequirementMessage(scene);
}

}  // namespace Lumo
