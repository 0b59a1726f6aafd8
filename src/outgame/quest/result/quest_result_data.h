// What the result screen shows: the differences between the player before a battle and after it.
#pragma once

#include <string>
#include <vector>

#include "data/save/auto_lap_save_data.h"
#include "outgame/quest/friend/quest_friend_data.h"
#include "screen/transition/quest_items.h"

namespace Lumo {

struct QuestResultDataEntity;
struct QuestResultTransitionData;

// The parts of a gain that are due to a song, a card's skill, an event or a campaign.
struct QuestResultBonus {
  int musicSkill = 0, passiveSkill = 0, bonus = 0, campaign = 0;
};

// A gain of experience. "Now" is before the battle and "next" after it; experience is progress within the level.
struct QuestResultGrowth {
  int iLvNow = 0, iLvNext = 0;
  int iExpNow = 0, iExpNext = 0;
  int iExpNowMax = 0, iExpNextMax = 0;  // to pass the level; 0 at the cap
  int iExpAdd = 0;

  static QuestResultGrowth Between(int levelBefore, int expBefore, int levelAfter, int expAfter,
                                   const Callback<int(int level)>& expToPass);
  bool IsLevelUp() const { return iLvNow < iLvNext; }
};

struct QuestResultLevelUpData {
  int LvBefore = 0, LvAfter = 0;
  int ApBefore = 0, ApAfter = 0;
  int CostBefore = 0, CostAfter = 0;
  int MaxFollowBefore = 0, MaxFollowAfter = 0;
  int MaxFollowerBefore = 0, MaxFollowerAfter = 0;
};

struct QuestResultStatusData {
  std::string strStageName;
  QuestResultGrowth exp;
  QuestResultBonus expBonus;
  QuestResultLevelUpData levelUp;
  int iGoldNow = 0, iGolAdd = 0;
  QuestResultBonus goldBonus;
  bool isEvent = false;
  int iEventNow = 0, iEventAdd = 0;
  std::vector<AutoLapRewardClassItemData> listItemData;
  std::vector<int> notOwnedCardMstIdList;
  std::vector<std::string> strSubMission;
};

// One character's bond, and its super awakening if that has gained anything.
struct QuestResultCardData {
  Shared<CardDataRecord> cardDataRecord;
  Shared<CardMstRecord> cardMstRecord;
  QuestResultGrowth expert;
  QuestResultBonus expertBonus;
  bool isNewVoice = false, isKiwamiBonus = false;
  bool isGetSuperEvoExp = false;
  QuestResultGrowth superEvo;
};

struct QuestResultMusicData {
  bool isFixedDeck = false;
  std::vector<QuestResultCardData> listCardData;
};

// The offer to follow the helper.
struct QuestResultFriendData {
  // An offer only for a helper whom the player does not follow; it can be taken while neither side is at its cap.
  static QuestResultFriendData Offer(const Shared<QuestFriendListDataRecord>& helper, int ownFollowCount,
                                     int helperFollowerCount, int ownLevel);

  bool isNewFriend = false;  // without it there is no offer
  Shared<QuestFriendData> viewFriendData;
  int iFriendNum = 0, iFriendMax = 0;
  bool isEnableRequest = false;
  std::string strContents;
};

struct QuestResultViewData {
  static QuestResultViewData Of(const QuestResultTransitionData& result, const QuestResultDataEntity& before,
                                const QuestResultDataEntity& after, int questSceneMstId, int partNum);

  QuestResultStatusData viewStatusData;
  QuestResultMusicData viewMusicData;
  QuestResultFriendData viewFriendData;
  std::vector<std::string> strMission;  // missions achieved
  // The stage's battle missions, and which were cleared earlier and now.
  std::vector<QuestMissionViewData> battleMissions;
  std::vector<int> clearedMissionIndexList, clearMissionIndexList;
};

}  // namespace Lumo
