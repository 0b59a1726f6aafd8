// The raid top's two reward popups: what each kind of reward of a stage can give, and what a finished battle gave.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/entity/quest/campaign_entities.h"
#include "engine/ui/node.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class CardDetailParamEntity;
class RaidCampaignParts;
class UiImage;
class UiText;
struct ItemIconData;

// One row of the reward list: a heading for one reward type and a fixed set of slots for the
// things it can give.
class RaidTopPopupRewardListPrefab : public Component {
 public:
  // The names matter as well as the values: RaidTopRowPopups turns them into text with EnumName to
  // look up the reward records. Renaming a value changes that lookup key.
  LUMO_NESTED_ENUM(RaidRewardType, create, entry, defeat, damage, contribute, addCreate);
  static constexpr int kSlots = 5;

  struct ClassData {
    RaidRewardType enumRewardType = RaidRewardType::create;
    SharedList<ItemIconData> listItemData;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  static std::string Title(RaidRewardType type);

 private:
  Ref<UiText> textRewardName;
  // Runs parallel to textItemNames: SetUI uses one index for both, so they must have the same
  // length and order.
  std::vector<Ref<SceneObject>> objCover;
  std::vector<Ref<UiText>> textItemNames;  // under each slot
  // The cards in the row at present, in slot order. It is shorter than the slots when some of them
  // hold other things, so its index is not a slot index.
  SharedList<CardDetailParamEntity> rewardCardDetailData;
};

// The popup that scrolls through the rows, one ClassData per reward type.
class RaidTopPopupRewardList : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::vector<RaidTopPopupRewardListPrefab::ClassData>& rewards);

 private:
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<RaidTopPopupRewardListPrefab::ClassData> scrollLoopLogic;
  std::vector<RaidTopPopupRewardListPrefab::ClassData> listReward;
  // Set by the first SetUI; later calls reset the scroll loop before showing new rows.
  bool isInit = false;
};

// The popup with the outcome of a finished battle, one line per reward received.
class RaidTopPopupGetReward : public Component {
 public:
  struct ClassItemData {
    std::string strPresentType;
    int iObjectId = 0;
    int iNum = 0;
  };
  using Item = std::optional<ClassItemData>;
  struct ClassData {
    // An empty optional means that this reward was not given, which differs from a reward with an
    // amount of 0.
    Item createReward, addCreateReward, entryReward, defeatReward, damageReward, contributeReward;
    std::vector<CampaignRaidMasterEntity> CampaignList;

    // Looks at all six rewards, addCreateReward included, although MakeList draws that one only
    // beside a createReward.
    bool IsNoneReward() const {
      return !createReward && !addCreateReward && !entryReward && !defeatReward && !damageReward && !contributeReward;
    }
    // Holds for whatever is in the list, so the caller has to put in just the campaigns that raise
    // rewards. RaidTopRowPopups filters them before it fills this.
    bool IsCampaignBonus() const { return !CampaignList.empty(); }
  };

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void MakeList(const std::string& title, const std::string& color, const Item& data, const Item& addData);

 private:
  Ref<SceneObject> transGrid;
  Ref<RaidCampaignParts> campaignParts;
  Ref<UiText> labelRate;
  // Reaches the labels as hexadecimal text, and only when IsCampaignBonus is true.
  Color campaignBonusNumColor{1.0f, 0.83f, 0.36f, 1};
};

// One line of the result popup: a title, the main reward and, beside it, an optional additional
// one.
class RaidTopPopupGetRewardListPrefab : public Component {
 public:
  using Item = RaidTopPopupGetReward::Item;
  struct ViewData {
    RaidTopPopupGetReward::ClassItemData data;
    Item addData;
    std::string itemNumColorName;  // six hexadecimal digits, or empty
  };

  ui::Node Layout();
  void SetUI(const ViewData& viewData);
  void SetUIReward(const RaidTopPopupGetReward::ClassItemData& item, const Ref<UiImage>& image, const Ref<UiText>& text,
                   const std::string& color);
  static std::string GetIconImagePath(const std::string& presentType, int objectId);
  static void SetIconImage(const Ref<UiImage>& image, const std::string& path);
  void SetUITitle(const std::string& title);

 private:
  Ref<UiText> textTitle, textItemName, textAddRewardItemName;
  Ref<UiImage> imageIcon, imageAddRewardIcon;
  Ref<SceneObject> objAddReward;
};

}  // namespace Lumo
