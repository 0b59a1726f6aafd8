// The cup's opponent choice popup: the player's block at the top and one element per offered opponent, each with the
// points a win would bring. Choosing closes the popup and reports the choice; so does asking for new opponents.
#pragma once

#include <vector>

#include "engine/ui/node.h"
#include "outgame/arena/pvp_user_views.h"

namespace Lumo {

class UiText;

class PvpOpponentSelectView : public Component {
 public:
  // SetOpponentList goes by the size of `elements`, not by this constant.
  static constexpr int kOpponents = 3;

  struct PlayerViewData {
    PvpUserInfoView::ViewData UserInfoViewData;
    PvpUnitIconListView::ViewData UnitListViewData;
    PvpUserBattleRecordView::ViewData BattleRecordViewData;
  };
  struct OpponentViewData {
    // SetOpponentList places opponents by their position in the list. This index just travels
    // along and comes back in ResultSelect, so the owner can tell which offer was taken.
    int OpponentIndex = 0;
    int EstimationWinPoint = 0;
    PvpUserInfoView::ViewData UserInfoViewData;
    PvpUnitIconListView::ViewData UnitListViewData;
  };
  // Holds a full copy of the opponent. OnClickSelect passes it as a temporary, so a handler that
  // needs it after returning must copy it.
  struct ResultSelect {
    OpponentViewData Opponent;
  };

  ui::Node Layout();
  void SetPlayerInfo(const PlayerViewData& data);
  void SetOpponentList(const std::vector<OpponentViewData>& list);
  // May stay unset; a choice then just closes the popup.
  void SetOnSelectAction(Callback<void(const ResultSelect&)> action) { onSelect = std::move(action); }
  void SetOnRequestChangeAction(Callback<> action) { onRequestChange = std::move(action); }
  void OnSelectOpponent(const ResultSelect& result);
  void OnRequestChangeOpponents();

 private:
  Ref<PvpUserInfoView> userInfoView;
  Ref<PvpUnitIconListView> unitIconListView;
  Ref<PvpUserBattleRecordView> battleRecordView;
  std::vector<Ref<class PvpOpponentSelectViewElement>> elements;
  Callback<void(const ResultSelect&)> onSelect;
  Callback<> onRequestChange;
};

class PvpOpponentSelectViewElement : public Component {
 public:
  ui::Node Layout();
  void SetUI(const PvpOpponentSelectView::OpponentViewData& data);
  void ShowView() { Object()->SetActive(true); }
  void HideView() { Object()->SetActive(false); }
  // Replaces the previous action, so filling the list again does not report one tap twice.
  void SetOnSelectAction(Callback<void(const PvpOpponentSelectView::ResultSelect&)> action) {
    onSelectAction = std::move(action);
  }
  void OnClickSelect();
  // Hiding does not clear the record: a hidden element still returns the opponent it showed last,
  // or a default one if it was never filled.
  const PvpOpponentSelectView::OpponentViewData& Data() const { return data; }

 private:
  Ref<PvpUserInfoView> userInfoView;
  Ref<PvpUnitIconListView> unitIconListView;
  Ref<UiText> estimationWinPointLabel;
  PvpOpponentSelectView::OpponentViewData data;
  Callback<void(const PvpOpponentSelectView::ResultSelect&)> onSelectAction;
};

}  // namespace Lumo
