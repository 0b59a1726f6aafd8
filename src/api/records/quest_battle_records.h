// Requests and responses for a quest battle that is under way.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/battle_status.h"
#include "api/records/record_bases.h"
#include "battle/data/battle_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/pictorial_records.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Fetches a quest battle's data, reports its status and handles continues. questBattleDataId
// identifies the battle in the fetch, the status update and both continue requests; the debug and
// tutorial fetches do without it. A continue takes two calls, first the question whether it is
// possible and at what price, then the continue itself. CardDataRecord is only declared here, and
// quest_battle_records.cpp includes its definition before compiling the descriptions.
struct CardDataRecord;

struct GetQuestBattleDataReq : AppReqBase {
  int64_t questBattleDataId = 0;
  int questType = 0;
};
LUMO_RECORD(GetQuestBattleDataReq, AppReqBase, questBattleDataId, questType);

// If the client knows of 1 continue and continueCount says 2, the server took the second and its
// answer never arrived.
struct GetQuestBattleDataRes : AppResBase {
  Shared<Model::Battle::QuestBattleData> questBattleData;
  // The continues that the server has taken for the battle: a resume takes up one whose answer was lost.
  int continueCount = 0;
};
LUMO_RECORD(GetQuestBattleDataRes, AppResBase, questBattleData, continueCount);

// Has the same battle data as GetQuestBattleDataRes but no continueCount, so it cannot restore
// continues.
struct GetQuestDebugBattleDataRes : AppResBase {
  Shared<Model::Battle::QuestBattleData> questBattleData;
};
LUMO_RECORD(GetQuestDebugBattleDataRes, AppResBase, questBattleData);

struct GetTutorialBattleDataRes : AppResBase {
  Shared<Model::Battle::QuestBattleData> questBattleData;
};
LUMO_RECORD(GetTutorialBattleDataRes, AppResBase, questBattleData);

// Names the scene, party and friend directly because there is no stored battle to refer to. All
// six are ints, and friendUserId comes before fixedFriendMstId, the reverse of
// QuestToBattleDataReq, so fill them by name.
struct GetQuestDebugBattleDataReq : AppReqBase {
  int questSceneMstId = 0;
  int partNum = 0;
  int questType = 0;
  int mainDeckDataId = 0;
  int friendUserId = 0;
  int fixedFriendMstId = 0;
};
LUMO_RECORD(GetQuestDebugBattleDataReq, AppReqBase, questSceneMstId, partNum, questType, mainDeckDataId, friendUserId,
            fixedFriendMstId);

struct GetTutorialBattleDataReq : AppReqBase {};
LUMO_RECORD(GetTutorialBattleDataReq, AppReqBase);

struct UpdateQuestBattleStatusReq : AppReqBase {
  int64_t questBattleDataId = 0;
  // Value-initialised, so that an unset status is not indeterminate; the caller still has to
  // choose the real one.
  QuestBattleStatus status = {};
  bool isDead = false;
  int deadUnitCount = 0;
};
LUMO_RECORD(UpdateQuestBattleStatusReq, AppReqBase, questBattleDataId, status, isDead, deadUnitCount);

// Splits one reward's amount by source: 10 from music, 5 from cards and 20 from a campaign stay
// three numbers, and a total has to be added up by the reader.
struct RewardSkillValue {
  int musicSkillValue = 0;
  int cardSkillValue = 0;
  int campaignValue = 0;
};
LUMO_RECORD(RewardSkillValue, void, musicSkillValue, cardSkillValue, campaignValue);

// Four rewards with three sources each, twelve numbers in all.
struct RewardDiff {
  Shared<RewardSkillValue> virtualMoney;
  Shared<RewardSkillValue> exp;
  Shared<RewardSkillValue> expertPoint;
  Shared<RewardSkillValue> superEvolutionExp;
};
LUMO_RECORD(RewardDiff, void, virtualMoney, exp, expertPoint, superEvolutionExp);

// Gathers the player data that a status update can touch, so that the caller can bring its copies
// up to date from one answer. Check isSuccess first; it starts false.
struct UpdateQuestBattleStatusRes : AppResBase {
  bool isSuccess = false;
  Shared<UserDataRecord> userData;
  Shared<UserTutorialDataRecord> userTutorialData;
  SharedList<PictorialExpertDataRecord> pictorialExpertDataList;
  SharedList<CardDataRecord> cardDataList;
  SharedList<ItemDataRecord> itemDataList;
  SharedList<MusicDataRecord> musicDataList;
  SharedList<QuestProgressDataRecord> questProgressDataList;
  // A list despite its singular name, unlike the DeckData members of the arena records.
  SharedList<DeckDataRecord> deckData;
  SharedList<DeckCardDataRecord> deckCardDataList;
  SharedList<DeckUnitDataRecord> DeckUnitDataList;
  Shared<RewardDiff> rewardDiff;
  SharedList<CardDataRecord> superEvolutionCardDataList;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementSubMissionTitleList;
  int ownFollowCount = 0;
  int helperFollowerCount = 0;
  bool isGetFirstClearReward = false;
  bool shouldBeOpenReviewPopup = false;
  std::vector<int> notOwnedCardMstIdList;  // not on the wire: the response hook fills it
  Shared<QuestLimitUserDataRecord> questUserLimitData;
  // This list and the next differ by two letters in name and not at all in type, so a mix-up
  // compiles.
  std::vector<int> clearedBattleMissionIds;
  std::vector<int> clearBattleMissionIds;
};
// Names 22 of the 23 members. notOwnedCardMstIdList is left out on purpose and must stay out,
// while any other new member has to be added here to travel.
LUMO_RECORD(UpdateQuestBattleStatusRes, AppResBase, isSuccess, userData, userTutorialData, pictorialExpertDataList,
            cardDataList, itemDataList, musicDataList, questProgressDataList, deckData, deckCardDataList,
            DeckUnitDataList, rewardDiff, superEvolutionCardDataList, achievementMissionTitleList,
            achievementSubMissionTitleList, ownFollowCount, helperFollowerCount, isGetFirstClearReward,
            shouldBeOpenReviewPopup, questUserLimitData, clearedBattleMissionIds, clearBattleMissionIds);

struct CanContinueQuestBattleReq : AppReqBase {
  int64_t questBattleDataId = 0;
};
LUMO_RECORD(CanContinueQuestBattleReq, AppReqBase, questBattleDataId);

struct ContinueQuestBattleReq : AppReqBase {
  int64_t questBattleDataId = 0;
};
LUMO_RECORD(ContinueQuestBattleReq, AppReqBase, questBattleDataId);

struct CanContinueQuestBattleRes : AppResBase {
  // Independent of the gem numbers: the format lets the server refuse even when a totalGem of 50
  // would cover a continueGem of 10. Decide by this flag, not by comparing the two.
  bool isContinue = false;
  int totalGem = 0;
  int continueGem = 0;
  int continueCount = 0;  // taken so far, as in GetQuestBattleDataRes
};
LUMO_RECORD(CanContinueQuestBattleRes, AppResBase, isContinue, totalGem, continueGem, continueCount);

// Returns neither the new count nor the remaining gems; CanContinueQuestBattleRes has fields for
// both.
struct ContinueQuestBattleRes : AppResBase {
  bool isSuccess = false;
};
LUMO_RECORD(ContinueQuestBattleRes, AppResBase, isSuccess);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/quest_battle_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
