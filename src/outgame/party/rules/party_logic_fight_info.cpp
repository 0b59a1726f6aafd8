/*
 * Works out the figures that the fight information shows for each slot of a page, split by where
 * they come from. A row starts with the character's own stats, then takes on memories, support
 * cards and, against a world boss, the assist cards, and its totals are summed last. The order
 * matters, because the memory shares are percentages of the character's own stats and the totals
 * read every part. The memories met on the way are gathered over all slots and listed once each
 * beside the rows.
 */
#include <cmath>

#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/music_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "outgame/music/music_logic.h"
#include "outgame/music/popup_music_info_list_prefab.h"
#include "outgame/party/popups/party_popup_data.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "screen/card/card_icon_base_view.h"

namespace Lumo {
namespace {

// The step through float drops the tiny excess of double arithmetic before rounding up. A 7
// percent share of 100 comes out as 7.000000000000001 in double, which would round up to 8; as a
// float it is 7.
int RoundedUp(double value) { return static_cast<int>(std::ceil(static_cast<float>(value))); }

void TakeCharacter(WarInfoRowData& row, const CardDetailParamEntity& card) {
  const CardStats stats = card.ShownStats();
  // The fight figures count the training bonuses in.
  row.iHpGear = stats.hp + stats.hpBonus;
  row.iAtkGear = stats.attack + stats.attackBonus;
  row.iDefGear = stats.defence + stats.defenceBonus;
  row.iSpdGear = stats.speed;
  row.fCtrGear = stats.criticalRate;
  row.fCtdGear = stats.criticalRateDamage;
  // These three are already inside the Gear figures above and are kept apart for display, so SumUp
  // must not add them again.
  row.iHpBonus = stats.hpBonus;
  row.iAtkBonus = stats.attackBonus;
  row.iDefBonus = stats.defenceBonus;
  row.iHpEventBonus = stats.hpEventBonus;
  row.iAtkEventBonus = stats.attackEventBonus;
  row.iDefEventBonus = stats.defenceEventBonus;
}

// Adds up, since a slot can hold more than one support card.
void AddMagicItem(WarInfoRowData& row, const CardDetailParamEntity& item) {
  row.iHpUpSuppo += item.hp;
  row.iAtkUpSuppo += item.attack;
  row.iDefUpSuppo += item.defence;
  row.iSpdUpSuppo += item.speed;
  row.fCtrUpSuppo += item.criticalRate;
  row.fCtdUpSuppo += item.criticalRateDamage;
}

void AddMusic(WarInfoRowData& row, const MusicEntity& music) {
  // Each share is taken from the character's own figure and rounded up by itself, so memories do
  // not build on each other. Two of 10 percent on 1005 HP give 101 each, 202 together.
  const auto share = [&](int own) { return RoundedUp(music.musicValue * 0.01 * own); };
  if (music.musicEffect == "UP_HP_RATIO") row.iHpUpMusic += share(row.iHpGear);
  if (music.musicEffect == "UP_ATK_RATIO") row.iAtkUpMusic += share(row.iAtkGear);
  if (music.musicEffect == "UP_DEF_RATIO") row.iDefUpMusic += share(row.iDefGear);
  if (music.musicEffect == "UP_SPD_RATIO") row.iSpdUpMusic += share(row.iSpdGear);
  // Critical rate and damage take the value as it stands, in points, and not as a share of the
  // present rate.
  if (music.musicEffect == "UP_CTR_RATIO") row.fCtrUpMusic += music.musicValue;
  if (music.musicEffect == "UP_CTD_RATIO") row.fCtdUpMusic += music.musicValue;
}

// Assigns the totals afresh from the parts, so it can be repeated but must follow the last change
// to any part. Assist cards raise attack alone.
void SumUp(WarInfoRowData& row) {
  row.iHp = row.iHpGear + row.iHpUpSuppo + row.iHpUpMusic;
  row.iAtk = row.iAtkGear + row.iAtkUpSuppo + row.iAtkUpMusic + row.iAtkUpAssist;
  row.iDef = row.iDefGear + row.iDefUpSuppo + row.iDefUpMusic;
  row.iSpd = row.iSpdGear + row.iSpdUpSuppo + row.iSpdUpMusic;
  row.fCtr = row.fCtrGear + row.fCtrUpSuppo + row.fCtrUpMusic;
  row.fCtd = row.fCtdGear + row.fCtdUpSuppo + row.fCtdUpMusic;
}

void ListMusic(WarInfoData& info, const MusicEntity& music) {
  const PopupMusicInfoListPrefab::ClassData line{music.musicLevel, music.musicName,
                                                 MusicLogic::FillNote(music.musicNote, music.musicValue)};
  // A memory of another type is listed nowhere.
  if (music.musicType == 1) info.listMusicDataParamUp.push_back(line);
  if (music.musicType == 2) info.listMusicDataAbnormal.push_back(line);
  if (music.musicType == 3) info.listMusicDataOther.push_back(line);
}

}  // namespace

WarInfoData PartyLogic::GetFightInfoData(const Page& page, WarInfoRowData::SceneType sceneType,
                                         const AssistCards& assistIds, const std::vector<int>& advantageAttributes) {
  // Made once for all slots, so a memory that serves two characters is the same entity both times
  // and Distinct can fold it into one line.
  const auto memories = seq::Select(MusicDataModelRepository::Instance()->allRecordList(),
                                    [](const auto& owned) { return MakeShared<MusicEntity>(owned); });
  SharedList<MusicEntity> used;
  WarInfoData info;
  for (const auto& slot : page->slotDataList) {
    // The row is added before the check for a character, so an empty slot keeps its row and the
    // rows stay in step with the slots.
    WarInfoRowData& row = info.listWarData.emplace_back();
    row.sceneType = sceneType;
    row.isFriend = slot->IsFriendData();
    const auto& character = slot->gearCardEntity;
    if (!character->IsSetCard()) continue;
    TakeCharacter(row, *character->cardDetailEntity);
    for (const auto& music : memories) {
      if (!seq::Contains(music->musicChar, character->cardMstRecord->characterMstId)) continue;
      // The memory stores its attribute as text, hence the number is turned into text for the
      // comparison.
      if (music->attribute == ToText(static_cast<int>(character->cardDetailEntity->attribute))) AddMusic(row, *music);
      used.push_back(music);
    }
    for (const auto& place : slot->GetCardEntities()) {
      // The slot's card list includes the character itself, whose stats are already in the row. It
      // is skipped here but still gets its icon below.
      if (place != character) AddMagicItem(row, *place->cardDetailEntity);
      row.listCardData.push_back(ClassCardCommonData::Of(place->cardDetailEntity));
    }
    if (sceneType == WarInfoRowData::SceneType::WorldBoss)
      SetAssistData(row, character->cardDetailEntity, assistIds, advantageAttributes);
    SumUp(row);
    row.musicData = slot->GetMusicData();
  }
  for (const auto& music : seq::Distinct(used)) ListMusic(info, *music);
  return info;
}

void PartyLogic::SetAssistData(WarInfoRowData& row, const Card& card, const AssistCards& assistIds,
                               const std::vector<int>& advantageAttributes) {
  double percent = 0;
  for (const auto& [place, cardDataId] : assistIds) {
    // A place with id 0 holds no assist card, which is normal and not logged.
    if (cardDataId == 0) continue;
    const auto assist = CardDataModelRepository::Instance()->GetCardDataById(cardDataId);
    // A stored support may still name a card that is gone: it adds nothing, as in the battle, and the others count.
    if (!assist) {
      Debug::LogErrorFormat("[PartyLogic] 支援キャラクターのカードが見つかりません cardDataId:{0}", cardDataId);
      continue;
    }
    const auto master = CardMstModelRepository::Instance()->GetByCardId(assist->cardMstId);
    percent +=
        PartyWorldBossLogic::GetAdvantageAttributeValue(advantageAttributes, static_cast<int>(master->attribute));
    // Without a buff row for the level, the card still counts with its attribute value, added just
    // before.
    if (const auto buff = WorldBossSupportDeckBuffMstModelRepository::Instance()->GetDataByLevel(assist->level)) {
      percent += buff->attackValue;
    } else {
      Debug::LogErrorFormat("level={0} に該当するWorldBossSupportDeckBuffMst情報が見つかりませんでした", assist->level);
    }
  }
  // The percentages are summed first and rounded up once. Assists worth 5 and 7 percent on an
  // attack of 1010 give 121.2, shown as 122. The base is the card's plain attack and not the row's
  // figure with bonuses.
  row.iAtkUpAssist = RoundedUp(percent * static_cast<double>(0.01f) * card->attack);
}

void PartyLogic::SetRuleData(int /*challengeCupMstId*/, WarInfoRowData& row, const Card& card) {
  if (!card) return;
  row.iHpUpRule += card->RuleBonusHp();
  row.iAtkUpRule += card->RuleBonusAtk();
  row.iDefUpRule += card->RuleBonusDef();
  row.iSpdUpRule += card->RuleBonusSpd();
  row.fCtrUpRule += card->RuleBonusCtr();
  row.fCtdUpRule += card->RuleBonusCtd();
}

}  // namespace Lumo
