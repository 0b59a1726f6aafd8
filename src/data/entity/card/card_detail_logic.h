// Works out what the card detail popup shows of a card, which depends on where it was opened from.
#pragma once

#include "core/telmo_singleton.h"
#include "data/entity/card/card_detail_param_entity.h"

namespace Lumo {

enum class CardDetailRoute {
  RouteA,  // The player's own card.
  RouteB,  // The encyclopedia: at the highest level.
  RouteC,  // A drop or a desired card: fully strengthened.
  RouteD,  // Another player's card.
  RouteE,  // A reward: its base values.
  RouteF,  // A material, or a card in the reserve box.
  RouteG,  // The card selection of a party.
};

struct CardDetailData {
  Shared<CardDetailData> Clone() const { return MakeShared<CardDetailData>(*this); }

  int cost = 0, cardLevel = 0;
  int expertLevel = 0, expertLevelMax = 0, expertExp = 0, expertExpMax = 0;
  int evolutionLevel = 0;
  int hp = 0, atk = 0, def = 0, spd = 0;
  double ctr = 0, ctd = 0;
  int addHp = 0, addAtk = 0, addDef = 0;
  int addEventHp = 0, addEventAtk = 0, addEventDef = 0;
  std::string skillName1, skillDescription1, skillPath1, skillName2, skillDescription2, skillPath2;
  int skillLevel1 = 0, skillLevel2 = 0;
  std::string leaderSkillName, leaderSkillDescription, passiveSkillName, passiveSkillDescription;
  std::string strAvaterName, strAvaterMaterialName;
  // Whether the player's bond with the card has unlocked its first and second bond voice.
  int voice1 = 0, voice2 = 0;
  // The card's side story and its voice actor; the sample cards have neither yet.
  std::string sideStoryName, sideStorySummaryText, strSideStoryPath, voiceActor;
  std::string tribe;
  std::string cardStatusInfo, skillLevelInfo;
  CardDetailRoute route = CardDetailRoute::RouteA;
  int limitBreakMaxLevel = 0;
  int nextLevelExp = 0;
  float nextLevelExpGage = 0;
  bool isMaterialCard = false;
  CardType cardType = CardType::gear;
  Shared<CardDetailParamEntity> selectedCardEntity;
  // The card at each awakening stage it has reached, the present one first.
  SharedList<CardDetailParamEntity> cardDetailParamEntity;
  SharedList<CardSpecialAbilityDataRecord> specialAbilityDataList;
  bool isPlusData = false;
};

class CardDetailLogic : public TelmoSingleton<CardDetailLogic> {
 public:
  Shared<CardDetailData> GetCardDetailData(const Shared<CardDetailParamEntity>& cardDetailData,
                                           CardDetailRoute cardDetailRoute) const;
  Shared<CardDetailParamEntity> GetCardDetailParamEntityRouteE(int cardMstId) const {
    return CardDetailParamEntity::CreateDefault(cardMstId);
  }
};

}  // namespace Lumo
