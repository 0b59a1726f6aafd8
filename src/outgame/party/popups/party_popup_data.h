// What the party rules work out for the information popups.
// The rule values that apply to one attribute, character or card. One of the three ids is set.
#pragma once

#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/deck_music_data.h"
#include "outgame/music/popup_music_info_list_prefab.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {

struct CardBonusData {
  int characterMstId = 0;
  int serial = 0;
  int attribute = 0;
  Shared<CardDetailParamEntity> cardDetailParamEntity;
  int hp = 0, atk = 0, def = 0, spd = 0, ctr = 0, crd = 0;
};

struct CupRuleData {
  bool cardLevelRule = false;
  int cardLevel = 0;
  int maxCost = 0;
  std::vector<CardBonusData> attributeBonusList, characterBonusList, gearBonusList, materiaBonusList;
};

struct LimitedArenaRuleData : CupRuleData {
  std::vector<CardBonusData> attributeNegativeBonusList, characterNegativeBonusList, gearNegativeBonusList,
      materiaNegativeBonusList;
  std::string limitedRule;
  std::string pointGetCondition;
};

struct AttackConditionsData {
  std::string conditionsString;
};

// One slot's totals, and what the character (Gear), its magic items (UpSuppo), the memories, the arena's rules and the
// assisting cards bring.
struct WarInfoRowData {
  enum class SceneType { Normal, WorldBoss, ChallengeCup };

  SharedList<ClassCardCommonData> listCardData;
  int iHp = 0, iHpGear = 0, iHpUpSuppo = 0, iHpUpMusic = 0, iHpUpRule = 0, iHpBonus = 0, iHpEventBonus = 0;
  int iAtk = 0, iAtkGear = 0, iAtkUpSuppo = 0, iAtkUpMusic = 0, iAtkUpRule = 0, iAtkBonus = 0, iAtkEventBonus = 0;
  int iDef = 0, iDefGear = 0, iDefUpSuppo = 0, iDefUpMusic = 0, iDefUpRule = 0, iDefBonus = 0, iDefEventBonus = 0;
  int iSpd = 0, iSpdGear = 0, iSpdUpSuppo = 0, iSpdUpMusic = 0, iSpdUpRule = 0;
  double fCtr = 0, fCtrGear = 0, fCtrUpSuppo = 0, fCtrUpMusic = 0, fCtrUpRule = 0;
  double fCtd = 0, fCtdGear = 0, fCtdUpSuppo = 0, fCtdUpMusic = 0, fCtdUpRule = 0;
  int iAtkUpAssist = 0;
  Shared<DeckMusicData> musicData;
  bool isFriend = false;
  SceneType sceneType = SceneType::Normal;
};

struct WarInfoData {
  std::vector<PopupMusicInfoListPrefab::ClassData> listMusicDataParamUp, listMusicDataAbnormal, listMusicDataOther;
  std::vector<WarInfoRowData> listWarData;
};

}  // namespace Lumo
