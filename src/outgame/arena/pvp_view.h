// The main view of the regular arena screen: the player's points, record, rank and streak with its 60-minute window,
// the rewards of the next rank, the term's time and reward state, the medal shop and the figures of the arena party.
// Its controller fills it once after loading and then updates the timers and buttons every frame.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/ui/node.h"
#include "outgame/arena/arena_party_stands.h"

namespace Lumo {

class PvpController;
class UiImage;
class UiText;
class CardDetailParamEntity;
class LongTapView;
struct PvpRankRewardMstRecord;

class PvpView : public Component {
 public:
  static constexpr int kPartySlots = 5;
  static constexpr int kRewardSlots = 5;

  struct ClassData {
    int iAreaP = 0;
    int iBattleNum = 0;
    int iWinNum = 0;
    int iLoseNum = 0;
    int iWinContinue = 0;
    int iWinNextBonus = 0;
    int iStartBonusVictoryCount = 0;
    float fWinRange = 0;
    std::string strRanking;
    int enumRank = 0;
    int iRankNo = 0;
    SharedList<PvpRankRewardMstRecord> nextRewardList;
    int limitedArenaSymbolType = 0;
    std::string strComment;
    DateTime dateWinContinueTime;
    DateTime dateRankingLastTime;
  };

  ui::Node Layout();

  void OnClickSerachEnemy();
  void OnClickPartyEdit();
  void OnClickRanking();
  void OnClickReward();
  void OnClickRewardGet();
  void PlayConformSE();

  void SetUI(const ClassData& data);
  void SetUIRankIcon(const ClassData& data);
  void SetUIWinContinue(int winContinue, int bonus, bool flag);
  void SetActiveBonusBlock(int winContinue, int bonus, bool isActive);
  void SetUIWInContinueTime(bool isActive, const std::string& time, int winContinue, int bonus);
  void SetUIRemainTime(const std::string& text);
  void SetUIRewardGetTime(bool isDone, const std::string& text);
  void SetSearchButtonImage(bool isOn);
  void SetAlphaPartyEditButton(bool isGrey);
  void SetShopData(int itemMstId);
  void UpdateMedalNum(int count);
  void setNextRankReward(const SharedList<PvpRankRewardMstRecord>& rewards);
  // The party's figures on their stands; they are made under `parent` first.
  void StandParty(const std::vector<ArenaPartyStands::AvatarData>& avatars, const Ref<SceneObject>& parent);

  Ref<PvpController> controller;

 private:
  Routine StartAnim();
  void EndAnim();
  void StopAnim();

  int iStartBonusVictoryCount = 0;
  int iMedalNum = 0;
  bool isWinContinueAnim = false;
  bool isAnimCount = false;
  SharedList<CardDetailParamEntity> rewardCardDetailData;

  Ref<UiText> textAreaP, textBattleNum, textWinNum, textLoseNum, textWinRange, textRanking, textWinContinue,
      textWinContinueTime, textBonus, textNeedWin, textRemainTime, textRewardTime, textSearch, textMedalNum;
  Ref<UiImage> imageRankBg, imageRankNo, imageLimitedArenaRankBg, imageLimitedArenaRankNo, imageShopIcon,
      imageSearchButton, imagePartyEditButton;
  Ref<SceneObject> objNextRank, objBonusOn, objBonusOff, objRewardTime, objRewardOn, objRewardOff, objCountGroup,
      objTimeGroup;
  std::vector<Ref<SceneObject>> rewardSlots;
  std::vector<Ref<LongTapView>> rewardLongTaps;
  Ref<ArenaPartyStands> partyStands;
};

}  // namespace Lumo
