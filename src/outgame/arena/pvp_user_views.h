// The blocks that show a player in the cup and limited-arena screens: who they are (icon, title, rank, ranking, party
// strength), their season record, and the row of their party's character icons; and the logic that builds their
// records from an opponent's entity or a cup season.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

class LongTapView;
class PvpRankParts;
class UiImage;
class UiText;
class UserSymbolView;
struct ChallengeCupUserSeasonDataRecord;
struct OpponentPvpUserEntity;
struct UserDataRecord;

class PvpUserInfoView : public Component {
 public:
  struct ViewData {
    Shared<UserDataRecord> UserData;
    std::string RankName;
    int RankingNum = 0;
    int PartyStrength = 0;
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);

 private:
  Ref<UiImage> imageUserIcon;
  Ref<UserSymbolView> userSymbolView;
  Ref<PvpRankParts> rankParts;
  Ref<UiText> textRanking, textName, textPartyStrength;
};

class PvpUserBattleRecordView : public Component {
 public:
  struct ViewData {
    std::string BattlePointText, BattleCountText, WinCountText, LoseCountText, WinRateText, WinCountinueText;
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);

 private:
  Ref<UiText> textBattlePoint, textBattleCount, textWinCount, textLoseCount, textWinRate, textWinContinue;
};

class PvpUnitIconListView : public Component {
 public:
  static constexpr int kUnitIcons = 5;

  struct ViewData {
    SharedList<ClassCardCommonData> CardIconViewDataList;
  };
  struct UnitIconViewObject {
    Ref<SceneObject> unitRoot, iconParent;
    Ref<LongTapView> longTap;
  };

  ui::Node Layout();
  void SetUnits(const ViewData& data);

 private:
  std::vector<UnitIconViewObject> unitIcons = std::vector<UnitIconViewObject>(kUnitIcons);
  std::vector<Ref<SceneObject>> createdIconList;
};

class PvpViewDataLogic {
 public:
  static PvpUserInfoView::ViewData CreateUserInfoViewData(const OpponentPvpUserEntity& entity,
                                                          const ChallengeCupUserSeasonDataRecord& season);
  static PvpUnitIconListView::ViewData CreateUnitIconListViewData(const OpponentPvpUserEntity& entity);
  static PvpUserBattleRecordView::ViewData CreateBattleRecordViewData(const ChallengeCupUserSeasonDataRecord& season);
  // Half to even, computed in single precision; 0 without battles.
  static int WinRate(int win, int lose);
};

}  // namespace Lumo
