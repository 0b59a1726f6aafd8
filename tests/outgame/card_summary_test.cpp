/*
 * Checks the card summary and the list helpers that work on it. CardIconEntity is built from a map
 * of loosely typed values, and both a missing key and a value of the wrong type raise FormatError.
 * The other tests cover filtering a list by id, and reordering and showing scene parts.
 */
#include <gtest/gtest.h>

#include "base/error.h"
#include "base/seq.h"
#include "outgame/card/list/unit_sort_utility.h"

namespace Lumo {
namespace {

// Each key gets a value of the type the constructor expects, so a test can change one entry and
// know that any refusal comes from it.
CardIconEntity::Values FullSummary() {
  CardIconEntity::Values act;
  for (const char* key :
       {"id", "cardLevel", "attribute", "reality", "cost", "status", "cardType", "unitType", "cardLevelExp",
        "rankLevel", "hp", "atk", "def", "skill1Id", "skill2Id", "voiceId", "levelExp", "levelMaxExp"}) {
    act[key] = 0;
  }
  for (const char* key : {"cardName", "skill1Name", "skill2Name", "skill1Comment", "skill2Comment", "characterVoice",
                          "leaderSkill", "backSkill"}) {
    act[key] = std::string();
  }
  act["lockFlg"] = act["newFlg"] = false;
  return act;
}

TEST(CardSummary, ReadsEveryKeyAndRefusesAMissingOne) {
  CardIconEntity::Values act = FullSummary();
  act["id"] = 7;
  act["hp"] = 1200;
  act["lockFlg"] = true;
  act["cardName"] = std::string("紅蓮の彗星");
  act["spd"] = 99;  // Not part of the summary.
  const CardIconEntity card(act);
  EXPECT_EQ(card.id, 7);
  EXPECT_EQ(card.hp, 1200);
  EXPECT_TRUE(card.lockFlg);
  EXPECT_EQ(card.cardName, "紅蓮の彗星");
  // An unknown key is ignored without an error, and the field of the same name keeps its 0.
  EXPECT_EQ(card.spd, 0);

  act.erase("backSkill");
  EXPECT_THROW(CardIconEntity{act}, FormatError);
  // Starts from a full map again; with backSkill still missing, the constructor would throw
  // whatever the type of cost.
  act = FullSummary();
  act["cost"] = std::string("12");
  EXPECT_THROW(CardIconEntity{act}, FormatError);
}

TEST(CardSummary, FilterKeepsTheListOrder) {
  const std::vector<CardIconEntity> list{CardIconEntity(3), CardIconEntity(1), CardIconEntity(2), CardIconEntity(1)};
  std::vector<int32_t> ids;
  // The ids {1, 3} act as a set: the result follows the list, and both cards with id 1 stay.
  for (const CardIconEntity& card : UnitSortUtility::FilterSample(list, {1, 3})) ids.push_back(card.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 1}));
}

TEST(CardSummary, ExecuteOrdersAndShowsTheParts) {
  const Ref<SceneObject> row = SceneObject::Create("Row");
  std::vector<Ref<Component>> parts;
  for (const char* name : {"a", "b", "c"}) {
    const Ref<SceneObject> part = SceneObject::Create(name);
    part->SetParent(row);
    parts.push_back(part->AddComponent<Component>());
  }
  // Hides all three parts first, so that those active afterwards were shown by execute.
  UnitSortUtility::clear(parts);
  EXPECT_FALSE(parts[1]->Object()->IsActiveSelf());

  UnitSortUtility::execute(std::vector{parts[2], parts[0]});
  // The given parts move to the front in the given order, and b, which was not given, stays behind
  // them and hidden.
  EXPECT_EQ(seq::Select(row->Children(), [](const auto& child) { return child->name; }),
            (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_TRUE(parts[2]->Object()->IsActiveSelf());
  EXPECT_FALSE(parts[1]->Object()->IsActiveSelf());
  row->Destroy();
}

}  // namespace
}  // namespace Lumo
