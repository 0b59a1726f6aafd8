/*
 * Fills the detail popup from a reward record. SetUI generates the icon, then Describe gathers
 * name, description and owned count into a Details value according to the present type. Currencies
 * are read from the player's data, most other types from master rows, and things without an id
 * from the record's own texts. Whatever Details leaves empty decides which parts of the popup are
 * hidden.
 */
#include "screen/item/item_detail_popup.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/records/present_data_record.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "screen/format/format_utility.h"
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr int kTicketCategory = 4;
constexpr char kStoneDescription[] =
    "消費することによりガチャやショップでのアイテムの購入、各種スタミナの回復等を行うことができるアイテムです。";

struct Details {
  std::string name;
  std::string description;
  // Empty hides the count line, while 0 is a real answer and is shown as such.
  std::optional<int> owned;
};

template <class Row>
std::string TextOf(const Shared<Row>& row, std::string Row::* column) {
  // A missing row becomes an empty text, so callers of this helper need no null check of their
  // own.
  return row ? (*row).*column : "";
}

std::string DescribeSpecial(const ItemIconData& data) {
  // The sources are tried in order: the record's own text, then the picture's path, then the gift
  // name. The path can serve as a key because the icon cell leaves the one set for a "special"
  // record unchanged.
  if (!data.strInfo.empty()) return data.strInfo;
  if (data.strIconPath == CommonConst::GetThumbnailFreeCoinImagePath()) return Localize(kStoneDescription);
  if (data.strIconPath == CommonConst::GetThumbnailHelpBoxImagePath())
    return Localize(
        "購入時に49個のzar（有償）を受け取り、次の日から29日間ログインボーナスとして5個のzar（無償）を受け取ることがで"
        "きるアイテムです。");
  // An unknown gift name gives an empty optional, which equals none of the values below and so
  // ends at the error log. The empty text returned there makes SetUI hide the description area.
  const std::optional<SpecialItemName> gift = ParseEnum<SpecialItemName>(data.strGiftName);
  if (gift == SpecialItemName::Card_Box_Extension) return Localize("所持枠を拡張(+10)するアイテムです。");
  if (gift == SpecialItemName::Ap_Recovery)
    return Localize("{0}を全回復({0}の最大値分)するアイテムです。", CommonConst::AP_NAME);
  if (gift == SpecialItemName::Bp_Recovery) return Localize("討伐ポイントを満タンにするアイテムです。");
  if (gift == SpecialItemName::Cp_Recovery) return Localize("{0}を満タンにするアイテムです。", CommonConst::CP_NAME);
  if (gift == SpecialItemName::Ep_Recovery) return Localize("EPを全回復(EPの最大値分)するアイテムです。");
  Debug::LogError("画像パスに一致する詳細のテキストがない");
  return "";
}

Details DescribeItem(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  // Without a master row even the count is left out, so the popup shows no "0 owned" for an
  // unknown item.
  if (!item) return {};
  const auto owned = ItemDataModelRepository::Instance();
  // Tickets come in several stacks.
  if (item->category == kTicketCategory) return {item->name, item->description, owned->GetNumByItemMstId(itemMstId)};
  const auto stack = owned->GetByItemMstId(itemMstId);
  // Having no stack of a known item means owning none, so 0 is shown.
  return {item->name, item->description, stack ? stack->num : 0};
}

