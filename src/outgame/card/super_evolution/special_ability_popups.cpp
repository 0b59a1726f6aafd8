/*
 * Fills the level-up and reset popups from an ability entity and the player's holdings, and gates
 * their OK buttons. In the level-up popup, setUI builds item rows or card icons according to eType
 * and then works out isLevelUp. A tap on a card icon flips its own isSelect first and then calls
 * back into the popup, which updates selectCardList and derives badges, covers and isLevelUp from
 * it again. The order of selectCardList is the tap order and gives the badge numbers. OK tests its
 * condition again, runs the stored callback and only then closes the popup.
 */
#include "outgame/card/super_evolution/special_ability_popups.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/render/graphic.h"
#include "engine/ui/ui_text.h"
#include "screen/card/card_icon_generator.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_inner.h"
#include "theme/palette.h"

namespace Lumo::Card::SuperEvolution {
namespace {

constexpr Color kEnough{0.9647059f, 1, 0, 1};
// Used only in the reset popup, for the stone price; the level-up popup marks a sufficient amount
// with kEnough.
constexpr Color kEnoughStones{0.84705883f, 0.8784314f, 0.078431375f, 1};
constexpr Color kShort{1, 0, 0, 1};
constexpr Color kMaxLevel{1, 0.7f, 0, 1};

// Callers pass a >= comparison, so holding exactly the needed amount counts as enough.
Color EnoughColor(bool isEnough) { return isEnough ? kEnough : kShort; }

// Groups thousands, so 12345 becomes "12,345".
std::string N0(int value) { return Format("{0:N0}", value); }

// Looks for the popup frame on the same object as the content; without one, nothing is closed and
// no error is raised. The two sound helpers below behave alike.
void ClosePopupOf(const Component& content) {
  if (const auto inner = content.GetComponent<PopupInner>()) inner->ClosePopup();
}

void PlayConfirmOf(const Component& content) {
  if (const auto inner = content.GetComponent<PopupInner>()) inner->PlayConformSE();
}

void PlayCancelOf(const Component& content) {
  if (const auto inner = content.GetComponent<PopupInner>()) inner->PlayCancelSE();
}

// The result goes through Localize in setUI. The UseCard text names no money, in line with setUI,
// which hides the gold group and leaves money out of isLevelUp for that type. The adjacent
// literals join into one string.
std::string ConfirmationOf(eLevelUpPopOpenType type) {
  switch (type) {
    case eLevelUpPopOpenType::Open:
      return "以下の素材とSAポイント、魔力を使用してスペシャルアビリティを解放します。\nよろしいですか？";
    case eLevelUpPopOpenType::UseMaterial:
      return "以下の素材とSAポイント、魔力を使用してスペシャルアビリティを強化します。\n強化後のスペシャルアビリティは"
             "以下"
             "の効果になります。\nよろしいですか？";
    case eLevelUpPopOpenType::UseCard:
      return "以下の素材とSAポイントを使用してスペシャルアビリティを強化します。\n強化後のスペシャルアビリティは以下の"
             "効"
             "果になります。\nよろしいですか？";
    default:
      return "";
  }
}

}  // namespace

// The material card icon.

void CardData::InitData(const Shared<CardDetailParamEntity>& entity, bool isFriend) {
  // iLv is inherited, so the shared record has to be filled before the level is compared with the
  // cap.
  ClassCardCommonData::InitData(entity, isFriend);
  iMaxLv = entity->limitBreakMaxLevel;
  isLvMax = iLv == iMaxLv;
}

// The tap callback runs after isSelect has changed; isFull is asked before each change and must
// return true when no further card may be picked.
void SpecialAbilityNeedCardPrefab::Initialize(Callback<void(const Shared<CardData>&)> tap, Callback<bool()> isFull) {
  onTap = std::move(tap);
  isSelectionFull = std::move(isFull);
  countImage->SetActive(false);
}

void SpecialAbilityNeedCardPrefab::SetUI(const Shared<CardData>& card) {
  commonData = card;
  // The shared icon is drawn first because the calls below override parts of it: frame, lock, deck
  // mark and level.
  CardIconGenerator::ShowCard(baseView, transIcon, card);
  // This icon frames only the seven attributes and the all-rounder, where the shared icon frames three more.
  const int attribute = static_cast<int>(card->Attribute);
  if ((attribute < 1 || attribute > 7) && card->Attribute != Attribute::AllRounder)
    baseView->SetActiveAttributeFrame(false);
  baseView->SetActiveLock(card->isLock);
  baseView->SetActiveInDeck(card->isDeckUse);
  // The level beside its cap, in place of the shared icon's level alone.
  baseView->SetActiveLv(false);
  textLv->SetText(Format("Lv.{0}/{1}", card->iLv, card->iMaxLv));
  textLv->color = card->isLvMax ? kMaxLevel : Palette::White;
}

void SpecialAbilityNeedCardPrefab::SetActiveCover(bool isActive, bool isAllBlack) {
  baseView->SetActiveCover(isActive, isAllBlack);
}

void SpecialAbilityNeedCardPrefab::setCountText(int number) { countText->SetText(Format("{0}", number)); }

// Locked cards and cards in a deck ignore taps. While the selection is not full a tap toggles the
// card; once it is full, only a picked card reacts, by being dropped. With 3 needed and 3 picked,
// a tap on a fourth card does nothing.
void SpecialAbilityNeedCardPrefab::OnClick() {
  if (commonData->isLock || commonData->isDeckUse) return;
  if (!isSelectionFull()) {
    // Must change before onTap, since the popup reads isSelect to decide between adding and
    // removing the card.
    isSelect = !isSelect;
    onTap(commonData);
  } else if (isSelect) {
    isSelect = false;
    onTap(commonData);
  }
  countImage->SetActive(isSelect);
}

// An item row.

void SpecialAbilityNeedItemPrefab::SetUI(const ItemData& data) {
  const auto icon = ItemIconData::Of(EnumName(PresentType::item), data.itemMstId, 0);
  // The row writes the amounts in its own texts, so the icon's number is switched off.
  icon->isDisableNum = true;
  const Ref<SceneObject> shown = ItemIconGenerator::GenerateGeneralIcon(objIconCover, icon);
  shown->GetOrAddComponent<UiGroup>()->tint = data.isEnough() ? Palette::White : Palette::Disabled;
  SetUICountLavel(data.haveNum, data.needNum);
  checkLabelColor(data.haveNum, data.needNum);
}

// A need of 0 means there is no requirement to compare with: the row then shows just the held
// amount, such as "×1200". Otherwise both numbers appear with grouping, such as "1,200" and "30".
void SpecialAbilityNeedItemPrefab::SetUICountLavel(int have, int need) {
  if (need == 0) {
    haveCountText->SetText("");
    needCountText->SetText(Format("×{0}", have));
    return;
  }
  haveCountText->SetText(Format("{0:#,0}", have));
  needCountText->SetText(Format("{0:#,0}", need));
}

void SpecialAbilityNeedItemPrefab::checkLabelColor(int have, int need) {
  haveCountText->color = have < need ? kShort : Palette::White;
}

// The level-up popup.

void SpecialAbilityLevelUpPopup::Initialize(const Shared<SpecialAbilityEntity>& shown, eLevelUpPopOpenType type,
                                            int havePoints, int needOpenPoint, Confirm confirm) {
  entity = shown;
  eType = type;
  haveSpecialAbilityPoint = havePoints;
  needOpenSpecialAbilityPoint = needOpenPoint;
  onConfirm = std::move(confirm);
  setUI();
}

void SpecialAbilityLevelUpPopup::setUI() {
  const SuperEvolutionModel model;
  using enum eLevelUpPopOpenType;
  const bool usesMaterials = eType == Open || eType == UseMaterial;
  needCardCount = model.GetNeedLevelUpCardCount(entity->specialAbilityLevel + 1);
  // The opening cost is added only for Open: with 10 spent points and an opening cost of 5, Open
  // needs 15 and the other types 10.
  needSpecialAbilityPoint = entity->spentPoint + (eType == Open ? needOpenSpecialAbilityPoint : 0);
  // Falls back to the current effect text when the entity has no new one.
  newAbillityEffectText->SetText(entity->newNote.empty() ? entity->note : entity->newNote);
  // Both the material and the card variant of the point texts are filled; the group switches
  // further down decide which one is seen.
  for (const auto& need : {needSpecialAbilityPointText, needSpecialAbilityPointFromCardText})
    need->SetText(N0(needSpecialAbilityPoint));
  const bool hasPoints = haveSpecialAbilityPoint >= needSpecialAbilityPoint;
  for (const auto& have : {haveSpecialAbilityPointText, haveSpecialAbilityPointFromCardText}) {
    have->SetText(N0(haveSpecialAbilityPoint));
    have->color = EnoughColor(hasPoints);
  }
  // Money and items share one price list. Entries with costType "virtualMoney" are summed here,
  // and setItemList skips them and makes a row for each other entry.
  const int needMoney = seq::Sum(entity->priceDataList, [](const SpecialAbilityPriceData& price) {
    return price.costType == "virtualMoney" ? price.num : 0;
  });
  const int haveMoney = UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
  needGoldText->SetText(N0(needMoney));
  haveGoldText->SetText(N0(haveMoney));
  haveGoldText->color = EnoughColor(haveMoney >= needMoney);
  goldGroup->SetActive(usesMaterials);
  cardCountGroup->SetActive(eType == UseCard);
  useItemGroup->SetActive(usesMaterials);
  useCardGroup->SetActive(eType == UseCard);
  confirmMessageText->SetText(Localize(ConfirmationOf(eType)));
  // Has to run before isLevelUp is computed, because it settles isEnoughItem.
  if (usesMaterials) setItemList();
  if (eType == UseCard) setCardList();
  if (usesMaterials) isLevelUp = hasPoints && haveMoney >= needMoney && isEnoughItem;
  if (eType == UseCard) isLevelUp = hasPoints && seq::Size(selectCardList) >= needCardCount;
  UseMaterialPointTextGroup->SetActive(eType != UseCard);
  UseCardPointTextGroup->SetActive(eType == UseCard);
  SetButtonLook(okButton, isLevelUp);
  selectCardCountText->SetText(Format("{0}", seq::Size(selectCardList)));
  selectCardCountText->color = EnoughColor(seq::Size(selectCardList) >= needCardCount);
  needCardCountText->SetText(Format("{0}", needCardCount));
}

void SpecialAbilityLevelUpPopup::setItemList() {
  itemScrollParent->DestroyChildren();
  for (const SpecialAbilityPriceData& price : entity->priceDataList) {
    if (price.costType == "virtualMoney") continue;
    const SpecialAbilityNeedItemPrefab::ItemData data{
        price.objectId, UserInventoryManager::Instance()->NumItem(price.objectId), price.num};
    // One short item keeps the flag false for the rest of the loop, whatever the later items hold.
    isEnoughItem = isEnoughItem && data.isEnough();
    Instantiate(specialAbilityNeedItemPrefab, itemScrollParent)
        ->GetComponent<SpecialAbilityNeedItemPrefab>()
        ->SetUI(data);
  }
}

void SpecialAbilityLevelUpPopup::setCardList() {
  cardScrollParent->DestroyChildren();
  // The old icons were just destroyed, so their references are dropped before new ones are added.
  needCardPrefabList.clear();
  const SharedList<DeckCardDataRecord> decks = DeckCardDataModelRepository::Instance()->allRecordList();
  for (const auto& record : entity->sameSirialCardDataList) {
    const auto card = MakeShared<CardData>();
    card->InitData(MakeShared<CardDetailParamEntity>(record, decks), false);
    const auto icon =
        Instantiate(specialAbilityNeedCardPrefab, cardScrollParent)->GetComponent<SpecialAbilityNeedCardPrefab>();
    // Despite its name, isPossibleSelect returns true when the picked count equals needCardCount,
    // which is the "full" answer the icon expects.
    icon->Initialize(Method(this, &SpecialAbilityLevelUpPopup::onClickCardIcon),
                     Guard([this] { return isPossibleSelect(); }));
    icon->SetUI(card);
    icon->SetActiveCover(card->isLock || card->isDeckUse);
    needCardPrefabList.push_back(icon);
  }
}

// Icons and picks are matched by iCardDataId. The icon has already flipped isSelect, so this
// brings selectCardList in line with it, and the search before push_back keeps a card from being
// listed twice.
void SpecialAbilityLevelUpPopup::onClickCardIcon(const Shared<CardData>& card) {
  const auto icon = seq::Find(needCardPrefabList,
                              [&](const auto& shown) { return shown->GetData()->iCardDataId == card->iCardDataId; });
  if (!icon) return;
  icon->SetActiveCover(icon->isSelect);
  const auto sameCard = [&](const auto& picked) { return picked->iCardDataId == card->iCardDataId; };
  if (!icon->isSelect) {
    std::erase_if(selectCardList, sameCard);
  } else if (!seq::Any(selectCardList, sameCard)) {
    selectCardList.push_back(card);
  }
  const auto at = std::ranges::find_if(selectCardList, sameCard);
  // Badges count from 1; a card just dropped gets 0, and its icon hides the badge once this call
  // returns.
  icon->setCountText(at == selectCardList.end() ? 0 : static_cast<int>(at - selectCardList.begin()) + 1);
  updateCountSelectList();
}

void SpecialAbilityLevelUpPopup::updateCountSelectList() {
  const auto positionOf = [&](const Shared<CardData>& card) {
    const auto at = std::ranges::find_if(selectCardList,
                                         [&](const auto& picked) { return picked->iCardDataId == card->iCardDataId; });
    return at == selectCardList.end() ? 0 : static_cast<int>(at - selectCardList.begin()) + 1;
  };
  // Dropping a card moves the later ones up: after picking A, B, C and dropping B, C changes from
  // 3 to 2.
  for (const auto& icon : needCardPrefabList) {
    if (icon->isSelect) icon->setCountText(positionOf(icon->GetData()));
  }
  const int selected = seq::Size(selectCardList);
  selectCardCountText->SetText(Format("{0}", selected));
  selectCardCountText->color = EnoughColor(selected >= needCardCount);
  // Same condition as setUI uses for UseCard, repeated because each tap changes the picked count.
  isLevelUp = haveSpecialAbilityPoint >= needSpecialAbilityPoint && selected >= needCardCount;
  SetButtonLook(okButton, isLevelUp);
  const bool isFull = selected == needCardCount;
  for (const auto& icon : needCardPrefabList) {
    const CardData& card = *icon->GetData();
    // The meaning of the cover switches when the selection is full. With 3 needed and 2 picked,
    // the picked, locked and in-deck cards are covered; at the third pick the picked ones are
    // uncovered and all others covered.
    icon->SetActiveCover(isFull ? !icon->isSelect : icon->isSelect || card.isLock || card.isDeckUse);
  }
}

void SpecialAbilityLevelUpPopup::OnClickOk() {
  PlayConfirmOf(*this);
  // A tap can arrive while the conditions are unmet, so isLevelUp is tested here and the popup
  // stays open behind the message.
  if (!isLevelUp) return AlertMessageManager::Instance()->Show(Localize("解放条件を満たしていません。"));
  onConfirm(selectCardList);
  ClosePopupOf(*this);
}

void SpecialAbilityLevelUpPopup::OnClickCancel() {
  PlayCancelOf(*this);
  ClosePopupOf(*this);
}

// The reset popup.

void SpecialAbilityResetPopup::initializeButton(Callback<> confirm) { onConfirm = std::move(confirm); }

void SpecialAbilityResetPopup::setUI(const Shared<SpecialAbilityEntity>& entity) {
  const UserInventoryManager& inventory = *UserInventoryManager::Instance();
  const int stones = inventory.NumPremiumStone();
  // Stones count as enough only when the balance is known: 50 known stones suffice, 49 do not.
  const bool isEnough = inventory.HasGemBalance() && stones >= needPremiumStoneCount;
  returnSpecialAbilityPointText->SetText(N0(entity->sumSpentPoint));
  needPremiumStoneText->SetText(N0(needPremiumStoneCount));
  // Stones that the game library has not reported yet are not shown as 0.
  havePremiumStoneText->SetText(inventory.HasGemBalance() ? N0(stones) : "--");
  // The colour goes on the price, not on the held amount as in the level-up popup.
  needPremiumStoneText->color = isEnough ? kEnoughStones : kShort;
  SetButtonLook(okButton, isEnough);
}

void SpecialAbilityResetPopup::OnClickOk() {
  PlayConfirmOf(*this);
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  // With the balance still unknown, the tap is handed over as a callback that enters OnClickOk
  // again, so the stone count is checked before onConfirm can run.
  if (!inventory.HasGemBalance()) return inventory.WithGemBalance(Guard([this] { OnClickOk(); }));
  if (inventory.NumPremiumStone() < needPremiumStoneCount)
    return AlertMessageManager::Instance()->Show(Localize("zarが足りません。"));
  onConfirm();
  ClosePopupOf(*this);
}

void SpecialAbilityResetPopup::OnClickCancel() {
  PlayCancelOf(*this);
  ClosePopupOf(*this);
}

}  // namespace Lumo::Card::SuperEvolution
