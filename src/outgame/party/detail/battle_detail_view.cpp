/*
 * Fills the compact party views from the party's positions and its memories. The popup groups the
 * positions by deck index and builds one detail view for each slot in use; that view shows the
 * character's stats and alternates between the magic items' totals and the memories' bonus.
 * DeckView draws one slot and steps through the character's values, while the effect view filters
 * the memories by type. Stats, texts and effect codes share one order, so an index means the same
 * figure in each.
 */
#include "outgame/party/detail/battle_detail_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/card/card_detail_logic.h"
#include "engine/scene/host.h"
#include "outgame/music/music_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "theme/art.h"

namespace Lumo {
namespace {

constexpr int kFriendIndex = 4;
// Looked up by deck index, which is 1 for the leader, so entry 0 is blank.
constexpr std::array indexTitle = {"", "LEADER", "MEMBER01", "MEMBER02", "FRIEND"};
constexpr std::array musicEffect = {"UP_HP", "UP_ATK", "UP_DEF", "UP_SPD", "UP_CTR", "UP_CRD"};

std::array<double, 6> StatsOf(const CardDetailParamEntity& card) {
  return {1.0 * card.hp,    1.0 * card.attack, 1.0 * card.defence,
          1.0 * card.speed, card.criticalRate, card.criticalRateDamage};
}

bool IsCardIndex(int cardIndex) {
  return cardIndex >= CommonConst::CARDINDEX_GEAR && cardIndex <= CommonConst::CARDINDEX_SUPPORT2;
}

}  // namespace

void BattleDetailView::SetUI(const SharedList<CardPartyCardEntity>& entity,
                             const SharedList<MusicEntity>& musicEntityList) {
  Stats totals{};
  // ShowCharacter adds to these percentages, so without the reset a second SetUI would count the
  // memories twice.
  musicPercent = {};
  for (const auto& place : entity) {
    if (!place->IsSetCard()) continue;
    if (place->deckIndex == kFriendIndex) gearCardLabelImage->SetSprite(Art::Tag(Hue::Green));
    if (!IsCardIndex(place->cardIndex)) {
      Debug::Log("CardIndex is wrong!!");
      continue;
    }
    // Card index 1 goes to image 0. The range check has to come first, as at() throws on an index
    // outside the list.
    ShowPicture(cardImages.at(place->cardIndex - 1), place->cardDetailEntity->cardDetailImageName);
    if (place->cardIndex == CommonConst::CARDINDEX_GEAR) {
      ShowCharacter(*place, musicEntityList);
    } else {
      for (size_t i = 0; i < totals.size(); ++i) totals[i] += StatsOf(*place->cardDetailEntity)[i];
    }
  }
  for (size_t i = 0; i < totals.size(); ++i) bonusTexts[i]->SetText(ToText(totals[i]));
}

void BattleDetailView::ShowCharacter(const CardPartyCardEntity& place, const SharedList<MusicEntity>& musicEntityList) {
  const CardDetailParamEntity& card = *place.cardDetailEntity;
  for (const auto& music : musicEntityList) {
    // A memory with attribute "0" is tied to characters and counts only if musicChar holds this
    // one; the next test matches by the character's attribute instead.
    if (music->attribute == "0" && seq::Contains(music->musicChar, static_cast<int>(card.characterMstId)))
      GetMusicEffect(music->musicEffect, music->musicValue);
    if (music->attribute == ToText(static_cast<int>(card.attribute)))
      GetMusicEffect(music->musicEffect, music->musicValue);
  }
  gearCardLabelText->SetText(indexTitle.at(place.deckIndex));
  const Stats stats = StatsOf(card);
  for (size_t i = 0; i < stats.size(); ++i) {
    statTexts[i]->SetText(ToText(stats[i]));
    // The percentages of the matching memories are summed before they are applied: 5 and 3 on an
    // attack of 2000 give 8 * 0.01 * 2000 = 160.
    musicBonusTexts[i]->SetText(ToText(musicPercent[i] * 0.01 * stats[i]));
  }
}

void BattleDetailView::GetMusicEffect(const std::string& effect, double value) {
  // An effect code that is not in musicEffect gives a negative index and adds nothing.
  if (const int stat = seq::IndexOf(musicEffect, effect); stat >= 0) musicPercent.at(stat) += value;
}

void BattleDetailView::SetChangeView(bool change) {
  SupportText->SetActive(change);
  SongText->SetActive(!change);
}

void BattleDetailView::OnFrame() {
  constexpr float kTurnSeconds = 5;
  // timeleft starts at 0 and F_ViewChange at false, so the first frame turns to the magic items at
  // once, and the memories follow about five seconds later.
  timeleft -= Time::Delta();
  if (timeleft > 0) return;
  timeleft = kTurnSeconds;
  F_ViewChange = !F_ViewChange;
  SetChangeView(F_ViewChange);
}

void BattleDetailPopupView::SetUI(const SharedList<CardPartyCardEntity>& entityList,
                                  const SharedList<MusicEntity>& musicEntityList) {
  SetActive(true);
  contentsObj->DestroyChildren();
  for (const auto& [deckIndex, slot] : seq::GroupBy(entityList, [](const auto& place) { return place->deckIndex; })) {
    // The first place of a group decides whether the whole slot gets a view.
    if (slot.front()->IsSetCard())
      Instantiate<BattleDetailView>(ui::View<BattleDetailView>(), contentsObj)->SetUI(slot, musicEntityList);
  }
}

void DeckView::SetUI(const SharedList<CardPartyCardEntity>& cardList) {
  for (const auto& card : cardList) SetDeckChange(*card);
}

void DeckView::SetDeckChange(const CardPartyCardEntity& card) {
  if (!IsCardIndex(card.cardIndex)) return;
  const Place& place = places.at(card.cardIndex - 1);
  const Shared<CardDetailParamEntity> detail = card.cardDetailEntity;
  Callback<> showDetail;
  // The callback holds its own reference to detail, so it does not depend on the card argument,
  // which may be gone by the time of the tap.
  if (detail) showDetail = Unowned([detail] { PopupManager::Instance()->ShowPopUp(detail, CardDetailRoute::RouteA); });
  place.longTapView->actionLogTap = showDetail;
  place.longTapView->actionClick = card.deckIndex == kFriendIndex ? showDetail : nullptr;
  place.bgImage->SetSprite(detail ? Art::RarityGround(detail->rarity) : Art::Well());
  place.cardImage->SetSprite(Art::Icon(Glyph::Plus));
  ShowPicture(place.cardImage, detail ? detail->cardDetailImageName : "");
  // The title, the value line and the attribute belong to the character, so a change to a support
  // place leaves them as they are.
  if (card.cardIndex != CommonConst::CARDINDEX_GEAR) return;

  cardTypeText->SetText(indexTitle.at(card.deckIndex));
  viewList.clear();
  if (detail) SetCheckList(*detail);
  // changeViewNo outlasts a change of card, so the line stays on the same kind of value. viewList
  // has to be filled before this lookup.
  changeViewText->SetText(detail ? viewList.at(changeViewNo) : "");
  attributeImage->SetSprite(detail ? ViewEntity::Instance()->GetAttributeSprite(detail->attribute) : nullptr);
}

void DeckView::SetCheckList(const CardDetailParamEntity& card) {
  std::string stars;
  for (int i = 0; i < card.rarity; ++i) stars += "★";
  viewList = {"LV." + ToText(card.currentLevel),
              stars,
              "HP." + ToText(card.hp),
              "ATK." + ToText(card.attack),
              "DEF." + ToText(card.defence),
              "SP." + ToText(card.speed),
              "CTR." + ToText(card.criticalRate),
              "CTRD." + ToText(card.criticalRateDamage),
              "COST." + ToText(card.cost)};
}

void DeckView::SetViewChange() {
  // Must equal the number of entries SetCheckList builds. After 8 the step wraps to 0, and it
  // advances even while no character is set.
  constexpr size_t kValues = 9;
  changeViewNo = (changeViewNo + 1) % kValues;
  if (!viewList.empty()) changeViewText->SetText(viewList.at(changeViewNo));
}

void DeckView::SetFriend() {
  for (const Place& place : places) place.bgImage->SetActive(false);
  places.back().cardImage->SetActive(false);
  cardTypeText->SetActive(false);
}

void MusicEffectListView::SetUI(const MusicEntity& music) {
  levelText->SetText("LV." + ToText(music.musicLevel));
  skillNameText->SetText(music.musicName);
  effectNoteText->SetText(MusicLogic::FillNote(music.musicNote, music.musicValue));
}

void MusicEffectView::SetUI(const SharedList<MusicEntity>& musicData) {
  recordList = musicData;
  SetActive(true);
  selectTab.front()->SetOn(true);
  // Fills the list even if the first toggle was on already and reports no change; recordList must
  // be set by then.
  SelectedTabUI(0);
}

void MusicEffectView::SelectedTabUI(int idx) {
  scrollLoopLogic.Show<MusicEffectListView>(
      scrolLoop, seq::Where(recordList, [&](const auto& music) { return music->musicType == idx + 1; }),
      [](MusicEffectListView& row, const Shared<MusicEntity>& music) { row.SetUI(*music); });
}

}  // namespace Lumo
