// What the sell list, its confirmation popups and the sale share while the player sells cards, and the rules that turn
// a selection into money and medals. It lives for the run, across scenes, and is cleared explicitly.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "outgame/music/music_skill_effect_data.h"

namespace Lumo {

struct CardSellMstRecord;

struct CardSellShareVariable {
  using UpSellPriceData = MusicSkillEffectData::UpSellPriceData;

  // Every owned card, built by the sell list and reused while it is not empty.
  static inline SharedList<CardDetailParamEntity> SelecteCardList;
  // The ordinary selection, in the order of the taps.
  static inline std::vector<int64_t> SeletedCardsIndex;
  // The cards of a bulk sale of gold cards.
  static inline std::vector<int64_t> SeletedGoldCardsIndex;
  static inline bool SelectComplete = false;
  static inline std::vector<std::string> MissionTitleList;
  static inline int EventItemID = 0;

  static int SelectedCardsCount() { return static_cast<int>(SeletedCardsIndex.size()); }
  static int SelectedGoldCardsCount() { return static_cast<int>(SeletedGoldCardsIndex.size()); }
  static Shared<CardDetailParamEntity> GetCardDetailParamEntity(int64_t cardDataId);
  // Null bonus data: without the memories' bonus.
  static UpSellPriceData SelectedCardCost(const MusicSkillEffectData* skillEffectData);
  static UpSellPriceData SelectedGoldCardCost(const MusicSkillEffectData* skillEffectData);
  static int SelectedCardNormalMedal();
  static int SelectedGoldCardNormalMedal();
  // Also names the event item of the last card that has one, whether or not its event runs.
  static int GetSelectedCardEventMedal();

  // The card's own row when it has one, whatever it pays; else the row of its rarity.
  static Shared<CardSellMstRecord> SaleRow(const CardDetailParamEntity& card);

  static void ClearValue();
  // The mission titles, the full-selection flag and the event item stay.
  static void ClearAllValue();
  static void ClearMissionValue() { MissionTitleList.clear(); }

 private:
  static UpSellPriceData Cost(const std::vector<int64_t>& cardDataIds, const MusicSkillEffectData* skillEffectData);
  static int NormalMedals(const std::vector<int64_t>& cardDataIds);
};

}  // namespace Lumo
