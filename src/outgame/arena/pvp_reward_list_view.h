// The regular arena's reward list: what each rank pays at the end of a term in one tab, and what each ranking band
// pays in the other, built from the master tables alone. A row shows a label, a rank badge on the rank tab, and its
// rewards; a card reward's slot opens that card's detail on a long tap.
#pragma once

#include <optional>

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/item/item_icon_data.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
class ListScrollViewLoop;
class LongTapView;
class UiImage;
class UiText;
class UiToggle;

// The labels of ranking rows from the last place of each band: "1位", then "{first}位～{last}位".
std::vector<std::string> RankingBandLabels(const std::vector<int>& lastPlaces);

// The icons of reward rows of any arena table, in their order.
template <class Reward>
SharedList<ItemIconData> RewardIconsOf(const SharedList<Reward>& rewards) {
  SharedList<ItemIconData> icons;
  for (const auto& reward : rewards)
    icons.push_back(ItemIconData::Of(reward->presentType, reward->objectId, reward->num));
  return icons;
}

// The reward slots of one row of any arena's reward list, or of its next rewards: a slot per reward while they last,
// and a long tap on a card reward's slot opens that card's detail. The slots are emptied first. With `iconScale`, each
// icon takes that scale.
void FillRewardSlots(const std::vector<Ref<SceneObject>>& slots, const std::vector<Ref<LongTapView>>& longTaps,
                     const SharedList<ItemIconData>& rewards, SharedList<CardDetailParamEntity>& cardDetails,
                     std::optional<float> iconScale = std::nullopt);

class PvpRewardEle : public Component {
 public:
  static constexpr int kRewardSlots = 4;

  struct ClassData {
    int iType = 0;  // 0 a rank's points, 1 a ranking band
    SharedList<ItemIconData> listItem;
    int iArenaBorder = 0;
    std::string strOrderBorder;
    int enumRank = 0;
    int iRankNo = 0;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  std::vector<Ref<SceneObject>> objCoverItem;
  std::vector<Ref<LongTapView>> longTaps;
  Ref<SceneObject> objListRank, objListOrder, ObjtextArenaP, ObjtextMaster;
  Ref<UiText> textArenaP, textOrder;
  Ref<UiImage> imageRankBg, imageRankNo;
  SharedList<CardDetailParamEntity> rewardCardDetailData;
};

class PvpRewardListView : public Component {
 public:
  using Row = PvpRewardEle::ClassData;

  ui::Node Layout();
  void Initialize();

 private:
  Routine SelectedTabUI();
  static std::vector<Row> RankRows();
  static std::vector<Row> OrderRows();

  Ref<UiToggle> toggleRank;
  Ref<ListScrollViewLoop> scrolLoopRank, scrolLoopOrder;
  ScrollLoopLogic<Row> scrollLoopLogicRank, scrollLoopLogicOrder;
};

}  // namespace Lumo
