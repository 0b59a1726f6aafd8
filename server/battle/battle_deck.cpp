#include "server/battle/battle_deck.h"

#include "data/master/records/card_growth.h"
#include "data/master/records/character.h"
#include "data/master/records/formation.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "server/player/decks.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

namespace Wire = Model::Battle;
using MusicSkillType = MusicSkillMstRecord::SkillType;

// Battle records extend the master rows that they are made from.
template <class Extended, class Row>
SharedList<Extended> Extend(const SharedList<Row>& rows) {
  return seq::Select(rows, [](const Shared<Row>& row) { return MakeShared<Extended>(*row); });
}

// Effect rows of different tables name their columns alike.
template <class Effect, class Row>
Shared<Effect> EffectFrom(const Row& row) {
  const auto effect = MakeShared<Effect>();
  effect->effectType = row.effectType;
  effect->target = row.target;
  effect->targetAttribute = row.targetAttribute;
  effect->targetTribe = row.targetTribe;
  effect->targetCharacter = row.targetCharacter;
  effect->targetBattle = row.targetBattle;
  effect->effectValue = row.effectValue;
  effect->effectTurn = row.effectTurn;
  effect->probability = row.probability;
  return effect;
}

Shared<Wire::SkillData> RareBreakSkill(Player& player, int id, int level) {
  const auto isWanted = [&](const auto& row) {
    return row->rareBreakSkillMstId == id && row->rareBreakSkillLevel == level;
  };
  const auto row = Require(seq::Find(player.Master<RareBreakSkillMstRecord>(), isWanted));
  const auto skill = MakeShared<Wire::SkillData>(SkillMstRecord{{},
                                                                id,
                                                                row->name,
                                                                row->note,
                                                                row->coolTime,
                                                                row->hitEffect,
                                                                row->cutinPrefabName,
                                                                row->animationPrefabName,
                                                                row->isGrandSkill,
                                                                row->voiceCueName,
                                                                row->iconName},
                                                 level);
  for (const auto& source : seq::Where(player.Master<RareBreakSkillEffectMstRecord>(), isWanted)) {
    const auto effect = skill->effectiveData.emplace_back(EffectFrom<Wire::SkillEffectiveData>(*source));
    effect->skillEffectiveMstId = source->rareBreakSkillEffectMstId;
    effect->convertCategory = source->convertCategory;
    effect->beforeConvert = source->beforeConvert;
    effect->afterConvert = source->afterConvert;
    effect->effectAttribute = source->effectAttribute;
  }
  return skill;
}

SharedList<Wire::SkillData> SkillsOf(Player& player, const CardMstRecord& stage, const CardDataRecord& card) {
  SharedList<Wire::SkillData> skills;
  const auto add = [&](int skillId, int rareBreakId, int level) {
    if (rareBreakId != 0) {
      skills.push_back(RareBreakSkill(player, rareBreakId, std::max(level, 1)));
    } else if (skillId != 0) {
      skills.push_back(BattleSkill(player, skillId));
    }
  };
  add(stage.skillMstId_1, stage.rareBreakSkillMstId_1, card.skillLevel_1);
  add(stage.skillMstId_2, stage.rareBreakSkillMstId_2, card.skillLevel_2);
  return skills;
}

template <class Row>
SharedList<Wire::PassiveSkillData> PassiveSkillsOf(Player& player, const Row& row) {
  SharedList<Wire::PassiveSkillData> skills;
  for (const int id : {row.passiveSkillMstId_1, row.passiveSkillMstId_2, row.passiveSkillMstId_3,
                       row.passiveSkillMstId_4, row.passiveSkillMstId_5}) {
    if (id != 0) skills.push_back(BattlePassiveSkill(player, id));
  }
  return skills;
}

Shared<Wire::LeaderSkillData> LeaderSkillOf(Player& player, const CardMstRecord& leader) {
  const int id = leader.leaderSkillMstId;
  const auto row = FindMaster(player, &LeaderSkillMstRecord::leaderSkillMstId, id);
  if (!row) return nullptr;
  const auto effects =
      FindAll(player.Master<LeaderSkillEffectiveMstRecord>(), &LeaderSkillEffectiveMstRecord::leaderSkillMstId, id);
  return MakeShared<Wire::LeaderSkillData>(*row, Extend<Wire::LeaderSkillEffectiveData>(effects));
}

