// Everything drawn on the "PvpEvent" screen, in its two layouts. The cup's: the season's points and record, the
// streak with its window and bonus, the next point achievement's rewards, the term and reward times, the party's
// figures, the medal shop and the ways on. The limited arena's: the standing, the three offence leaders against the
// opponent's three defence leaders with the day's results, the defence points and the buttons of the parties, the
// sortie, the rules and the reward. Its buttons forward to the controller.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/ui/node.h"
#include "outgame/arena/arena_party_stands.h"

namespace Lumo {

class CardDetailParamEntity;
class CardIconBaseView;
class LongTapView;
class PvpEventController;
class PvpRankParts;
class UiImage;
class UiText;
struct CardDataRecord;
struct ChallengeCupPointAchievementRewardMstRecord;
struct LimitedArenaRuleData;
struct LimitedArenaTopRes;
class PopupLimitedArenaRuleView;

class PvpEventView : public Component {
 public:
  static constexpr int kPartySlots = 5;
  static constexpr int kRewardSlots = 5;
  static constexpr int kLimitedDecks = 3;

  struct ClassData {
    int iAreaP = 0;
    int iAccumulationP = 0;
    int iBattleNum = 0;
    int iWinNum = 0;
    int iLoseNum = 0;
    int iWinContinue = 0;
    int iWinNextBonus = 0;
    int iStartBonusVictoryCount = 0;
    std::string strRankName;
    std::string strRanking;
    float fWinRange = 0;
    DateTime dateWinContinueTime;
    SharedList<ChallengeCupPointAchievementRewardMstRecord> nextRewardList;
  };

  ui::Node Layout();

  // The cup's buttons.
  void OnClickRanking();
  void OnClickReward();
  void OnClickRewardGet();
  void OnClickSerachEnemy();
  void OnClickPartyEdit();
  void OnClickRuleButton();
  // The limited arena's.
  void OnClickLimitedArenaRanking();
  void OnClickLimitedArenaReward();
  void OnClickLimitedArenaRewardGet();
  void OnClickLimitedOpponentBtn(int deckIndex);
  void OnClickLimitedArenaOffence(int deckNum);
  void OnclickLimitedBattleStart();
  void OnClickLimitedArenaRule();
  void OnClickLimitedArenaPointDetail();
  void PlayConformSE();

  void SetUI(const ClassData& data);
  void SetUIWinContinue(int winContinue, int nextBonus);
  void SetActiveBonusBlock(int winContinue, int nextBonus, bool isActive);
  void SetUIWInContinueTime(bool isActive, const std::string& time, int winContinue, int nextBonus);
  void SetUIRewardGetTime(bool isDone, const std::string& text);
  void SetUIRemainTime(const std::string& text);
  void SetSearchButtonImage(bool isInPeriod);
  void SetCanTouchSearchButton(const std::string& text);
  void SetAlphaPartyEditButton(bool isGrey);
  void SetShopData(int itemMstId);
  void setNextRankReward(const SharedList<ChallengeCupPointAchievementRewardMstRecord>& rewards);
  // The party's figures on their stands; they are made under `parent` first.
  void StandParty(const std::vector<ArenaPartyStands::AvatarData>& avatars, const Ref<SceneObject>& parent);
  void SetChallengeCupEffect(bool isActive);
  void SetActiveRuleButton(bool isActive);
  void SetActiveRuleBonusImage(bool isActive);
  void SetViewMode(bool isCup);

