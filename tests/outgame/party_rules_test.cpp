/*
 * Checks the rules around a party: whether it may be saved or sent out, its strength, automatic
 * building, quest conditions, arena rules, supporting members, memory effects and the battle info.
 * Simple rules get cards made by MakeCard() or pages made by MakePage(). Rules that look up ids
 * need master rows from InstallMaster() and player rows from Store() in place before they are
 * called. Several tests also read the logged errors, since a gap in the data is reported there
 * while the calculation goes on.
 */
#include "data/entity/party/ex_card_damage_bonus_logic.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/records/character.h"
#include "data/master/records/music.h"
#include "data/master/records/pvp.h"
#include "data/master/records/world_boss.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "outgame/music/music_data_entity.h"
#include "outgame/music/music_skill_effect_data.h"
#include "outgame/party/rules/arena_rules.h"
#include "outgame/party/rules/auto_party_organization.h"
#include "outgame/party/rules/party_limited_arena_logic.h"
#include "outgame/party/rules/party_logic.h"
#include "outgame/party/rules/party_strength_logic.h"
#include "outgame/party/special/conditions_quest_party_controller.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using PartyRules = PlayerDataTest;
using Card = Shared<CardDetailParamEntity>;

// Fills just the fields given; a test sets attribute, skill level and the like itself when its
// rule reads them.
Card MakeCard(CardType type, int serial, int cost, int hp) {
  const auto card = MakeShared<CardDetailParamEntity>();
  card->type = type;
  card->serial = serial;
  card->cost = cost;
  card->hp = hp;
  return card;
}

// One group of three for each slot: 'c' is a character, 'm' a magic item, '-' nothing.
Shared<PartyDataEntity> MakePage(const std::vector<std::string>& slots) {
  const auto page = MakeShared<PartyDataEntity>();
  for (int slot = 1; slot <= seq::Size(slots); ++slot) {
    page->GenerateSubDeckCardData(0, slot);
    for (int index = 1; index <= 3; ++index) {
      // Slots and card positions count from 1, the strings from 0. A 'c' and an 'm' give the same
      // empty record: what a card counts as comes from its position, the first being the
      // character's.
      if (slots[slot - 1][index - 1] != '-')
        page->GetCardPartyEntity(slot, index)->cardDataRecord = MakeShared<CardDataRecord>();
    }
  }
  return page;
}

TEST_F(PartyRules, SavingAndSortieAreCheckedSlotBySlot) {
  EXPECT_EQ(PartyLogic::ValidateSaveDeck(MakePage({"-m-"}), false).reason,
            "リーダーにするキャラクターを選択してください。");
  // The first slot has its leader, so the check goes on to the second, where an item sits without
  // a character.
  EXPECT_EQ(PartyLogic::ValidateSaveDeck(MakePage({"c--", "--m"}), false).reason,
            "魔道具をセットした枠のキャラクターを選択してください。");
  // The page itself is complete; the flag alone brings the demand for a formation. With false, a
  // page with an empty second slot may be saved.
  EXPECT_EQ(PartyLogic::ValidateSaveDeck(MakePage({"cm-"}), true).reason, "陣形を選択してください。");
  EXPECT_TRUE(PartyLogic::ValidateSaveDeck(MakePage({"cm-", "---"}), false).isSave);
  // One filled slot followed by empty ones may set out, but an empty third slot before a filled
  // fourth may not.
  EXPECT_TRUE(PartyLogic::ValidateGoBattle(MakePage({"c--", "---", "---", "---"})).isStartBattle);
  EXPECT_FALSE(PartyLogic::ValidateGoBattle(MakePage({"c--", "c--", "---", "c--"})).isStartBattle);
}

