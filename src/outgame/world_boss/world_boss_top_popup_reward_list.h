// The popup of a labyrinth's score ranks and the hammers that each gives.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class ListScrollViewLoop;
class UiText;

class WorldBossTopPopupRewardListPrefab : public Component {
 public:
  // Both values arrive as finished text: the controller adds 以上 to the score and P to the hammers,
  // so a cell does no formatting.
  struct ClassData {
    std::string strRank;
    std::string strRewardPoint;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<UiText> textRank, textPointNum;
};

class WorldBossTopPopupRewardList : public Component {
 public:
  using Entry = WorldBossTopPopupRewardListPrefab::ClassData;

  ui::Node Layout();
  void SetUI(const std::vector<Entry>& entries);

 private:
  void CreateUnitCell(WorldBossTopPopupRewardListPrefab& cell, const Entry& entry) { cell.SetUI(entry); }

  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Entry> scrollLoopLogic;
  // False until the first SetUI, which builds the cells; later calls refresh them.
  bool isInit = false;
  // A copy, because OnClickRewardInfo builds its entries in a local vector that ends with the
  // call.
  std::vector<Entry> listAchieve;
};

}  // namespace Lumo