  void SetLimitedArenaOpenTime(DateTime start, DateTime closeBattle);
  void SetLimitedArenaViewMode(bool isParticipant);
  void SetLimitedArenaView(const LimitedArenaTopRes& res, bool isOpen, bool isFixedOffence, bool isNotEndToday);
  void SetLimitedArenaRemainTime(const std::string& text);
  void ViewLimitedArenaBattleTime(bool isShown);
  void ViewRankIcon(bool isShown);
  void SetLimitedArenaRewardButton(bool isButton, bool isMessage, const std::string& text);
  void SetLimitedArenaOffenceIcon(const std::map<int, Shared<CardDataRecord>>& leaders);
  void SetLimitedArenaOpponentIcon(const std::map<int, Shared<CardDataRecord>>& leaders, bool isWinByDefault);
  void SetActiveLimitedArenaDefenceSettingButton(bool isActive, bool isEnabled);
  void SetActiveLimitedArenaOffenceSettingButton(bool isActive, bool isEnabled);
  void SetActiveLimitedArenaRewardButton(bool isActive, bool isEnabled);
  void SetActiveLimitedArenaRuleButton(bool isActive, bool isEnabled);
  // Fills the limited arena's rule popup, which the view opens.
  void SetUILimitedArenaRule(const LimitedArenaRuleData& data);

  // The point detail popup is the screen's; its rows are the view's to fill.
  void BindPointDetail(const Ref<SceneObject>& content, const Ref<SceneObject>& notExist) {
    objPointDetailContent = content;
    textNotExist = notExist;
  }

  Ref<PvpEventController> controller;
  Ref<SceneObject> ruleLimitedArenaPopup, pointDetailPopup;
  Ref<PopupLimitedArenaRuleView> popupLimitedArenaRuleView;

 private:
  struct BattleRow {
    Ref<SceneObject> offenceIcon, opponentIcon, opponentButton, offenceButton, offenceEditButton;
    Ref<SceneObject> playerWin, playerLose, opponentWin, opponentLose;
    Ref<CardIconBaseView> offenceCard, opponentCard;
  };

  void setViewLimitedArenaButton(const LimitedArenaTopRes& res, bool isInPeriod);
  void setResultsIcon(const LimitedArenaTopRes& res, bool isInPeriod);
  static bool isCompleteOffenceDecks(const LimitedArenaTopRes& res);
  void SetPointDetailList(const LimitedArenaTopRes& res);
  static void setActiveButton(const Ref<SceneObject>& button, bool isActive, bool isEnabled);

  int iStartBonusVictoryCount = 0;
  SharedList<CardDetailParamEntity> rewardCardDetailData;

  // The cup.
  Ref<SceneObject> objCupRoot, objLimitedRoot;
  Ref<UiText> textAreaP, textAccumulationP, textBattleNum, textWinNum, textLoseNum, textWinRange, textRanking,
      textWinContinue, textWinContinueTime, textBonus, textNeedWin, textRemainTime, textRewardTime, textSearch,
      textMedalNum;
  Ref<PvpRankParts> rankParts;
  Ref<UiImage> imageShopIcon;
  Ref<SceneObject> objNextReward, objBonusOn, objBonusOff, objRewardTime, objRewardOn, objRewardOff, objRewardBadge,
      objCupEffect, searchButton, partyEditButton, ruleButton, objRuleBonus;
  std::vector<Ref<SceneObject>> rewardSlots;
  std::vector<Ref<LongTapView>> rewardLongTaps;
  Ref<ArenaPartyStands> partyStands;

  // The limited arena.
  Ref<SceneObject> objDeckParts, objConfirmGroup, objLimitedRankParts, objRewardMessage, limitedPartyEditButton,
      defencePartySetButton, pointButton, rewardReceiptButton, ButtonBattle, limitedArenaBattleButton,
      limitedRewardButton, limitedRuleButton, objLimitedRewardOn, objLimitedRewardOff, objPointDetailContent,
      textNotExist;
  Ref<UiText> textOpenTime, textTimeLimit, textLimitedPoint, textLimitedRanking, textLimitedWin, textLimitedLose,
      textLeague, textLimitedRewardDate;
  Ref<UiImage> imageChampionBg, imageChampionNo;
  Ref<PvpRankParts> limitedRankParts;
  std::vector<BattleRow> battleRows = std::vector<BattleRow>(kLimitedDecks);
};

}  // namespace Lumo
