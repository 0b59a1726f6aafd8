/*
 * Turns one friend record into row data and draws it as a row that can be bound again to another
 * player. Of builds the data; SetUI stores it with the relation flags and then calls the helpers,
 * which read those members, so the members must be set first. Taps leave through the action
 * callbacks with the player's id, or open a card's detail popup. iconData keeps what the support
 * icons show, so SetActiveStatus can redraw them without a new bind.
 */
#include "outgame/friend/friend_element_view.h"

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/music_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "outgame/friend/friend_type_parts.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_parts.h"
#include "screen/format/format_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widget/ticker.h"

namespace Lumo {

using Type = FriendConst::FriendType;
using Data = FriendElementView::ClassFriendData;

FriendElementView::MusicTable Data::AllMusic() {
  MusicTable table;
  for (const auto& music : MusicMstModelRepository::Instance()->allRecordList()) table[music->musicMstId] = music;
  return table;
}

Shared<Data> Data::Of(const FriendDataRecord& record, const MusicTable& musicMstList) {
  const auto row = MakeShared<Data>();
  const Friend::CardDataMapRecord& cards = *record.CardDataMap;
  // Missing cards are skipped, so indexes count the cards present: with a main card and only the
  // second support, that support stands at index 1 and fills the first slot.
  for (const auto* card : {&cards.GearCardData, &cards.SupportCardData1, &cards.SupportCardData2}) {
    if (*card) row->listCardParam.push_back(MakeShared<CardDetailParamEntity>(*card));
  }
  row->strName = record.name;
  row->userId = record.userId;
  row->iDeckIndex = record.deckIndex;
  row->iDeckDataId = record.deckDataId;
  row->iLv = record.level;
  row->classSymbolData = UserSymbolUtility::GetSymbolDataBySymbolMstId(record.symbolMstId, true);
  if (!row->listCardParam.empty()) {
    const CardDetailParamEntity& gear = *row->GetGear();
    const auto master = CardMstModelRepository::Instance()->GetByCardId(gear.cardMstId);
    row->iCardLevel = gear.currentLevel;
    row->iCardRarity = master ? master->rarity : gear.rarity;
    row->iCardEvolutionLevel = gear.evolutionLevel;
    row->iCardlimitBreakLevel = gear.limitBreakLevel;
    row->iCardNo = gear.cardNo;
    row->iHp = gear.hp;
    row->iAtk = gear.attack;
    row->iDef = gear.defence;
    row->iSpd = gear.speed;
  }
  row->dateLastPlay = row->updatedTime = record.updatedTime;
  row->isFollow = record.isFollow;
  row->isFollower = record.isFollower;
  row->isFollowerMax = record.isFollowerMax;
  row->isFavorite = record.isFavorite;
  row->specialAbilityDataList = record.specialAbilityDataList;
  if (record.musicMstId > 0) {
    if (const auto music = musicMstList.find(record.musicMstId); music != musicMstList.end())
      row->strMusicName = music->second->musicName;
  }
  return row;
}

// Needs data with at least one card, since GetGear reads it with at(0), which throws on an empty
// list.
void FriendElementView::SetUI(const Shared<ClassFriendData>& data, ListType listType, bool followMax) {
  friendUserId = data->userId;
  isFollowMax = followMax;
  isFollowerMax = data->isFollowerMax;
  isFavorite = data->isFavorite;
  objDeckIndex->SetActive(data->iDeckIndex > 0);
  textDeckIndex->SetText(ToText(data->iDeckIndex));
  userSymbolView->SetUI(data->classSymbolData);
  friendData = data;
  MakeIcons();

  gearClip->SetUI(data->GetGear()->cardClipImageName);
  gearLongTap->actionLogTap = Method(this, &FriendElementView::OnClickGear);
  SetSupportCards();

  userNameText->SetText(data->strName);
  levelText->SetText(Format("Lv.{0}", data->iCardLevel));
  rarityParts->SetRarity(data->iCardRarity, data->GetGear()->rareBreakLevel);
  elementParts->SetElement(data->GetGear()->attribute);
  tickerMusic->SetUI(data->strMusicName);
  SetUIStatus();
  updatedTime->SetText(FormatUtility::GetLastPlayTimeFormat(data->updatedTime));

  isFollow = data->isFollow;
  isFollower = data->isFollower;
  followIconView();
  followButtonsView(listType);
}

// The icons live in the row's slots; they are taken once and redrawn on every bind.
void FriendElementView::MakeIcons() {
  // exchange returns the old flag, so only the first call gets past this line; a second pass would
  // append the same icons again.
  if (std::exchange(isMaked, true)) return;
  for (const auto& slot : objCardCover)
    listCardIconBase.push_back(slot->GetComponentInChildren<CardIconBaseView>(true));
}

void FriendElementView::SetSupportCards() {
  // Clears what the last bind left: a player with one support, shown after one with two, must not
  // keep the second card, its tap handlers or its icon data.
  for (const auto& slot : objCardCover) slot->SetActive(false);
  for (const auto& detector : zederirLongTaps) detector->actionLogTap = detector->actionClick = nullptr;
  iconData.clear();
  const auto supports = friendData->GetZederirs();
  for (size_t slot = 0; slot < supports.size() && slot < objCardCover.size(); ++slot) {
    objCardCover[slot]->SetActive(true);
    supports[slot]->specialAbilityDataList = friendData->specialAbilityDataList;
    const auto data = iconData.emplace_back(CardIconBaseView::ClassCardCommonData::Of(supports[slot], true));
    listCardIconBase.at(slot)->SetUI(data, true);
    listCardIconBase[slot]->SetActiveAll(false);
    // Captures slot by value, as the loop variable is gone when the tap comes. Slot 0 opens card
    // index 1, because index 0 is the main card.
    zederirLongTaps.at(slot)->actionLogTap = Guard([this, slot] { OnClickSupport(static_cast<int>(slot)); });
  }
}

void FriendElementView::SetUIStatus() {
  int hp = 0, hpBonus = 0, atk = 0, atkBonus = 0, def = 0, defBonus = 0, spd = 0;
  // Main and support cards all count. Bonuses of 10 and 5 on one card and 0 and 20 on another give
  // an hpBonus of 35, which is passed beside the total and not added to it here.
  for (const auto& card : friendData->listCardParam) {
    hp += card->TotalHp();
    hpBonus += card->hpBonus + card->hpEventBonus;
    atk += card->TotalAttack();
    atkBonus += card->attackBonus + card->attackEventBonus;
    def += card->TotalDefence();
    defBonus += card->defenceBonus + card->defenceEventBonus;
    spd += card->TotalSpeed();
  }
  CardLogic::SetColorTotalParameter(hpText, hp, hpBonus);
  CardLogic::SetColorTotalParameter(atkText, atk, atkBonus);
  CardLogic::SetColorTotalParameter(defText, def, defBonus);
  spdText->SetText(FormatUtility::ToStringNumber(spd));
}

void FriendElementView::followIconView() {
  friendTypeParts->SetFriendType(static_cast<int>(Type::Helper));
  Type type = Type::Helper;
  if (isFollow && isFollower) {
    type = Type::MutualFollow;
  } else if (isFollow) {
    type = Type::Follow;
  } else if (isFollower) {
    type = Type::Follwer;
  }
  friendTypeParts->SetFriendType(static_cast<int>(type));
  // Order matters: setFavoriteUI switches both mark objects on for a followed player, and
  // SetFavorite then leaves just one. For others both stay off and the button is disabled.
  setFavoriteUI(isFollow);
  if (isFollow) SetFavorite(isFavorite);
}

// Redraws the relation mark alone; the isFollow and isFollower members and the buttons stay as
// they were. exchange wins over the other two flags, and with all three false the mark is Helper.
void FriendElementView::setfollowIconUI(bool follow, bool follower, bool exchange) {
  Type type = Type::Helper;
  if (exchange) {
    type = Type::MutualFollow;
  } else if (follow) {
    type = Type::Follow;
  } else if (follower) {
    type = Type::Follwer;
  }
  friendTypeParts->SetFriendType(static_cast<int>(type));
}

void FriendElementView::setFavoriteUI(bool isUsable) {
  favoriteButton->SetEnabled(isUsable);
  objFavoriteLock->SetActive(isUsable);
  objFavoriteUnLock->SetActive(isUsable);
}

void FriendElementView::SetFavorite(bool favorite) {
  isFavorite = favorite;
  objFavoriteLock->SetActive(favorite);
  objFavoriteUnLock->SetActive(!favorite);
}

// The follow list offers unfollowing without looking at isFollow. The follower list offers
// following only when isFollow is false, and the search adds unfollowing: a mutual follow there
// shows both remove buttons and no follow button.
void FriendElementView::followButtonsView(ListType listType) {
  bool follow = false, unfollow = false, removeFollower = false;
  switch (listType) {
    case ListType::Follow:
      unfollow = true;
      break;
    case ListType::Follower:
      removeFollower = isFollower;
      follow = !isFollow;
      break;
    case ListType::PlayerSearch:
      unfollow = isFollow;
      removeFollower = isFollower;
      follow = !isFollow;
      break;
    case ListType::None:
      break;
  }
  followButton->SetActive(follow);
  followRemoveButton->SetActive(unfollow);
  followerRemoveButton->SetActive(removeFollower);
  // Grey is a colour only: this leaves the button active, and FollowButton then says which limit
  // is reached.
  const bool isGreyed = isFollowMax || isFollowerMax;
  followText->color = isGreyed ? colorDisableFollow : colorNormalFollow;
  followButtonImage->color = isGreyed ? colorDisableFollow : Color::White();
}

void FriendElementView::FollowButton() {
  // The player's own limit is tested first, so it gives the message when both are full.
  if (isFollowMax) {
    AlertMessageManager::Instance()->Show(Localize("あなたのフォロー人数がいっぱいのため、フォローできません。"));
  } else if (isFollowerMax) {
    AlertMessageManager::Instance()->Show(Localize("相手のフォロワー人数がいっぱいのため、フォローできません。"));
  } else {
    OnFollowAction(friendUserId);
  }
}

void FriendElementView::OnClickFavorite() {
  // Passes the mark from before the tap, then flips it without waiting for a result; flipping
  // first would ask for the opposite change. A failure has to be undone through SetFavorite.
  OnFavoriteAction(isFavorite, friendUserId);
  SetFavorite(!isFavorite);
}

void FriendElementView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void FriendElementView::OpenCardDetail(int index) {
  const auto& cards = friendData->listCardParam;
  // Slots without a card end here: slot 1 asks for index 2, which a list of two cards lacks.
  if (index >= seq::Size(cards)) return;
  PopupManager::Instance()->ShowPopUp(cards[index], CardDetailRoute::RouteD,
                                      Guard([this](const Shared<CardDetailParamEntity>& card) {
                                        // Taken by reference so that the assignment replaces the
                                        // entry in iconData. The icon is redrawn from it at the
                                        // next SetActiveStatus; a null card or one with an
                                        // unlisted id changes nothing.
                                        for (auto& data : iconData) {
                                          if (card && data->iCardDataId == card->cardDataId) {
                                            data = CardIconBaseView::ClassCardCommonData::Of(card, false);
                                            return;
                                          }
                                        }
                                      }));
}

void FriendElementView::SetActiveStatus(bool isActive) {
  for (size_t slot = 0; slot < iconData.size(); ++slot) {
    listCardIconBase.at(slot)->SetUI(iconData[slot], !isActive);
    listCardIconBase[slot]->SetActiveAll(false);
    listCardIconBase[slot]->SetActiveCover(isActive);
  }
}

}  // namespace Lumo