TEST_F(PartyRules, StrengthWeighsStatsAndAttribute) {
  EXPECT_EQ(PartyStrengthLogic::CalcParameterStrength({1000, 500, 400, 100, 10, 50}), 1970);
  const Card card = MakeCard(CardType::gear, 1, 0, 1000);
  card->attribute = Attribute{1};
  card->skillLevel1 = 1;
  card->limitBreakLevel = 2;
  EXPECT_EQ(PartyStrengthLogic::CalcCardStrength(card), 510);
  // The card alone counts 510. Its attribute in the first list doubles that to 1020, even though
  // the second list names it too; in the second list alone it halves it to 255.
  EXPECT_EQ(PartyStrengthLogic::CalcCardStrength(card, {Attribute{1}}, {Attribute{1}}), 1020);
  EXPECT_EQ(PartyStrengthLogic::CalcCardStrength(card, {}, {Attribute{1}}), 255);
  const auto leader = MakeShared<CardPartyCardEntity>(1, 1);
  leader->cardDetailEntity = card;
  // As the first card of the first slot the same card counts 610, which is 100 more than by
  // itself.
  EXPECT_EQ(PartyStrengthLogic::CalcPartyCardStrength({leader}), 610);
}

TEST_F(PartyRules, TheBuilderSkipsWhatDoesNotFitAndRepeatsNoSerialInASlot) {
  using enum CardType;
  const auto build = [](int costCap) {
    AutoPartyOrganizationPvP builder(costCap);
    // The two gear cards of serial 1 and the two support cards of serial 7 are the duplicates that
    // the builder has to tell apart.
    builder.CardEntities = {MakeCard(gear, 3, 10, 100), MakeCard(gear, 1, 20, 900),  MakeCard(gear, 1, 1, 800),
                            MakeCard(gear, 2, 15, 500), MakeCard(support, 7, 1, 90), MakeCard(support, 7, 1, 80),
                            MakeCard(support, 8, 1, 70)};
    // An empty place is a null card and reads as 0 in the expected arrays.
    const auto serial = [](const Card& card) { return card ? card->serial : 0; };
    return seq::Select(builder.SelectCardList(), [&](const auto& slot) {
      return std::array{serial(slot.gearCard), serial(slot.supportCard1), serial(slot.supportCard2)};
    });
  };
  // With a cap of 30, serial 1 takes 20. Its double is passed over, serial 2 at 15 would make 35,
  // and serial 3 at 10 just fits. Gear is placed before support, so nothing is left for the
  // support cards that cost 1.
  EXPECT_EQ(build(30), (std::vector<std::array<int, 3>>{{1, 0, 0}, {3, 0, 0}}));
  // The three gear cards take 45 of 99, so cost no longer limits anything. The second card of
  // serial 7 may not join the first in slot 1; serial 8 goes there and the double moves to slot 2.
  EXPECT_EQ(build(99), (std::vector<std::array<int, 3>>{{1, 7, 8}, {2, 7, 0}, {3, 0, 0}}));
}

TEST_F(PartyRules, TheTwoConditionChecksDiffer) {
  InstallMaster<CardMstRecord>({{.cardMstId = 1, .type = "gear", .characterMstId = 5}});
  InstallMaster<CharacterMstRecord>({{.characterMstId = 5}});
  const auto row = [](int stage, const char* type, int value, int count) {
    return QuestConditionsMstRecord{{}, stage, stage, type, value, count, 1};
  };
  // Stages 1 and 3 differ just in the case of the type text, and stage 2 asks for a count instead
  // of a character.
  InstallMaster<QuestConditionsMstRecord>(
      {row(1, "CHARACTER", 5, 1), row(2, "gearCount", 0, 2), row(3, "character", 5, 1)});
  const SharedList<CardMstRecord> party = {MakeShared<CardMstRecord>(CardMstRecord{.characterMstId = 5})};
  for (const int stage : {1, 2, 3}) {
    EXPECT_TRUE(QuestConditionsLogic(stage).GetRemainConditions(party).empty());
    // GetRemainConditions() leaves nothing open for any of the three stages, while
    // IsMatchConditons() accepts just the lower-case "character" row. One check cannot stand in
    // for the other.
    EXPECT_EQ(ConditionsQuestPartyController::IsMatchConditons(stage, {1}), stage == 3);
  }
  const Card other = MakeCard(CardType::gear, 1, 0, 0), needed = MakeCard(CardType::gear, 2, 0, 0);
  needed->characterMstId = CharcterType{5};
  EXPECT_EQ(QuestConditionsLogic(3).PickupConditionsCardToFront({other, needed}).front(), needed);
}

