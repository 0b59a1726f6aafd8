// The ranking popup of both events. The cup shows the current season and, in a second tab, a past season chosen from
// a drop-down; the limited arena shows the current season's master and S leagues and, for each, a past season of its
// own. Each season is one request; the view shows only what the server returns.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardIconBaseView;
class ListScrollViewLoop;
class UiDropDown;
class UiImage;
class UiText;
class UiToggle;
class UserSymbolView;
struct ChallengeCupRankEntity;
struct LimitedArenaRankEntity;
struct PvpUserEntity;

class ChallengeCupRankEle : public Component {
 public:
  ui::Node Layout();
  void SetUI(const Shared<ChallengeCupRankEntity>& entry);
  void SetLimitedArenaUI(const Shared<LimitedArenaRankEntity>& entry);

 private:
  void SetUser(const PvpUserEntity& user, int rank, int point);

  Ref<UiText> rankText, pvpuserNameText, userRankText, pvpPointLabelText, pvpPointText;
  Ref<UiImage> rankMarkBg, rankMarkImage, imageUserIcon;
  Ref<SceneObject> transCover;
  Ref<UserSymbolView> userSymbolView;
  Ref<CardIconBaseView> cardBasePrab;
};

class ChallengeCupRankListView : public Component {
 public:
  static constexpr int kPastSeasons = 10;

  ui::Node Layout();
  void Initialize(int pvpId);
  void InitializeLimitedArena(int limitedArenaId);
  void OnClickPastTab();
  void GetRankingData(int index);
  void GetLimitedArenaRankingDataS1(int index);
  void GetLimitedArenaRankingDataMaster(int index);

 private:
  using CupList = SharedList<ChallengeCupRankEntity>;
  using LimitedList = SharedList<LimitedArenaRankEntity>;
  using CupBinder = ScrollLoopLogic<Shared<ChallengeCupRankEntity>>;
  using LimitedBinder = ScrollLoopLogic<Shared<LimitedArenaRankEntity>>;

  static void setDropdown(const Ref<UiDropDown>& dropDown, int pastSeason, Callback<void(int)> onChange);
  Routine GetRankPopupData(int id, bool isNow);
  Routine GetLimitedArenaRankPopupData();
  Routine GetLimitedArenaPastRankPopupData(int id, int leagueType);
  static void Bind(CupBinder& binder, const Ref<ListScrollViewLoop>& list, const CupList& rows);
  static void Bind(LimitedBinder& binder, const Ref<ListScrollViewLoop>& list, const LimitedList& rows);

  int pvpDataId = 0, pastPvpDataId = 0;
  bool isFirstOpen = true;
  int limitedArenaId = 0, pastLimitedArenaId = 0;
  RoutineHandle currentCup, pastCup, currentLimited, pastMaster, pastS1;

  Ref<UiToggle> toggleRanking, toggleLimitedArenaRanking;
  Ref<SceneObject> challengeCupView, limitedArenaView, objDropDown, objMasterPage, objS1Page;
  Ref<UiDropDown> pastList, pastListMasterLeague, pastListSLeague;
  Ref<ListScrollViewLoop> scrolLoop, scrolPastLoop, scrolLoopLimitedArenaMaster, scrolLoopLimitedArenaS1,
      scrolPastLoopLimitedArenaMaster, scrolPastLoopLimitedArenaS1;
  CupBinder currentBinder, pastBinder;
  LimitedBinder masterBinder, s1Binder, pastMasterBinder, pastS1Binder;
};

}  // namespace Lumo
