// A party member as a battle's unit, with the songs, magic items and awakenings that it brings. Its skills are made in
// battle_skills.cpp.
#include "server/battle/battle_unit.h"

#include "data/master/records/card_growth.h"
#include "data/master/records/character.h"
#include "data/master/records/formation.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "server/battle/battle_deck.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;
using MusicSkillType = MusicSkillMstRecord::SkillType;

// A template because both a card's stage and its awakening row have these five columns, without
// sharing a type here.
template <class Row>
SharedList<Wire::PassiveSkillData> PassiveSkillsOf(Player& player, const Row& row) {
  SharedList<Wire::PassiveSkillData> skills;
  for (const int id : {row.passiveSkillMstId_1, row.passiveSkillMstId_2, row.passiveSkillMstId_3,
                       row.passiveSkillMstId_4, row.passiveSkillMstId_5}) {
    // BattlePassiveSkill returns null for 0, so unset columns are skipped to keep nulls out of the
    // list.
    if (id != 0) skills.push_back(BattlePassiveSkill(player, id));
  }
  return skills;
}

// A song can have an active and a passive skill in the same table, so the type is part of the
// search. The result is null if the song has none of that type.
Shared<MusicSkillMstRecord> MusicSkillOf(Player& player, int musicMstId, MusicSkillType type) {
  return seq::Find(player.Master<MusicSkillMstRecord>(),
                   [&](const auto& row) { return row->musicMstId == musicMstId && row->skillTypeEnum() == type; });
}

Shared<Wire::MusicData> Song(Player& player, int musicMstId, int level) {
  const auto row = FindMaster(player, &MusicMstRecord::musicMstId, musicMstId);
  if (!row) return nullptr;
  const auto skill = MusicSkillOf(player, musicMstId, MusicSkillType::Active);
  // The value must match both the active skill and the exact level. A song without an active skill
  // matches nothing, because the test checks the skill before reading its id, and the song is then
  // sent with a value of 0.
  const auto strength = seq::Find(player.Master<MusicActiveSkillValueMstRecord>(), [&](const auto& value) {
    return skill && value->musicActiveSkillValueMstId == skill->musicSkillMstId && value->level == level;
  });
  const auto song = MakeShared<Wire::MusicData>(*row, strength ? strength->value : 0);
  song->composition = row->fileName;  // in a battle, this field names the song's movie
  return song;
}

Shared<CardMstRecord> StageOf(Player& player, const CardDataRecord& card) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
}

// Only the first passive skill of a magic item's stage is sent. If that id is 0, an empty skill
// takes its place, so the record does not get a null.
Shared<Wire::SupportCardData> MagicItem(Player& player, const CardDataRecord& card, int position) {
  const auto stage = StageOf(player, card);
  const auto skill = BattlePassiveSkill(player, stage->passiveSkillMstId_1);
  return MakeShared<Wire::SupportCardData>(*stage, card.level, card.evolutionLevel, card.expertLevel, position,
                                           skill ? skill : MakeShared<Wire::PassiveSkillData>());
}

void AddAwakenings(Player& player, Wire::AllyUnitData& unit, const CardDataRecord& card) {
  // A row is required for every evolution level that a card can have, including the level of a
  // card not yet evolved. The serial comes from the unit, so the unit must already be filled from
  // its stage.
  const auto awakening = Require(seq::Find(player.Master<EvolutionCardMstRecord>(), [&](const auto& row) {
    return row->serial == unit.serial && row->evolutionLevel == card.evolutionLevel;
  }));
  unit.cardImageName = awakening->image;
  unit.evolutionData = MakeShared<Wire::UnitEvolutionData>(*awakening, PassiveSkillsOf(player, *awakening));
  // Any level other than 0 brings the same bonus, since the row is found by serial alone. A serial
  // without a row leaves the bonus unset.
  if (card.superEvolutionLevel == 0) return;
  if (const auto bonus = FindMaster(player, &SuperEvolutionCardMstRecord::serial, unit.serial)) {
    unit.superEvolutionData = MakeShared<Wire::UnitSuperEvolutionData>(
        bonus->hp, bonus->attack, bonus->defence, bonus->speed, bonus->criticalRate, bonus->criticalRateDamage);
  }
}

}  // namespace

SharedList<Wire::MusicSkillData> SongEffects(Player& player, const PartyMember& member) {
  // Looks up the equipped song only. The default song that Unit falls back on gives the party no
  // effects, because the member's id is still 0 here.
  const auto skill = MusicSkillOf(player, member.musicMstId, MusicSkillType::Passive);
  if (!skill) return {};
  // The strength depends on the song's level alone, so every effect of the song is sent with the
  // same value.
  const double value = Require(FindMaster(player, &MusicLevelMstRecord::level, member.musicLevel))->value;
  return seq::Select(FindAll(player.Master<MusicSkillEffectiveMstRecord>(),
                             &MusicSkillEffectiveMstRecord::musicSkillMstId, skill->musicSkillMstId),
                     [&](const auto& row) {
                       return MakeShared<Wire::MusicSkillData>(Wire::MusicSkillData{
                           .type = skill->type, .attribute = row->attribute, .effect = row->effect, .value = value});
                     });
}

Shared<Wire::AllyUnitData> Unit(Player& player, const PartyMember& member) {
  // Must come before front() below, which needs at least one card. A friend's support with an
  // empty card list is refused here too.
  if (member.cards.empty()) throw Refusal("パーティにカードが編成されていません。");
  const CardDataRecord& card = *member.cards.front();
  // The unit starts as a copy of the card's stage row, so the lookups below can read its character
  // and serial, and it can be passed on as the stage itself.
  const auto unit = MakeShared<Wire::AllyUnitData>(*StageOf(player, card), card.level, card.evolutionLevel,
                                                   card.expertLevel, member.slot);
  const auto character = Require(FindMaster(player, &CharacterMstRecord::characterMstId, unit->characterMstId));
  const auto figure = Require(FindMaster(player, &CardSerialMstRecord::cardSerialMstId, unit->serial));
  unit->tribe = character->tribe;
  unit->hitEffect = character->hitEffect;
  unit->prefabName = figure->prefabName;
  unit->materialName = figure->materialName;
  unit->hpBonus = card.hpBonus;
  unit->attackBonus = card.attackBonus;
  unit->defenceBonus = card.defenceBonus;
  unit->skillDataList = SkillsOf(player, *unit, card);
  unit->rareBreakPassiveSkillDataList = PassiveSkillsOf(player, *unit);
  // With no song equipped, the character's own song is used at the member's song level, which is 1
  // unless a song was found.
  unit->musicData =
      Song(player, member.musicMstId != 0 ? member.musicMstId : character->defaultMusicMstId, member.musicLevel);
  AddAwakenings(player, *unit, card);
  // Card 0 is the character, so magic items start at 1 and their index is also their position:
  // three cards give items at positions 1 and 2.
  for (int index = 1; index < seq::Size(member.cards); ++index)
    unit->supportCardData.push_back(MagicItem(player, *member.cards[index], index));
  for (const auto& opened : member.abilities) unit->specialAbilityDataList.push_back(SpecialAbility(player, *opened));
  return unit;
}

}  // namespace Lumo::Server
