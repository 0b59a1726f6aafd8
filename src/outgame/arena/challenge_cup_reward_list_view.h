// The reward lists of the cup and the limited arena, built from the master tables alone like the regular arena's:
// the cup's point achievements, marked once reached, and its ranking bands; the limited arena's ranking bands of the
// master league and of the S league, for the arena open now.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
class ListScrollViewLoop;
class LongTapView;
class UiText;
class UiToggle;

class ChallengeCupRewardEle : public Component {
 public:
  static constexpr int kRewardSlots = 4;

  struct ClassData {
    int iType = 0;  // 0 a point threshold, 1 a ranking band
    SharedList<ItemIconData> listItem;
    int iArenaBorder = 0;
    std::string strOrderBorder;
    bool isClear = false;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  const ClassData& Shown() const { return shown; }

 private:
  ClassData shown;
  std::vector<Ref<SceneObject>> objCoverItem;
  std::vector<Ref<LongTapView>> longTaps;
  Ref<SceneObject> objListRank, objListOrder, objIsClear;
  Ref<UiText> textArenaP, textOrder;
  SharedList<CardDetailParamEntity> rewardCardDetailData;
};

// Two tabs of recycling lists, filled over two frames; the first tab is shown.
class ArenaRewardTabs : public Component {
 public:
  using Row = ChallengeCupRewardEle::ClassData;

  ui::Node Layout(const std::string& firstTab, const std::string& secondTab);
  Routine SelectedTabUI(std::vector<Row> first, std::vector<Row> second);

 private:
  Ref<UiToggle> toggleRank;
  Ref<ListScrollViewLoop> scrolLoopFirst, scrolLoopSecond;
  ScrollLoopLogic<Row> logicFirst, logicSecond;
};

class ChallengeCupRewardListView : public ArenaRewardTabs {
 public:
  ui::Node Layout();
  void Initialize(int accPoint);
  // The screen may set the points itself and start the build.
  void StartSelectedTabUI();
  std::vector<Row> PointRows() const;
  static std::vector<Row> RankingRows();

  int UserAccPoint = 0;
};

class LimitedArenaRewardListView : public ArenaRewardTabs {
 public:
  ui::Node Layout();
  void Initialize(int accPoint);
  // Rows 1 to 3 are named by their number; later rows by their band.
  static std::vector<Row> LeagueRows(int leagueType);

  int UserAccPoint = 0;
};

}  // namespace Lumo
