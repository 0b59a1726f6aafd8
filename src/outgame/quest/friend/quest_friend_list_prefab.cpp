/*
 * Fills one helper row from a QuestFriendData. SetUI stores the data first and then calls the
 * private setters, which read it back from friendData instead of taking it as a parameter. The
 * same row can be filled again with another helper, so what an earlier helper turned on, coloured
 * or attached has to be set back explicitly. Taps hand the stored data to whoever set the row's
 * callbacks.
 */
#include "outgame/quest/friend/quest_friend_list_prefab.h"

#include "base/format.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "engine/ui/controls.h"
#include "outgame/friend/friend_type_parts.h"
#include "outgame/quest/quest_friend_status.h"
#include "screen/card/card_parts.h"
#include "screen/effect/event_effect_parts.h"
#include "screen/format/format_utility.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widget/ticker.h"

namespace Lumo {

// Needs at least one card in listCardParam, because GetGear takes the first entry for the picture
// and the rare break level.
void QuestFriendListPrefab::SetUI(const Shared<ClassFriendData>& data) {
  friendData = data;
  objGearClip->SetUI(data->GetGear()->cardClipImageName);
  rarityParts->SetRarity(data->iCardRarity, data->GetGear()->rareBreakLevel);
  elementParts->SetElement(data->iCardAttribute);
  MakeIcon();
  SetUIStatus();

  textName->SetText(data->strName);
  textLv->SetText("Lv." + ToText(data->iCardLevel));
  // A deck index of 0 means there is no number to show, so the tag is hidden.
  objDeckIndex->SetActive(data->iDeckIndex > 0);
  textDeckIndex->SetText(ToText(data->iDeckIndex));
  userSymbolView->SetUI(data->classSymbolData);
  textPlayTime->SetText(FormatUtility::GetLastPlayTimeFormat(data->dateLastPlay));
  textFriendP->SetText(ToText(data->iFriendP) + "P");
  textSkillName->SetText(data->strSkillName);
  textSkill->SetText(data->strSkill);
  tickerMusic->SetUI(data->strMusicName);
  objMusic->SetActive(!data->strMusicName.empty());
  // A fixed support shows no name, level or last play time. The flag is set for the other statuses
  // too, so the texts come back when the row is reused.
  for (const auto& text : {textPlayTime, textLv, textName})
    text->SetActive(data->iFriendStatus != FRIEND_FIXED_SUPPORT);
  SetFriendParts(data->iFriendStatus);
  setFavoriteUI();

  eventEffectGroupParts->SetActive(!data->eventSpecialEffectMstRecords.empty());
  eventEffectGroupParts->SetUI(data->eventSpecialEffectMstRecords);
}

void QuestFriendListPrefab::SetActiveEnableButton(bool isEnabled) { button->SetEnabled(isEnabled); }

void QuestFriendListPrefab::MakeIcon() {
  const auto magicItems = friendData->GetZederirs();
  // The number of slots is fixed by the layout, the number of magic items by the helper. With one
  // item, slot 0 is filled and slot 1 is hidden.
  for (size_t slot = 0; slot < listCardIcon.size(); ++slot) {
    const Ref<CardIconBaseView> icon = listCardIcon[slot];
    icon->SetActive(slot < magicItems.size());
    longTapView[slot]->actionClick = Method(this, &QuestFriendListPrefab::OnClick);
    // Cleared before the early continue below, so that an empty slot does not keep the long tap of
    // the card it showed before. The short tap is set for empty slots as well and selects the
    // helper, like a tap on the row.
    longTapView[slot]->actionLogTap = nullptr;
    if (slot >= magicItems.size()) continue;
    icon->SetUI(ClassCardCommonData::Of(magicItems[slot], true));
    icon->SetUISortMode(friendData->sortMode);
    icon->SetActiveAll(false);
    longTapView[slot]->actionLogTap =
        Guard([card = magicItems[slot]] { PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteD); });
  }
}

// Adds up the cards and writes each card's share on the way. With HP values of 500, 200 and 100
// and bonuses of 50, 20 and 0, the shares show 500, 200 and 100, and the total is coloured for 800
// with a bonus of 70.
void QuestFriendListPrefab::SetUIStatus() {
  struct Stat {
    int value = 0, bonus = 0;
  };
  struct Sums {
    Stat hp, atk, def;
    int spd = 0;
  } sums;
  const auto add = [](Stat& sum, const Ref<UiText>* share, Stat card) {
    sum.value += card.value;
    sum.bonus += card.bonus;
    if (share) CardLogic::SetColorTotalParameter(*share, card.value, card.bonus);
  };
  // A card beyond the figures of the layout gets no share, but it still counts in the total.
  const auto shareOf = [](const std::vector<Ref<UiText>>& shares, size_t index) {
    return index < shares.size() ? &shares[index] : nullptr;
  };
  const auto& cards = friendData->listCardParam;
  for (size_t index = 0; index < cards.size(); ++index) {
    const CardDetailParamEntity& card = *cards[index];
    add(sums.hp, shareOf(textHpStatus, index), {card.TotalHp(), card.hpBonus + card.hpEventBonus});
    add(sums.atk, shareOf(textAtkStatus, index), {card.TotalAttack(), card.attackBonus + card.attackEventBonus});
    add(sums.def, shareOf(textDefStatus, index), {card.TotalDefence(), card.defenceBonus + card.defenceEventBonus});
    sums.spd += card.TotalSpeed();
  }
  // Figures without a card get dashes, and white again because a bonus may have coloured them
  // earlier. With two cards this touches index 2 alone.
  for (const auto* shares : {&textHpStatus, &textAtkStatus, &textDefStatus}) {
    for (size_t index = cards.size(); index < shares->size(); ++index) {
      (*shares)[index]->SetText("--");
      (*shares)[index]->color = Color::White();
    }
  }
  CardLogic::SetColorTotalParameter(textHp, sums.hp.value, sums.hp.bonus);
  CardLogic::SetColorTotalParameter(textAtk, sums.atk.value, sums.atk.bonus);
  CardLogic::SetColorTotalParameter(textDef, sums.def.value, sums.def.bonus);
  textSpd->SetText(FormatUtility::ToStringNumber(sums.spd));
}

void QuestFriendListPrefab::SetFriendParts(int status) {
  using Type = FriendConst::FriendType;
  // Statuses not named below are shown as a plain helper.
  Type type = Type::Helper;
  if (status == FRIEND_FOLLOW) type = Type::Follow;
  if (status == FRIEND_MUTUAL_FOLLOW) type = Type::MutualFollow;
  if (status == FRIEND_FIXED_SUPPORT) type = Type::FixedSuppoter;
  friendTypeParts->SetFriendType(static_cast<int>(type));
}

// The heart appears for follows and mutual follows; other helpers cannot be marked from this row.
void QuestFriendListPrefab::setFavoriteUI() {
  objFavorite->SetActive(friendData->iFriendStatus == FRIEND_FOLLOW ||
                         friendData->iFriendStatus == FRIEND_MUTUAL_FOLLOW);
  objFavoriteLock->SetActive(friendData->isFavorite);
  objFavoriteUnLock->SetActive(!friendData->isFavorite);
}

}  // namespace Lumo
