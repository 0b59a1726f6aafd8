// What one screen hands to the next, and the red badges of the guild menu. Nothing here is saved.
#pragma once

#include <any>
#include <cstdint>

#include "base/shared.h"
#include "core/singleton.h"

namespace Lumo {

struct QuestResultDataEntity;
struct QuestFriendListDataRecord;

// How far the chain of popups has come that opens on arriving home.
enum class HomePhase { PhaseActionStart, PhaseLoginBonus, PhaseInformation, PhaseAppeal, PhaseActionEnd };

class TempDataManager : public Telmo::SingletonSceneAgent<TempDataManager> {
 public:
  // A badge stays off while its menu is locked.
  bool QuestBoardRedBadge() const;
  bool UrgentQuestRedBadge() const;
  bool LabyrinthExplorationRedBadge() const;
  bool BattleArenaRedBadge() const;
  bool GuildRedBadge() const;
  void SetQuestBoardRedBadge(bool on) { questBoardRedBadge = on; }
  void SetUrgentQuestRedBadge(bool on) { urgentQuestRedBadge = on; }
  void SetLabyrinthExplorationRedBadge(bool on) { labyrinthExplorationRedBadge = on; }
  void SetBattleArenaRedBadge(bool on) { battleArenaRedBadge = on; }

  // The stage list shown last.
  int SelectQuestSceneQuestMstId = 0;
  bool SelectQuestSceneIsRemain = false;
  bool QuestIsRemineMode = false;

  // The quest battle chosen or running.
  int SelectQuestMstId = 0;
  int SelectQuestSceneMstId = 0;
  int SelectQuestPartNum = 0;
  int SelectQuestType = 0;
  int64_t questBattleDataId = 0;
  Shared<Lumo::QuestResultDataEntity> QuestResultDataEntity;
  std::any QuestselectChapterData;

  bool PartyEditOn = false;
  int charMstId = 0;
  bool OpenMusicBox = false;
  bool OpenSelectCard = false;
  bool shouldBeOpenReviewPopup = false;
  Shared<QuestFriendListDataRecord> worldBossFriendData;
  int PvpBattleId = 0;
  bool ViewedInformation = false;
  HomePhase HomePreDisplayPhase = HomePhase::PhaseActionStart;

  bool questBoardRedBadge = false;
  bool urgentQuestRedBadge = false;
  bool labyrinthExplorationRedBadge = false;
  bool battleArenaRedBadge = false;
  bool BattleArenaCanReceiveReward = false;
};

}  // namespace Lumo