Shared<Wire::SpecialAbilityData> SpecialAbility(Player& player, const CardSpecialAbilityDataRecord& opened) {
  const auto isWanted = [&](const auto& row) {
    return row->specialAbilityMstId == opened.specialAbilityMstId &&
           row->specialAbilityLevel == opened.specialAbilityLevel;
  };
  const auto ability = MakeShared<Wire::SpecialAbilityData>(
      opened.specialAbilityMstId, opened.specialAbilityLevel,
      Require(seq::Find(player.Master<SpecialAbilityMstRecord>(), isWanted))->note);
  for (const auto& source : seq::Where(player.Master<SpecialAbilityEffectMstRecord>(), isWanted)) {
    const auto effect = ability->effectiveData.emplace_back(EffectFrom<Wire::SpecialAbilityEffectiveData>(*source));
    effect->specialAbilityEffectMstId = source->specialAbilityEffectMstId;
    effect->targetBoss = source->targetBoss;
  }
  return ability;
}

Shared<MusicSkillMstRecord> MusicSkillOf(Player& player, int musicMstId, MusicSkillType type) {
  return seq::Find(player.Master<MusicSkillMstRecord>(),
                   [&](const auto& row) { return row->musicMstId == musicMstId && row->skillTypeEnum() == type; });
}

Shared<Wire::MusicData> Song(Player& player, int musicMstId, int level) {
  const auto row = FindMaster(player, &MusicMstRecord::musicMstId, musicMstId);
  if (!row) return nullptr;
  const auto skill = MusicSkillOf(player, musicMstId, MusicSkillType::Active);
  const auto strength = seq::Find(player.Master<MusicActiveSkillValueMstRecord>(), [&](const auto& value) {
    return skill && value->musicActiveSkillValueMstId == skill->musicSkillMstId && value->level == level;
  });
  const auto song = MakeShared<Wire::MusicData>(*row, strength ? strength->value : 0);
  song->composition = row->fileName;  // in a battle, this field names the song's movie
  return song;
}

// What an equipped song gives the whole party.
SharedList<Wire::MusicSkillData> SongEffects(Player& player, const PartyMember& member) {
  const auto skill = MusicSkillOf(player, member.musicMstId, MusicSkillType::Passive);
  if (!skill) return {};
  const double value = Require(FindMaster(player, &MusicLevelMstRecord::level, member.musicLevel))->value;
  return seq::Select(FindAll(player.Master<MusicSkillEffectiveMstRecord>(),
                             &MusicSkillEffectiveMstRecord::musicSkillMstId, skill->musicSkillMstId),
                     [&](const auto& row) {
                       return MakeShared<Wire::MusicSkillData>(Wire::MusicSkillData{
                           .type = skill->type, .attribute = row->attribute, .effect = row->effect, .value = value});
                     });
}

Shared<CardMstRecord> StageOf(Player& player, const CardDataRecord& card) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
}

Shared<Wire::SupportCardData> MagicItem(Player& player, const CardDataRecord& card, int position) {
  const auto stage = StageOf(player, card);
  const auto skill = BattlePassiveSkill(player, stage->passiveSkillMstId_1);
  return MakeShared<Wire::SupportCardData>(*stage, card.level, card.evolutionLevel, card.expertLevel, position,
                                           skill ? skill : MakeShared<Wire::PassiveSkillData>());
}

void AddAwakenings(Player& player, Wire::AllyUnitData& unit, const CardDataRecord& card) {
  const auto awakening = Require(seq::Find(player.Master<EvolutionCardMstRecord>(), [&](const auto& row) {
    return row->serial == unit.serial && row->evolutionLevel == card.evolutionLevel;
  }));
  unit.cardImageName = awakening->image;
  unit.evolutionData = MakeShared<Wire::UnitEvolutionData>(*awakening, PassiveSkillsOf(player, *awakening));
  if (card.superEvolutionLevel == 0) return;
  if (const auto bonus = FindMaster(player, &SuperEvolutionCardMstRecord::serial, unit.serial)) {
    unit.superEvolutionData = MakeShared<Wire::UnitSuperEvolutionData>(
        bonus->hp, bonus->attack, bonus->defence, bonus->speed, bonus->criticalRate, bonus->criticalRateDamage);
  }
}

Shared<Wire::AllyUnitData> Unit(Player& player, const PartyMember& member) {
  const CardDataRecord& card = *member.cards.at(0);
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
  unit->musicData =
      Song(player, member.musicMstId != 0 ? member.musicMstId : character->defaultMusicMstId, member.musicLevel);
  AddAwakenings(player, *unit, card);
  for (int index = 1; index < seq::Size(member.cards); ++index)
    unit->supportCardData.push_back(MagicItem(player, *member.cards[index], index));
  for (const auto& opened : member.abilities) unit->specialAbilityDataList.push_back(SpecialAbility(player, *opened));
  return unit;
}

