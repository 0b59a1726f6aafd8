// What playing a stage costs and gives.
#pragma once

#include "api/records/quest_battle_records.h"
#include "data/player/records/obtained_stuffs.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// A battle from its start on, with everything that was rolled for it.
struct QuestBattle {
  int64_t id = 0;
  Shared<Model::Battle::QuestBattleData> data;
  int deckDataId = 0;  // 0 for a fixed party
  int friendUserId = 0;
  int friendPoint = 0;
  int continueCount = 0;

  bool IsRunning() const { return data->status == static_cast<int>(QuestBattleStatus::DuringBattle); }
};
LUMO_RECORD(QuestBattle, void, id, data, deckDataId, friendUserId, friendPoint, continueCount);

// The factor of the chapter's newest open campaign of that type, or 1.
double CampaignFactor(Player& player, int questMstId, const std::string& campaignType);
// The chapter's clears since the server's midnight, or null for a chapter without a daily limit.
Shared<QuestLimitUserDataRecord> TodaysLimit(Player& player, int questMstId);

// Counts the part as played, and after the last part the stage as cleared. The changed progress rows and the
// first-clear reward are listed in `obtained`. True when that reward was granted now.
bool CompletePart(Player& player, int questSceneMstId, int partNum, ObtainedStuffs& obtained);
UpdateQuestBattleStatusRes GrantVictory(Player& player, const QuestBattle& battle,
                                        const UpdateQuestBattleStatusReq& report);

}  // namespace Lumo::Server
