// Training a card with material cards. The missions that a growing encyclopedia achieves are in
// pictorial_mission.cpp.
#include <cmath>
#include <set>

#include "api/records/card_records.h"
#include "data/master/records/card.h"
#include "data/master/records/card_growth.h"
#include "data/master/records/item.h"
#include "data/master/records/music.h"
#include "data/player/records/card_records.h"
#include "data/player/records/music_data_record.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server {
namespace {

constexpr int kMaxMaterials = 10;
constexpr int kTopRarity = 6;
constexpr int kTopLevel = 70;
constexpr int kFinalAwakening = 4;

Shared<CardMstRecord> MasterOf(Player& player, const CardDataRecord& card) {
  return Require(FindMaster(player, &CardMstRecord::cardMstId, card.cardMstId));
}

// The percentage that the player's memories add to the experience of materials of this card type, as a fraction.
float MemoryFactor(Player& player, const std::string& type) {
  const std::string wanted = type == "support" ? "UP_SUPPORT_MERGE_EXP" : "UP_GEAR_MERGE_EXP";
  float percent = 0;
  for (const auto& song : player.Rows<MusicDataRecord>()) {
    const auto skill = FindMaster(player, &MusicSkillMstRecord::musicMstId, song->musicMstId);
    if (!skill) continue;
    const auto effect = FindMaster(player, &MusicSkillEffectiveMstRecord::musicSkillMstId, skill->musicSkillMstId);
    const auto level = FindMaster(player, &MusicLevelMstRecord::level, song->level);
    if (effect && level && effect->effect == wanted) percent = static_cast<float>(level->value);
  }
  return percent / 100;
}

const CardAttributeMstRecord* MaterialKindOf(Player& player, int cardMstId) {
  const auto row = FindMaster(player, &CardAttributeMstRecord::cardMstId, cardMstId);
  return row ? row.Get() : nullptr;
}

std::string MaterialType(const CardMstRecord& material, const CardAttributeMstRecord* kind) {
  if (!kind) return "normal";
  if (kind->isMergeMaterial == 1) {
    if (material.type == "support") return "support-material";
    return material.attribute == 99 ? "all-rounder" : "attribute";
  }
  return kind->isParameterMaterial == 1 ? "parameter" : "normal";
}

float MergeBonus(const CardMstRecord& material, const CardMstRecord& base) {
  if (material.type == "support") return 0.0f;
  float bonus = material.attribute == base.attribute ? 0.5f : 0.0f;
  if (material.characterMstId == base.characterMstId) bonus += 0.2f;
  return bonus;
}

// What one material adds, memory part included, computed in single precision as the client previews it.
int MaterialExp(Player& player, const CardMstRecord& material, const CardMstRecord& base) {
  const std::string kind = MaterialType(material, MaterialKindOf(player, material.cardMstId));
  const auto row = seq::Find(player.Master<CardMergeExpMstRecord>(), [&](const Shared<CardMergeExpMstRecord>& r) {
    return r->type == material.type && r->rarity == material.rarity && r->rareBreakLevel == material.rareBreakLevel &&
           r->materialType == kind;
  });
  if (!row) return 0;
  const float exp = static_cast<float>(row->exp);
  const float memory = std::ceil(MemoryFactor(player, material.type) * exp);
  const float sum = (1.0f + MergeBonus(material, base)) * exp;
  return static_cast<int>(std::ceil(sum + memory));
}

int NeededExp(Player& player, const CardMstRecord& master, int level) {
  const auto row = seq::Find(player.Master<CardLevelMstRecord>(), [&](const Shared<CardLevelMstRecord>& r) {
    return r->type == master.type && r->rarity == master.rarity && r->rareBreakLevel == master.rareBreakLevel &&
           r->level == level;
  });
  return row ? row->exp : -1;
}

// Raises the level while the experience reaches the next one, up to the stage's highest level.
void AddExp(Player& player, CardDataRecord& card, const CardMstRecord& master, int exp) {
  int64_t total = int64_t{card.exp} + exp;
  while (card.level < master.maxLevel) {
    const int needed = NeededExp(player, master, card.level);
    if (needed < 1 || total < needed) break;
    total -= needed;
    ++card.level;
  }
  card.exp = card.level >= master.maxLevel ? 0 : static_cast<int>(total);
}

bool IsTopStage(Player& player, const CardMstRecord& master) {
  int top = 0;
  for (const auto& row : FindAll(player.Master<CardMstRecord>(), &CardMstRecord::serial, master.serial))
    top = std::max(top, row->limitBreakLevel);
  return master.limitBreakLevel == top;
}

// Fully grown cards may take the higher parameter materials and their higher caps: at the top rarity, fully awakened,
// at level 70 and with the ordinary bonuses full, as the client's preview has it.
bool TakesHigherMaterials(const CardDataRecord& card, const CardMstRecord& master) {
  return master.rarity >= kTopRarity && card.evolutionLevel >= kFinalAwakening && card.level == kTopLevel &&
         card.level >= master.maxLevel && card.hpBonus >= 500 && card.attackBonus >= 99 && card.defenceBonus >= 99;
}

std::vector<Shared<CardDataRecord>> CheckedMaterials(Player& player, const CardEnhanceReq& request,
                                                     const CardMstRecord& base) {
  if (request.materialCardDataId.empty()) throw Refusal("素材が選択されていません。");
  if (request.materialCardDataId.size() > kMaxMaterials) throw Refusal("素材は10枚までです。");
  std::set<int64_t> seen;
  std::vector<Shared<CardDataRecord>> materials;
  for (const int64_t id : request.materialCardDataId) {
    if (id == request.baseCardDataId) throw Refusal("強化するカードは素材にできません。");
    if (!seen.insert(id).second) throw Refusal("同じ素材が重ねて選ばれています。");
    const auto card = FindOwn(player, &CardDataRecord::cardDataId, id);
    if (!card) throw Refusal("所持していない素材です。");
    if (card->isProtected) throw Refusal("お気に入りは素材にすることができません。");
    if (IsInAnyParty(player, id)) throw Refusal("パーティに編成中のカードは素材にできません。");
    if (MasterOf(player, *card)->type != base.type) throw Refusal("種類の違うカードは素材にできません。");
    materials.push_back(card);
  }
  return materials;
}

void Charge(Player& player, const CardMstRecord& master, int count) {
  const auto price = seq::Find(player.Master<CardMergePriceMstRecord>(), [&](const Shared<CardMergePriceMstRecord>& r) {
    return r->type == master.type && r->rarity == master.rarity && r->rareBreakLevel == master.rareBreakLevel;
  });
  const int total = (price ? price->mergePrice : 0) * count;
  auto& user = *player.One<UserDataRecord>();
  if (user.virtualMoney < total) throw Refusal("強化に必要な魔力が不足しています。");
  user.virtualMoney -= total;
}

void AddParameters(CardDataRecord& card, const CardMstRecord& material, int plus) {
  card.hpBonus = std::min(card.hpBonus + std::max(material.baseHp, 0), 500 + plus);
  card.attackBonus = std::min(card.attackBonus + std::max(material.baseAttack, 0), 99 + plus);
  card.defenceBonus = std::min(card.defenceBonus + std::max(material.baseDefence, 0), 99 + plus);
}

// The chance in percent that one material raises a skill level of a rarity-broken top card, as the client shows it.
double SkillChance(Player& player, const CardDataRecord& card, const CardMstRecord& master,
                   const CardMstRecord& material) {
  if (card.skillLevel_1 >= 10 && card.skillLevel_2 >= 10) return 0;
  const auto kind = MaterialKindOf(player, material.cardMstId);
  if (material.type != master.type || (kind && kind->isMergeMaterial != 1)) return 0;
  const std::string type = kind ? "material" : "character";
  const auto row = seq::Find(player.Master<RareBreakSkillLevelProbabilityMstRecord>(), [&](const auto& r) {
    return r->type == type && r->skillLevel == card.skillLevel_1 + 1 && r->rarity == material.rarity;
  });
  return row ? row->probability : 0;
}

// A skill level, rolled once with the summed chance of the materials.
void RollSkillLevel(Player& player, CardDataRecord& card, double chance) {
  if (player.Random().NextDouble() * 100 >= std::min(chance, 100.0)) return;
  if (card.skillLevel_1 < 10) {
    ++card.skillLevel_1;
  } else if (card.skillLevel_2 < 10) {
    ++card.skillLevel_2;
  }
}

// The player icon of a character card that reached the top level of its serial's top stage.
void GrantIconAtTop(Player& player, const CardDataRecord& card, const CardMstRecord& master, CardEnhanceRes& response) {
  if (master.type != "gear" || card.level < master.maxLevel || !IsTopStage(player, master)) return;
  const auto icon = FindMaster(player, &CardIconMstRecord::cardMstId, master.cardMstId);
  if (!icon) return;
  response.PresentList = MakeShared<ObtainedStuffs>();
  const bool owned = FindOwn(player, &UserIconDataRecord::userIconMstId, icon->userIconMstId) != nullptr;
  Grant(player, {.presentType = "icon", .objectId = icon->userIconMstId, .num = 1}, *response.PresentList);
  for (const auto& row : response.PresentList->userIconDataList) row->isSuffer = owned ? 1 : 0;
}

// Only a rarity-broken card of the top rarity gains skill levels in training.
bool RollsSkill(const CardMstRecord& master) { return master.rareBreakLevel > 0 && master.rarity >= kTopRarity; }

// What the materials would make of the card, before any roll of a skill level.
struct Growth {
  CardDataRecord card;
  double skillChance = 0;
};

// The success grades that the training screen shows: 1 success, 2 great success, 3 super success.
constexpr int kGreatSuccess = 2;
constexpr int kSuperSuccess = 3;

int ChooseGrade(Player& player) {
  const auto& fixed = player.Master<MergeGradeRecord>();
  // Range leaves out its upper bound.
  return fixed.empty() ? player.Random().Range(1, kSuperSuccess + 1) : fixed.front()->bonusType;
}

// A great success adds half as much again, a super success doubles; the screen's preview is the plain success's.
int GradedExp(int exp, int grade) {
  if (grade == kSuperSuccess) return exp * 2;
  if (grade == kGreatSuccess) return exp + exp / 2;
  return exp;
}

Growth Grow(Player& player, const CardDataRecord& card, const CardMstRecord& master,
            const std::vector<Shared<CardDataRecord>>& materials, int grade) {
  Growth growth{.card = card};
  const int plus = TakesHigherMaterials(card, master) ? 200 : 0;
  int exp = 0;
  for (const auto& material : materials) {
    const auto materialMaster = MasterOf(player, *material);
    const auto kind = MaterialKindOf(player, materialMaster->cardMstId);
    if (kind && kind->isParameterMaterial == 1) AddParameters(growth.card, *materialMaster, plus);
    exp += MaterialExp(player, *materialMaster, master);
    if (RollsSkill(master)) growth.skillChance += SkillChance(player, card, master, *materialMaster);
  }
  AddExp(player, growth.card, master, GradedExp(exp, grade));
  return growth;
}

// A training that leaves the card as it is, with no chance of a skill level, would take the money and the materials
// for nothing: it is refused before either is taken, with the reason the training screen gives.
void RefuseIfNothingGrows(const CardDataRecord& card, const CardMstRecord& master, const Growth& growth) {
  const CardDataRecord& grown = growth.card;
  if (growth.skillChance > 0 || grown.level != card.level || grown.exp != card.exp || grown.hpBonus != card.hpBonus ||
      grown.attackBonus != card.attackBonus || grown.defenceBonus != card.defenceBonus)
    return;
  const int plus = TakesHigherMaterials(card, master) ? 200 : 0;
  const bool bonusesFull =
      card.hpBonus >= 500 + plus && card.attackBonus >= 99 + plus && card.defenceBonus >= 99 + plus;
  if (card.level >= master.maxLevel && !bonusesFull) throw Refusal("Lv.はこれ以上あがりません。");
  throw Refusal("これ以上強化できません。");
}

CardEnhanceRes Merge(Player& player, const CardEnhanceReq& request) {
  const auto card = FindOwn(player, &CardDataRecord::cardDataId, request.baseCardDataId);
  if (!card) throw Refusal("所持していないカードです。");
  const auto master = MasterOf(player, *card);
  const auto materials = CheckedMaterials(player, request, *master);
  // The grade is chosen first, since it is a share of the growth.
  const int grade = ChooseGrade(player);
  const Growth growth = Grow(player, *card, *master, materials, grade);
  RefuseIfNothingGrows(*card, *master, growth);
  Charge(player, *master, static_cast<int>(materials.size()));
  *card = growth.card;
  if (RollsSkill(*master)) RollSkillLevel(player, *card, growth.skillChance);

  CardEnhanceRes response;
  response.bonusType = grade;
  for (const auto& material : materials) {
    response.materialCardDataIdList.push_back(material->cardDataId);
    std::erase(player.Rows<CardDataRecord>(), material);
  }
  GrantIconAtTop(player, *card, *master, response);
  response.CardData = card;
  response.UserData = player.One<UserDataRecord>();
  // The mission screen and home's badge show what the training achieved, as with a stage's clear.
  CountUpScreenMissions(player, "CARD_ENHANCE");
  return response;
}

LUMO_ENDPOINT(Endpoints::CardEnhance, Merge);

}  // namespace
}  // namespace Lumo::Server
