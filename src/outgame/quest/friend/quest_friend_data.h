// A helper as the list shows them, and the order of that list.
#pragma once

#include <string>
#include <vector>

#include "data/player/records/friend_records.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/header/user_symbol_utility.h"

namespace Lumo {

struct QuestFriendData {
  // The candidate's cards have no event bonuses yet.
  static Shared<QuestFriendData> Of(const Shared<QuestFriendListDataRecord>& candidate);

  Shared<CardDetailParamEntity> GetGear() const { return listCardParam.at(0); }
  SharedList<CardDetailParamEntity> GetZederirs() const {
    return {listCardParam.begin() + !listCardParam.empty(), listCardParam.end()};
  }
  // Of all cards, with their training and event bonuses.
  int TotalHp() const;
  int TotalAtk() const;
  int TotalDef() const;
  int TotalSpd() const;

  Shared<QuestFriendListDataRecord> Entity;
  int iPlayerId = 0;
  std::string strName;
  ClassSymbolData classSymbolData;
  std::string strMusicName;
  int iDeckIndex = 0;
  int iFriendP = 0;
  int iFriendStatus = 0;
  int iFriendStatusSort = 0;  // the higher, the earlier in the list
  bool isFavorite = false;
  DateTime dateLastPlay;

  SharedList<CardDetailParamEntity> listCardParam;  // the character, then its magic items
  std::string strSkillName, strSkill;               // the character's leader skill
  int iCardRarity = 0, iCardLevel = 0, iCardEvolutionLevel = 0, iCardlimitBreakLevel = 0;
  Attribute iCardAttribute{};
  SharedList<EventSpecialEffectMstRecord> eventSpecialEffectMstRecords;
  CardIconBaseView::SortVisibleMode sortMode = CardIconBaseView::SortVisibleMode::LEVEL;
};

struct QuestFriendSort {
  static constexpr int kCount = 12;
  static constexpr int kBonus = 11;

  static std::string NameOf(int sortId);
  // Fills iFriendStatusSort. Only a few strangers rank above the follows, and a follow rests for some hours after
  // being brought along.
  static void Rank(const SharedList<QuestFriendData>& rows);
  // Fixed supports, then favourites, then the rest, each in the sort's order. Also sets the rows' sortMode.
  static SharedList<QuestFriendData> SortData(int sortId, const SharedList<QuestFriendData>& rows);
};

}  // namespace Lumo