TEST_F(PartyRules, ArenaBonusesRoundUpAndPenaltiesAreOnlyShown) {
  // The second rule is limited to a value the card does not have, and the third names the card's
  // attribute 3.
  const std::vector<ArenaRule> rules = {{"UP_HP_RATIO", 15}, {"UP_HP_RATIO", 50, 9}, {"DWN_ATK_RATIO", 20, 0, 0, 3}};
  const Card card = MakeCard(CardType::gear, 1, 0, 1234);
  card->attribute = Attribute{3};
  ArenaRule::Apply(rules, *card);
  // 15 percent of 1234 is 185.1, rounded up to 186. Had the second rule applied too, the bonus
  // would be far larger.
  EXPECT_EQ(card->RuleBonusHp(), 186);
  // Just the first rule is recorded on the card: the attack penalty matches its attribute but is
  // not applied to it.
  EXPECT_EQ(card->eventRuleList.size(), 1u);
  LimitedArenaRuleData shown;
  ArenaRule::DescribeWithPenalties({rules.back()}, shown);
  // The rule holds the penalty as a positive 20; the sign is added for display.
  EXPECT_EQ(shown.attributeNegativeBonusList.at(0).atk, -20);
}

TEST_F(PartyRules, DefenceEditingEndsAtNoon) {
  // The fixture's clock stands at noon, so the second before is still morning and noon itself
  // already counts as after.
  ServerTimeUtility::SetNow(now.AddSeconds(-1));
  EXPECT_FALSE(PartyLimitedArenaLogic::IsAfterNoon());
  ServerTimeUtility::SetNow(now);
  EXPECT_TRUE(PartyLimitedArenaLogic::IsAfterNoon());
}

TEST_F(PartyRules, SupportMembersEarnByLargestGroupAndBond) {
  // The serials differ but the character is the same, so the two cards form one group of two.
  InstallMaster<CardMstRecord>(
      {{.cardMstId = 1, .serial = 11, .characterMstId = 5}, {.cardMstId = 2, .serial = 12, .characterMstId = 5}});
  InstallMaster<PvpExDeckDamageBonusMstRecord>({{{}, 0, 0, 0, 0}, {{}, 1, 1, 2, 4}, {{}, 2, 10, 20, 40}});
  InstallMaster<PvpExDeckDamageCorrectionMstRecord>({{{}, 0, 1}, {{}, 5, 1.1}, {{}, 9, 2}});
  Store<CardDataModelRepository>(
      {{.cardDataId = 1, .cardMstId = 1, .level = 70}, {.cardDataId = 2, .cardMstId = 2, .level = 69}});
  Store<PictorialExpertDataModelRepository>({{.serial = 11, .expertLevel = 6}});
  // Bond level 6 reaches the correction row of 5 but not that of 9, hence 1.1. The product is 17.6
  // and the fraction is dropped.
  EXPECT_EQ(ExCardDamageBonusLogic::GetEffectRate(std::vector<int64_t>{1, 2}), 17);  // (10 + 2 + 4) x 1.1
}

TEST_F(PartyRules, TheLastMemoryWithAnEffectCountsAndGapsAreLogged) {
  InstallMaster<MusicMstRecord>({{.musicMstId = 1}, {.musicMstId = 2}});
  InstallMaster<MusicSkillMstRecord>(
      {{.musicSkillMstId = 1, .musicMstId = 1}, {.musicSkillMstId = 2, .musicMstId = 2}});
  InstallMaster<MusicSkillEffectiveMstRecord>(
      {{{}, 1, 1, "", "UP_GEAR_SELL_PRICE"}, {{}, 2, 2, "", "UP_GEAR_SELL_PRICE"}});
  InstallMaster<MusicLevelMstRecord>({{.level = 1, .value = 5}, {.level = 2, .value = 8}});
  // Both memories carry the same effect, one worth 8 at level 2 and one worth 5 at level 1.
  Store<MusicDataModelRepository>(
      {{.musicDataId = 1, .musicMstId = 1, .level = 2}, {.musicDataId = 2, .musicMstId = 2, .level = 1}});
  MusicSkillEffectData effects;
  effects.SetData();
  // The later memory replaces the earlier one: 5 percent, neither the higher 8 nor the sum of 13.
  EXPECT_FLOAT_EQ(effects.GetUpGearSellPrice(), 0.05f);

  MusicDataEntity owned, unknown;
  owned.SetDataByMstId(1);
  // No master row has id 3, so the entity gets the number -1 and a placeholder text instead of
  // failing.
  unknown.SetDataByMstId(3);
  EXPECT_EQ(owned.PassiveValue, 8);
  EXPECT_TRUE(seq::Contains(TakeLoggedErrors(), "activeSkillMstRecordがない！！！ musicMstId = 1"));
  EXPECT_EQ(unknown.Number, -1);
  EXPECT_EQ(unknown.HowToGet, "獲得方法仮文字");
}