SharedList<CardDataRecord> CardsInSlot(Player& player, int deckDataId, int slot) {
  const auto places = FindAll(CardsOf(player, deckDataId), &DeckCardDataRecord::deckIndex, slot);
  SharedList<CardDataRecord> cards;
  for (const auto& place : seq::SortedBy(places, [](const auto& row) { return row->cardIndex; })) {
    const auto card = FindOwn(player, &CardDataRecord::cardDataId, place->cardDataId);
    if (card) cards.push_back(card);
    if (cards.empty()) break;  // magic items do nothing without a character
  }
  return cards;
}

Shared<CardDataRecord> LentCard(int cardMstId, int level) {
  return MakeShared<CardDataRecord>(CardDataRecord{.cardMstId = cardMstId, .level = level});
}

std::vector<PartyMember> InSlotOrder(const std::vector<PartyMember>& members) {
  return seq::SortedBy(members, [](const PartyMember& member) { return member.slot; });
}

}  // namespace

std::vector<PartyMember> MembersOfDeck(Player& player, int deckDataId) {
  std::vector<PartyMember> members;
  for (const auto& slot : UnitsOf(player, deckDataId)) {
    PartyMember member{slot->deckIndex, CardsInSlot(player, deckDataId, slot->deckIndex)};
    if (member.cards.empty()) continue;
    if (const auto song = FindOwn(player, &MusicDataRecord::musicDataId, slot->musicDataId)) {
      member.musicMstId = song->musicMstId;
      member.musicLevel = song->level;
    }
    member.abilities = FindAll(player.Rows<CardSpecialAbilityDataRecord>(), &CardSpecialAbilityDataRecord::cardDataId,
                               member.cards[0]->cardDataId);
    members.push_back(member);
  }
  return InSlotOrder(members);
}

std::vector<PartyMember> MembersOfFixedDeck(Player& player, int questSceneMstId, int partNum) {
  std::vector<PartyMember> members;
  for (const auto& row : player.Master<FixedDeckMstRecord>()) {
    if (row->questSceneMstId != questSceneMstId || row->partNum != partNum || row->gearCardMstId == 0) continue;
    const auto character = LentCard(row->gearCardMstId, row->gearCardLevel);
    character->evolutionLevel = row->gearEvolutionLevel;
    character->skillLevel_1 = row->gearSkillLevel1;
    character->skillLevel_2 = row->gearSkillLevel2;
    const SharedList<CardDataRecord> cards = {character, LentCard(row->supportCardMstId1, row->supportCardLevel1),
                                              LentCard(row->supportCardMstId2, row->supportCardLevel2)};
    members.push_back(
        {row->deckIndex, seq::Where(cards, [](const auto& card) { return card->cardMstId != 0; }), row->musicMstId});
  }
  return InSlotOrder(members);
}

Shared<Wire::DeckData> BattleDeck(Player& player, const std::vector<PartyMember>& members, int fieldSlots) {
  const auto deck = MakeShared<Wire::DeckData>();
  for (const PartyMember& member : members) {
    (member.slot <= fieldSlots ? deck->allyUnitData : deck->subUnitData).push_back(Unit(player, member));
    seq::Append(deck->musicSkillData, SongEffects(player, member));
  }
  deck->leaderSkillData = LeaderSkillOf(player, *deck->allyUnitData.at(0));
  return deck;
}

Shared<Wire::FriendData> BattleFriend(Player& player, const QuestFriendListDataRecord& support) {
  const auto unit =
      Unit(player,
           {.cards = support.cardList, .musicMstId = support.musicMstId, .abilities = support.specialAbilityDataList});
  return MakeShared<Wire::FriendData>(unit, LeaderSkillOf(player, *unit));
}

Shared<Wire::SkillData> BattleSkill(Player& player, int skillMstId) {
  if (skillMstId == 0) return nullptr;
  const auto effects =
      FindAll(player.Master<SkillEffectiveMstRecord>(), &SkillEffectiveMstRecord::skillMstId, skillMstId);
  return MakeShared<Wire::SkillData>(*Require(FindMaster(player, &SkillMstRecord::skillMstId, skillMstId)), 0,
                                     Extend<Wire::SkillEffectiveData>(effects));
}

Shared<Wire::PassiveSkillData> BattlePassiveSkill(Player& player, int passiveSkillMstId) {
  if (passiveSkillMstId == 0) return nullptr;
  const auto effects = FindAll(player.Master<PassiveSkillEffectiveMstRecord>(),
                               &PassiveSkillEffectiveMstRecord::passiveSkillMstId, passiveSkillMstId);
  return MakeShared<Wire::PassiveSkillData>(
      *Require(FindMaster(player, &PassiveSkillMstRecord::passiveSkillMstId, passiveSkillMstId)),
      Extend<Wire::PassiveSkillEffectiveData>(effects));
}

}  // namespace Lumo::Server
