// The scene "PvpEvent": the top screen of the two term events. In its cup form it loads the running cup, the player's
// season and main party, keeps the term's, the reward's and the win streak's timers running, lets the player choose
// or renew opponents and hands the chosen battle to the cup party screen; it also receives the cup's ranking reward.
// In its limited-arena form it shows the day's opponent and battles, edits the parties until the eleven o'clock test
// and starts the day's battles after it, and receives the limited arena's reward.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "outgame/arena/arena_party_stands.h"
#include "outgame/arena/pvp_opponent_select_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ChallengeCupRankListView;
class ChallengeCupRewardListView;
class LimitedArenaRewardListView;
class PopupRuleView;
class PopupLimitedArenaRuleView;
class PvpEventInfoView;
class PvpEventView;
class UseItemPopupView;
class PartyDataEntity;
struct CardDataRecord;
struct ChallengeCupBattleData;
struct ChallengeCupBattleEntity;
struct ChallengeCupMstRecord;
struct ChallengeCupRewardRes;
struct ChallengeCupUserDataRecord;
struct ChallengeCupUserSeasonDataRecord;
struct DeckCardDataRecord;
struct LimitedArenaMstRecord;
struct LimitedArenaRewardRes;
struct LimitedArenaTopRes;
struct LimitedArenaUserSeasonDataRecord;
struct OpponentPvpUserEntity;
struct RankingData;
struct UserDataRecord;

class PvpEventController : public BaseController {
 public:
  using AvatarData = ArenaPartyStands::AvatarData;
  struct OpponentData {
    Shared<ChallengeCupUserSeasonDataRecord> PvpDataRecord;
    Shared<OpponentPvpUserEntity> PvpUserEntity;
  };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  // The cup.
  void ShowRank();
  void ShowRewardList();
  void ShowRulePopup();
  void GetReward();
  void CheckFP();
  void TransitionPartySetting();
  void OnClickShopButton();
  void GoNextScene(const Shared<ChallengeCupBattleEntity>& entity);
  void SetChangeOpponent();
  void ReturnPvpOpponent();
  void OnSelectOpponent(int opponentIndex);
  void OnConfirmOpponent();

  // The limited arena.
  void ShowLimitedArenaRank();
  void ShowLimitedArenaRewardList();
  void GetLimitedArenaReward();
  void TransitionLimitedArenaPartySetting(int deckNum);
  void LimitedArenaBattleStart();
  void ViewLimitedArenaOpponentInfo(int deckIndex);
  bool CreateLimitedArenaRule();
  std::string getLimitedArenaRank() const;

  void ShowAlertPopup(const std::string& message);
  static std::string SetRemainTime(TimeSpan span);
  // The streak from which the cup's bonus starts: the bonus rows are sorted in place by id.
  static int StartBonusVictoryCount();

  bool IsOpenPvpEvent() const { return isOpenPvpEvent; }
  bool IsNotRanking() const { return isNotRanking; }
  bool isPassingUser() const { return isPassing; }
  const Shared<LimitedArenaTopRes>& LimitedArenaTop() const { return limitedArenaTopRes; }

 private:
  void OnFrame() override;
  Routine ChallengeCupLoading();
  Routine LimitedArenaLoading();
  void BuildAvatars();
  void SetUI();
  void InitLimitedArena();
  std::string SetVictoryTime();
  void TransitionPartyEdit();
  Routine ReloadLater();
  Routine ConfirmOpponent();
  void GetOpponentUserList(Callback<void(bool)> onFinished);
  void RematchingOpponentUserList(Callback<void(bool)> onFinished);
  void TakeOpponents(const Shared<ChallengeCupBattleData>& battle, const std::vector<OpponentData>& opponents);
  void ShowPopupOpponentList();
  PvpOpponentSelectView::OpponentViewData CreateOpponentViewData(int index, const OpponentData& opponent) const;
  void SetPvpDataRecord();
  Routine MatchOpponentUser(OpponentData opponent);
  void ShowCupReward(const ChallengeCupRewardRes& res);
  Routine MarkRewardDone();
  void ShowLimitedArenaReward(const LimitedArenaRewardRes& res);
  void GoLimitedArenaBattle();
  void OpenLimitedArenaParty(int deckNum);
  Shared<BaseInitialData> LimitedArenaEntry() const;
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<PvpEventView> view;
  Ref<PvpOpponentSelectView> opponentSelectView;
  Ref<PvpEventInfoView> infoView;
  Ref<PopupRuleView> popupRuleView;
  Ref<PopupLimitedArenaRuleView> popupLimitedArenaRuleView;
  Ref<ChallengeCupRankListView> rankListView;
  Ref<ChallengeCupRewardListView> rewardListView;
  Ref<LimitedArenaRewardListView> limitedArenaRewardListView;
  Ref<UseItemPopupView> popupUseItem;
  Ref<SceneObject> pointDetailPopup, pointDetailContent, notExistPointText;

  // The cup.
  int ChallengeCupEventId = 0;
  bool isOpenPvpEvent = true;
  bool isNotRanking = true;
  int myRank = 0;
  Shared<ChallengeCupMstRecord> challengeCupMstRecord;
  Shared<ChallengeCupUserSeasonDataRecord> challengeCupUserSeasonData;
  Shared<ChallengeCupUserDataRecord> challengeCupUserData;
  Shared<RankingData> challengeCupRankingData;
  Shared<PartyDataEntity> partyDataEntity;
  SharedList<DeckCardDataRecord> deckCardData;
  SharedList<CardDataRecord> deckGearCardDataList;
  std::vector<AvatarData> avatarDataList;
  int consecutivePoint = 0;
  int iStartBonusVictoryCount = 0;
  bool rewardDone = true;
  DateTime remainTime, remainBattleTime;
  int64_t challengeBattleId = 0;
  bool isDoneMatch = false;
  std::vector<OpponentData> opponentDataList;
  std::optional<OpponentData> selectedOpponentData;
  Shared<ChallengeCupBattleData> battleData;
  bool isVictoryTime = false;

  // The limited arena.
  int limitedArenaMstId = 0;
  bool isNotRankingLimitedArena = true;
  bool isFixLimitedOffenceDeck = false;
  bool isOpenLimitedArena = false;
  bool isPassing = false;
  bool isReceivedLimitedArenaReward = false;
  Shared<LimitedArenaMstRecord> limitedArenaMstRecord;
  Shared<LimitedArenaUserSeasonDataRecord> limitedArenaUserSeasonDataRecord;
  Shared<LimitedArenaTopRes> limitedArenaTopRes;
  DateTime limitedArenaRemainTime, limitedArenaBattleRemainTime;

  RoutineHandle loading, confirming;
};

}  // namespace Lumo
