/*
 * Fills the two raid reward popups. The list popup hands its entries to a scroll loop, which calls
 * the row's SetUI to rebuild icons and names for one reward type. The result popup clears its grid
 * and adds one line per reward that was given, with an extra reward on the same line as the create
 * reward. Both take their headings from the same Title function. Amounts are coloured through rich
 * text tags, so colours travel as hexadecimal strings.
 */
#include "outgame/raid/raid_top_reward_popups.h"

#include <cmath>
#include <cstdio>

#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/reward/present_utility.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/raid/raid_top_list_prefab.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using RewardType = RaidTopPopupRewardListPrefab::RaidRewardType;

// Turns a colour into six hexadecimal digits for a color tag, dropping alpha. Clamping keeps a
// channel within two digits, so the text and its terminator fit the buffer. For example 1.0, 0.83,
// 0.36 becomes 255, 212, 92 and so FFD45C.
std::string HexOf(Color color) {
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return hex;
}

}  // namespace

// The headings do not follow the enum names word for word: damage carries the ranking title and
// contribute the damage title. addCreate has no heading of its own and falls through to the empty
// string.
std::string RaidTopPopupRewardListPrefab::Title(RaidRewardType type) {
  switch (type) {
    case RewardType::create:
      return Localize("挑戦報酬（討伐成功時）");
    case RewardType::entry:
      return Localize("討伐報酬（討伐成功時）");
    case RewardType::defeat:
      return Localize("ラストヒット報酬（討伐成功時）");
    case RewardType::damage:
      return Localize("ランキング報酬（討伐成功時）");
    case RewardType::contribute:
      return Localize("ダメージ報酬");
    default:
      return "";
  }
}

// Rebuilds the row from nothing, since the scroll loop may hand the same row other data. The old
// icons go first, or new ones would pile up in the slots.
void RaidTopPopupRewardListPrefab::SetUI(const ClassData& data) {
  for (const auto& slot : objCover) slot->DestroyChildren();
  rewardCardDetailData.clear();
  // Runs over the slots rather than the items: with 2 items and 5 slots, slots 0 and 1 are filled
  // and 2 to 4 are hidden with their names. Items beyond the last slot are not drawn.
  for (size_t index = 0; index < objCover.size(); ++index) {
    const Ref<SceneObject>& slot = objCover[index];
    slot->SetActive(index < data.listItemData.size());
    textItemNames[index]->Object()->SetActive(index < data.listItemData.size());
    if (index >= data.listItemData.size()) continue;
    const auto& item = data.listItemData[index];
    textItemNames[index]->SetText(PresentUtility::GetNameByPresentTypeAndId(item->strType, item->iItemId));
    const auto icon = ItemIconGenerator::GenerateGeneralIcon(slot, item);
    // From here on the code is for cards: a long tap on the icon opens the card's details. Other
    // kinds, and cards whose details are not found, keep their icon and name without it.
    if (item->strType != "card") continue;
    const auto card = CardDetailLogic::Instance()->GetCardDetailParamEntityRouteE(item->iItemId);
    if (!card) continue;
    rewardCardDetailData.push_back(card);
    if (const auto longTap = icon->GetComponentInChildren<LongTapView>(true))
      longTap->actionLogTap = Unowned([card] { PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteE); });
  }
  textRewardName->SetText(Title(data.enumRewardType));
}

void RaidTopPopupRewardList::SetUI(const std::vector<RaidTopPopupRewardListPrefab::ClassData>& rewards) {
  listReward = rewards;
  // The loop is reset from the second call on, as before the first Show there is nothing to reset.
  if (isInit) scrollLoopLogic.Reset();
  scrollLoopLogic.Show<RaidTopPopupRewardListPrefab>(
      scrolLoop, rewards, Unowned([](RaidTopPopupRewardListPrefab& row, const auto& data) { row.SetUI(data); }));
  isInit = true;
}

