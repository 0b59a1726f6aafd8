// One row of the raid top's list: a stage to start, or a battle with its shared boss HP. Rows are recycled while the
// list scrolls, so everything a row shows is drawn again from the record bound to it.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/math.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/records/raid.h"
#include "data/player/records/raid_records.h"
#include "engine/ui/node.h"
#include "screen/transition/raid_transition_data.h"

namespace Lumo {

class Animator;
struct Sprite;
class CardDetailParamEntity;
class CardIconBaseView;
class LongTapView;
class RaidTopListView;
class UiImage;
class UiSlider;
class UiText;

// Colours the boss's HP gauge by the share of HP left.
class RaidEnemyGaugeColor : public Component {
 public:
  struct ColorValue {
    int borderValue = 100;  // percent
    Color color = Color::White();
  };
  std::vector<ColorValue> hpGaugeColors;

  // The first entry whose border is not below the share left gives the colour; none leaves it as it is.
  void SetEnemyGaugeColor(const Ref<UiImage>& gaugeImage, int now, int max) const;
};

// The marks of the campaigns open for a raid, one element a campaign type.
class RaidCampaignPartsElement : public Component {
 public:
  RaidCampaignType campaignType = RaidCampaignType::pointUp;
  Ref<UiText> labelUpRate;  // only on the reward-up element

  RaidCampaignType CampaignType() const { return campaignType; }
  bool SetUp(const CampaignRaidMasterEntity& campaign);
  void SetVisible(bool isVisible);
};

class RaidCampaignParts : public Component {
 public:
  std::vector<Ref<RaidCampaignPartsElement>> campaignElements;

  void SetUp(const std::vector<CampaignRaidMasterEntity>& campaigns);
  void SetUp(const CampaignRaidMasterEntity& campaign);
  void SetVisible(bool isVisible);
  void ResetVisible();
};

class RaidTopListPrefab : public Component {
 public:
  struct ClassRaidData {
    int iRaidMstId = 0;
    int iRaidStageMstId = 0;
    int64_t iBattleDataId = 0;
    int iRecommendStrength = 0;
    int iChallengeCount = 0;
    bool isEntry = false;
    std::string strBattleName;
    std::string strBossName;
    std::string strBossIconPath;
    std::string strBossAttribute;
    int iBossEnemyMstId = 0;
    std::string strFilterName;
    RaidConst::RaidDifficulty enumDifficulty = RaidConst::RaidDifficulty::normal;
    RaidConst::RaidStatus enumStatus = RaidConst::RaidStatus::challenge;
    RaidConst::RaidTabType tabType = RaidConst::RaidTabType::QuestTab;
    int iNowHp = 0;
    int iMaxHp = 0;
    bool isOwner = false;
    int iUseCp = 0;
    std::string strUserName;
    int iFriendStatus = 0;
    DateTime dtLimitTime;
    Shared<CardDetailParamEntity> cardParam;
    std::vector<CampaignRaidMasterEntity> CampaignList;

    bool IsCampaign() const { return !CampaignList.empty(); }
  };

  ui::Node Layout();
  void SetUI(const ClassRaidData& data);
  void SetView(const Ref<RaidTopListView>& view) { listView = view; }
  const ClassRaidData& GetData() const { return raidData; }
  void SetActiveHelpIcon(bool isActive);
  void OnFrame() override;

  void OnClickRewardInfo();
  void OnClickInfo();
  void OnClickDeck();
  void OnClickBattle();
  void OnClickGetReward();
  void OnclickPlayInfo();
  static void Se();

 private:
  void SetBattleUI();
  void SetQuestUI();
  void SetOwnerCard();
  void SetResultStamp();
  void SetButtonMask(const Ref<SceneObject>& button, bool mask);
  void ShowLimitTime();
  void LongTapCard();

  Ref<SceneObject> objBossCover, objCp, objCampaignOpen, objQuest, objBattle, objCardCover, objResultImage, objWinImage,
      objLoseImage, objBossHpBar, objHelpIcon;
  Ref<SceneObject> objButtonRewardInfo, objButtonInfo, objButtonDeck, objButtonBattle, objButtonGetReward,
      objButtonPlayInfo;
  Ref<UiImage> bossImage, bossAttributeIcon, imageQuestBossTypeIcon, imageBossTypeIcon, gaugeImage;
  Ref<UiText> textCp, textRecommendStrength, textQuestName, textQuestBossName, textName, textHp, textUserName,
      textLimitTime, labelRate, textQuestDifficulty, textDifficulty;
  Ref<UiSlider> gaugeHp;
  Ref<LongTapView> longTapView;
  Ref<RaidCampaignParts> campaignParts;
  Ref<RaidEnemyGaugeColor> raidEnemyGaugeColor;
  Ref<Animator> resultStampAnim;
  std::vector<Ref<UiImage>> challengeStamps;
  std::vector<Shared<Sprite>> spriteBossTypeIconArr;
  Color buttonDefaultColor = Color::White();
  Color buttonMaskColor{0.6f, 0.6f, 0.6f, 1};
  Ref<RaidTopListView> listView;
  ClassRaidData raidData;
  Ref<CardIconBaseView> cardIcon;
  bool isMaked = false;
  bool isCountTime = true;
  bool hasData = false;
  std::string stampAnimBoolName = "IsWinStatus";
};

}  // namespace Lumo