Details Describe(const ItemIconData& data) {
  const int id = data.iItemId;
  const auto player = [] { return UserDataModelRepository::Instance()->GetUserData(); };
  // "special" has no present type and is handled as an item; the default branch then tells the two
  // apart by the id.
  switch (PresentTypeOf(data).value_or(PresentType::item)) {
    case PresentType::virtualMoney:
      return {Localize("魔力"),
              Localize("強化、覚醒、リミットブレイク、レアリティアップ、記憶強化の際に必要なものです。"),
              player()->virtualMoney};
    case PresentType::friendPoint:
      return {Localize("フレンドP"), Localize("フレンドガチャをまわすために必要なものです。"), player()->friendPoint};
    case PresentType::freeCoin: {
      // Stones that the game library has not reported yet are not shown as 0.
      const UserInventoryManager& inventory = *UserInventoryManager::Instance();
      return {Localize("zar"), Localize(kStoneDescription),
              inventory.HasGemBalance() ? std::optional(inventory.NumPremiumStone()) : std::nullopt};
    }
    case PresentType::card:
      // Only the name is given for this and several later types, so the description area and the
      // count both stay hidden.
      return {TextOf(CardMstModelRepository::Instance()->GetByCardId(id), &CardMstRecord::cardName)};
    case PresentType::music:
      return {TextOf(MusicMstModelRepository::Instance()->GetByMstId(id), &MusicMstRecord::musicName)};
    case PresentType::questScene: {
      const auto scene = ItemIconGenerator::FindQuestScene(id);
      return {scene ? scene->name : "仮のクエスト名"};
    }
    case PresentType::voice:
      return {TextOf(VoiceMstModelRepository::Instance()->GetMstById(id), &VoiceMstRecord::voiceTitle)};
    case PresentType::dress:
      return {
          TextOf(CharacterDressMstModelRepository::Instance()->GetMstById(id), &CharacterDressMstRecord::dressName)};
    case PresentType::icon:
      return {CommonConst::PLAYER_ICON_NAME,
              TextOf(UserIconMstModelRepository::Instance()->GetMstById(id), &UserIconMstRecord::description)};
    case PresentType::symbol: {
      const auto symbol = SymbolMstModelRepository::Instance()->GetBySymbolMstId(id);
      return {TextOf(symbol, &SymbolMstRecord::name), TextOf(symbol, &SymbolMstRecord::conditionDetail)};
    }
    case PresentType::box:
      // Uses the same lower limit as the icon cell, which refuses a box with an id below 1.
      return id < 1 ? Details() : Details{data.strName, data.strInfo};
    default:
      // An id leads to the master row and the player's stock. Id 0 means that the record must
      // describe itself, and no count is shown.
      return id != 0 ? DescribeItem(id) : Details{data.strName, DescribeSpecial(data)};
  }
}

}  // namespace

void ItemDetailPopup::SetUI(const Shared<ItemIconData>& data) {
  // Must come before the icon is generated, because the cell reads this flag while it is being set
  // up. Otherwise a long tap on the popup's own icon would ask for the detail popup again.
  data->isLongTap = false;
  const Ref<SceneObject> icon = ItemIconGenerator::GenerateGeneralIcon(objCover, data);
  // The icon may be missing, or may carry no such component; the rest of the popup is filled in
  // either case.
  if (const Ref<ItemCommonElementView> cell = icon ? icon->GetComponent<ItemCommonElementView>() : nullptr) {
    // Undoes what the cell derived from iNum: a record with iNum 0 would appear grey here, and one
    // with iNum 3 would repeat a number beside the owned count.
    cell->SetActiveMask(false);
    cell->SetActiveCount(false);
  }
  const Details details = Describe(*data);
  textName->SetText(details.name);
  textInfo->SetText(details.description);
  // The parent is switched rather than the scroll area alone, so everything else under that parent
  // disappears with it.
  rectScroll->Parent()->SetActive(!details.description.empty());
  // Switched off first, since SetHaveNum only ever switches it on. With owned at 0 the line reads
  // 0; with owned empty it stays hidden.
  textHaveNum->SetActive(false);
  if (details.owned) SetHaveNum(*details.owned);
}

void ItemDetailPopup::OnFirstFrame() { StartRoutine(PopupManager::SetScroll(textInfo->Object(), rectScroll)); }

void ItemDetailPopup::SetHaveNum(int num) {
  // A caller that supplies its own number has to do so after SetUI, which hides this line or
  // writes its own count.
  textHaveNum->SetActive(true);
  textHaveNum->SetText(Localize("所持数：{0}", FormatUtility::ToStringNumber(num)));
}

}  // namespace Lumo
