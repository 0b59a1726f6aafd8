// The boss information of a raid battle: the boss and its shared HP, the time left, the owner with the owner's rescue
// request, and the players who joined, by the damage they dealt.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "data/master/records/raid.h"
#include "data/player/records/raid_records.h"
#include "engine/ui/node.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
struct RaidBattleDetailDataRes;
class CardIconBaseView;
struct Sprite;
class UiImage;
class UiSlider;
class UiText;

// The boss's picture, attribute, name, level and HP.
class RaidEnemyInfoView : public Component {
 public:
  ui::Node Layout();
  void MakeEnemyIcon(const std::string& iconPath);
  void SetEnemyName(const std::string& name);
  void SetAttributeIcon(const std::string& attribute);
  void SetLevel(int level);
  void SetHealth(int hp, int maxHp);

  Ref<UiImage> enemyIcon, enemyAttributeIcon;
  Ref<UiText> enemyName, enemyLevel, enemyHealth;
  Ref<UiSlider> enemyHealthBar;
  std::string levelPrefix = "Lv.";
};

// The time left, the rescue-request mark and the difficulty.
class RaidBattleInfoView : public Component {
 public:
  ui::Node Layout();
  void SetRemainTime(DateTime limit);
  void SetDifficultyIcon(RaidConst::RaidDifficulty difficulty);
  void SetActiveHelpRequest(bool isActive);

  Ref<UiText> remainTimeLabel, difficultyLabel;
  Ref<SceneObject> helpRequestObj;
  Ref<UiImage> difficultyIcon;
  std::vector<Shared<Sprite>> difficultySprites;
};

// What the two boss views show of a raid battle's boss, on the raid top's popup and on the result alike.
struct RaidBossFigures {
  std::string strEnemyName;
  std::string strBossIconPath;
  std::string strBossAttribute;
  int iHp = 0;
  int iHpMax = 0;
  DateTime dateTimeLimit;
  RaidConst::RaidDifficulty enumDifficulty = RaidConst::RaidDifficulty::normal;
};

// Shows the boss: its picture, attribute, name and HP on the one view, the difficulty and the time left on the other.
void ShowRaidBoss(RaidEnemyInfoView& enemy, RaidBattleInfoView& battle, const RaidBossFigures& boss);

// One player who joined the battle.
class RaidTopEntryPlayerListPrefab : public Component {
 public:
  struct ClassData {
    std::string strPlayerName;
    bool isUser = false;
    int iNum = 0;
    int iAllDamage = 0;
    int iRanking = 0;
    int iUserIconMstId = 0;
    ClassSymbolData classSymbolData;
    Shared<CardDetailParamEntity> cardParam;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<SceneObject> objIconCover, objUserFilter, objNormalBgPlate;
  std::vector<Ref<SceneObject>> objRankBgPlates, objRankBadges;
  Ref<UiText> textPlayerName, textNum, textDamage;
  Ref<UiImage> imageUserIcon;
  Ref<UserSymbolView> userSymbolView;
  Ref<CardIconBaseView> cardIcon;
  bool isMake = false;
};

class RaidTopPopupBossInfo : public Component {
 public:
  struct ClassData {
    int64_t iRaidBattleDataId = 0;
    RaidBossFigures boss;
    int iBossEnemyMstId = 0;
    RaidConst::RaidStatus enumStatus = RaidConst::RaidStatus::challenge;
    bool isOwner = false;
    std::string strPlayerName;
    int iUserIconMstId = 0;
    int iNum = 0;
    int iAllDamage = 0;
    ClassSymbolData classSymbolData;
    Shared<CardDetailParamEntity> cardParam;
  };
  using Entries = std::vector<RaidTopEntryPlayerListPrefab::ClassData>;

  // The record and the joined players of a battle's detail; false for a raid without its master row.
  static bool Read(const RaidBattleDetailDataRes& res, const std::string& enemyName, ClassData& data, Entries& entries);

  // The card of a player's leader, as others see it.
  static Shared<CardDetailParamEntity> LeaderCard(const Shared<UserLeaderIconRecord>& icon);
  // Makes the card's icon under the cover the first time, and fills it again after.
  static void ShowCard(const Ref<SceneObject>& cover, Ref<CardIconBaseView>& icon, bool& isMade,
                       const Shared<CardDetailParamEntity>& card);

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void InitLoop(const Entries& entries);
  void OnClickHelpCallAll();
  void OnClickHelpCallFriend();
  void OnClickPopupHelpCall(int target);
  void SetUIRescue();
  void SetActiveHelpIcon(bool isActive);
  void SetActiveHelpButton(bool isActive);

 private:
  Routine SendRaidBattleRescue(int64_t raidBattleDataId, int target);
  void ShowOwnerCard();

  Ref<RaidEnemyInfoView> enemyInfoView;
  Ref<RaidBattleInfoView> raidInfoView;
  Ref<SceneObject> objCoverPlayer, objHelpButton, objNoneList;
  Ref<UiText> textPlayerName, textPlayerLv, textAddNum, textAllDamage;
  Ref<UiImage> imageUserIcon;
  Ref<UserSymbolView> userSymbolView;
  Ref<CardIconBaseView> cardIcon;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<RaidTopEntryPlayerListPrefab::ClassData> scrollLoopLogic;
  bool isInit = false;
  bool isMake = false;
  ClassData data;
};

}  // namespace Lumo