void RaidTopPopupGetReward::SetUI(const ClassData& data) {
  transGrid->DestroyChildren();
  // With a bonus campaign the amounts take the highlight colour. An empty string means none, and
  // SetUIReward then uses the label's own colour.
  const std::string color = data.IsCampaignBonus() ? HexOf(campaignBonusNumColor) : "";
  using Prefab = RaidTopPopupRewardListPrefab;
  // The order of these calls is the order of the lines in the grid. The create line is the one
  // that can carry an additional reward; the rest pass nullopt.
  MakeList(Prefab::Title(RewardType::create), color, data.createReward, data.addCreateReward);
  MakeList(Prefab::Title(RewardType::entry), color, data.entryReward, std::nullopt);
  MakeList(Prefab::Title(RewardType::defeat), color, data.defeatReward, std::nullopt);
  MakeList(Prefab::Title(RewardType::damage), color, data.damageReward, std::nullopt);
  MakeList(Prefab::Title(RewardType::contribute), color, data.contributeReward, std::nullopt);
  campaignParts->SetUp(data.CampaignList);
}

void RaidTopPopupGetReward::MakeList(const std::string& title, const std::string& color, const Item& data,
                                     const Item& addData) {
  // An additional reward without its main one is not shown.
  if (!data) return;
  const auto line =
      Instantiate<RaidTopPopupGetRewardListPrefab>(ui::View<RaidTopPopupGetRewardListPrefab>(), transGrid);
  line->SetUITitle(title);
  line->SetUI({*data, addData, color});
}

void RaidTopPopupGetRewardListPrefab::SetUI(const ViewData& viewData) {
  SetUIReward(viewData.data, imageIcon, textItemName, viewData.itemNumColorName);
  // The second half of the line is switched both ways, so it disappears when there is no
  // additional reward.
  objAddReward->SetActive(viewData.addData.has_value());
  if (viewData.addData)
    SetUIReward(*viewData.addData, imageAddRewardIcon, textAddRewardItemName, viewData.itemNumColorName);
}

void RaidTopPopupGetRewardListPrefab::SetUIReward(const RaidTopPopupGetReward::ClassItemData& item,
                                                  const Ref<UiImage>& image, const Ref<UiText>& text,
                                                  const std::string& color) {
  SetIconImage(image, GetIconImagePath(item.strPresentType, item.iObjectId));
  const std::string amount = Format("{0:N0}", item.iNum);
  // The amount is wrapped in a color tag in either case. With FFD45C and 50 the text becomes
  // x<color=#FFD45C>50</color>; with a blank colour the label's own colour is written into the tag
  // instead.
  const std::string shown = str::Trim(color).empty() ? HexOf(text->color) : color;
  const std::string count = "x<color=#" + shown + ">" + amount + "</color>";
  // Virtual money shows just the count, without a name before it. Upper-casing makes the
  // comparison ignore case, so the type may be spelled virtualMoney in the data.
  if (str::ToUpper(item.strPresentType) == "VIRTUALMONEY") {
    text->SetText(count);
  } else {
    text->SetText(PresentUtility::GetNameByPresentTypeAndId(item.strPresentType, item.iObjectId) + count);
  }
}

// Finds the picture for a reward by its type. Virtual money has one picture whatever the id, a
// card uses its own icon, and an item is looked up by id. A type outside these three is logged and
// gives an empty path, as does a card that cannot be made.
std::string RaidTopPopupGetRewardListPrefab::GetIconImagePath(const std::string& presentType, int objectId) {
  const PresentType type = PresentUtility::ToPresentType(presentType);
  if (type == PresentType::virtualMoney) return CommonConst::GetThumbnailVirtualMoneyImagePath();
  if (type == PresentType::card) {
    const auto card = CardDetailParamEntity::CreateDefault(objectId, 1, 0);
    return card ? card->cardIconImageName : "";
  }
  if (type == PresentType::item) return CommonConst::GetThumbnailImagePath(objectId);
  Debug::LogError(Format("報酬アイコンが対応していないPresentTypeです: presentType={0}", presentType));
  return "";
}

void RaidTopPopupGetRewardListPrefab::SetIconImage(const Ref<UiImage>& image, const std::string& path) {
  // An empty path means that no picture was found, so the image keeps what it shows.
  if (path.empty()) return;
  ShowPicture(image, path);
}

void RaidTopPopupGetRewardListPrefab::SetUITitle(const std::string& title) { textTitle->SetText(title); }

}  // namespace Lumo