TEST_F(PartyRules, TheBattleInfoCountsTheLabyrinthSupportsThatAreStillHeldAndSkipsOneWhoseCardIsGone) {
  // Deck 1 has character 10, whose attack is 1000, as its leader; cards 20 (attribute 1, level 5) and 30 (attribute 2,
  // level 3) could support it in the labyrinth.
  InstallMaster<CardMstRecord>({{.cardMstId = 1, .type = "gear", .maxLevel = 1, .baseAttack = 1000, .maxAttack = 1000},
                                {.cardMstId = 2, .type = "gear", .attribute = 1},
                                {.cardMstId = 3, .type = "gear", .attribute = 2}});
  InstallMaster<WorldBossSupportDeckBuffMstRecord>({{.level = 3, .attackValue = 3}, {.level = 5, .attackValue = 5}});
  Store<CardDataModelRepository>({{.cardDataId = 10, .cardMstId = 1, .level = 1},
                                  {.cardDataId = 20, .cardMstId = 2, .level = 5},
                                  {.cardDataId = 30, .cardMstId = 3, .level = 3}});
  Store<DeckDataModelRepository>({{.deckDataId = 1}});
  Store<DeckUnitDataModelRepository>({{.deckUnitDataId = 1, .deckDataId = 1, .deckIndex = 1}});
  Store<DeckCardDataModelRepository>(
      {{.deckCardDataId = 11, .deckDataId = 1, .deckUnitDataId = 1, .deckIndex = 1, .cardIndex = 1, .cardDataId = 10}});
  const auto page = MakeShared<PartyDataEntity>();
  // Builds the page from the stored deck, unit and card rows, so it has to come after the Store()
  // calls.
  page->CreateDeckData(1, DeckDataModelRepository::Instance()->GetByDeckDataId(1));
  const std::vector<int> advantage = {1};
  // Returns what the supports add to the attack of the first listed row, which belongs to the
  // leader.
  const auto attackFromSupport = [&](const PartyLogic::AssistCards& support) {
    const WarInfoData info =
        PartyLogic::GetFightInfoData(page, WarInfoRowData::SceneType::WorldBoss, support, advantage);
    return info.listWarData.at(0).iAtkUpAssist;
  };
  // The expected figures are percentages of this attack, 18 points of 1000 being 180, so the test
  // stops here if the base is different.
  ASSERT_EQ(page->GetCardPartyEntity(1, 1)->cardDetailEntity->attack, 1000);
  EXPECT_EQ(attackFromSupport({{1, 20}, {2, 30}, {3, 0}}), 180);  // (10 + 5) + 3 points of the attack
  // A card id of 0 marks an empty support place and adds nothing.
  EXPECT_EQ(attackFromSupport({{1, 0}, {2, 0}, {3, 0}}), 0);
  // Card 404 was spent or sold while a stored support still named it: it adds nothing, and the others still count.
  EXPECT_EQ(attackFromSupport({{1, 20}, {2, 404}, {3, 30}}), 180);
  EXPECT_EQ(attackFromSupport({{1, 404}}), 0);
  EXPECT_THAT(TakeLoggedErrors(), testing::Contains(testing::HasSubstr("cardDataId:404")));
}

}  // namespace
}  // namespace Lumo
