/*
 * Checks how the master repositories choose rows: which source they read, which of several
 * matching rows wins, and how they treat the exact end of a period. Most tests install a whole
 * table with InstallMaster and then query the repository singleton of that record type. Because
 * the repositories keep loaded rows in memory, a test that writes a table's file by hand clears
 * the cache before reading again. Row order in the installed lists matters, since several
 * expectations rest on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "data/master/master_repositories.h"
#include "data/storage/rdb.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

class MasterQueriesTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one gets its own LocalData.
  LocalData data;
};

TEST_F(MasterQueriesTest, AMasterFileHoldsOverTheDatabaseEvenWhenEmptyOrBroken) {
  auto& boxes = *BoxMstModelRepository::Instance();
  Rdb::Instance()->RegistrationDataAtLocalDB(BoxMstRecord{.boxMstId = 1});
  EXPECT_TRUE(boxes.GetByBoxMstId(1));
  // An installed table without rows still replaces the database: box 1 is registered there, but is
  // no longer found.
  InstallMaster<BoxMstRecord>({});
  EXPECT_FALSE(boxes.GetByBoxMstId(1));

  // The last payload passes its length explicitly because its second byte is zero; built from the
  // bare literal, the string would stop after the first byte.
  for (const std::string& content : {std::string(48, 'x'), std::string(), EncryptPayload(PayloadKey(), "\x91\xC0"),
                                     EncryptPayload(PayloadKey(), std::string("\x90\x00", 2))}) {
    WriteFileAtomically(ConstModelRepositoryBase::LocalCachePath(boxes.RecordType()), content);
    // Without this the next read could be answered from rows already in memory and the damaged
    // file would go unnoticed. Each content must then raise an exception rather than fall back to
    // box 1 in the database.
    boxes.ClearCache();
    EXPECT_ANY_THROW(boxes.allRecordList());
  }
}

TEST_F(MasterQueriesTest, LookupsAndPicksTakeTheFirstRowInTableOrder) {
  // Two rows share id 3 and differ in type, character and rarity, so the lookups show which one
  // was taken.
  InstallMaster<CardMstRecord>(
      {{.cardMstId = 9, .type = "gear", .serial = 1, .characterMstId = 4, .rarity = 4},
       {.cardMstId = 3, .type = "gear", .serial = 1, .characterMstId = 4, .rarity = 3, .limitBreakLevel = 2},
       {.cardMstId = 3, .type = "support", .serial = 1, .characterMstId = 5, .rarity = 5, .limitBreakLevel = 2}});
  auto& cards = *CardMstModelRepository::Instance();
  EXPECT_EQ(cards.GetByCardId(3)->rarity, 3);
  // Both rows of id 3 have limit break level 2, the highest for serial 1. The tie goes to the
  // earlier one, with rarity 3 and not 5.
  EXPECT_EQ(cards.GetLimitBreakMaxCard(1, 0)->rarity, 3);
  // The rarities under serial 1 are 4, 3 and 5, and the lowest is returned although the first row
  // has 4.
  EXPECT_EQ(cards.GetBaseRarityBySerial(1), 3);
  // Cards 3 and 9 both lead to character 4, which is listed once; character 5 from the second row
  // of id 3 does not appear.
  EXPECT_THAT(cards.GetCharacterIds({3, 9}), ElementsAre(4));

  // Empties the log so that the single error counted below comes from the unknown serial 2.
  TakeLoggedErrors();
  EXPECT_EQ(cards.GetBaseRarityBySerial(2), 0);
  EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(MasterQueriesTest, AStageStartsAtTheCapOfTheOneBefore) {
  InstallMaster<CardLevelMstRecord>({{.rarity = 3, .type = "gear", .level = 30},
                                     {.rarity = 3, .type = "gear", .limitBreakLevel = 1, .level = 40},
                                     {.rarity = 3, .type = "gear", .limitBreakLevel = 1, .level = 31},
                                     {.rarity = 3, .type = "support", .level = 99}});
  auto& levels = *CardLevelMstModelRepository::Instance();
  // The stage before limit break 1 is limit break 0 of the same rarity and type, whose cap is 30.
  EXPECT_EQ(levels.GetInitialLevel({.type = "gear", .rarity = 3, .limitBreakLevel = 1}), 30);
  // After a rare break the start comes from the rarity below at the same limit break: rarity 3 has
  // levels 40 and 31 there, and the higher one is its cap. The support row with 99 must not count
  // for a gear card.
  EXPECT_EQ(levels.GetInitialLevel({.type = "gear", .rarity = 4, .rareBreakLevel = 1, .limitBreakLevel = 1}), 40);
}

TEST_F(MasterQueriesTest, EachTableKeepsItsOwnPeriodEnds) {
  ServerTimeUtility::SetNow(DateTime::FromUnixSeconds(1'800'000'000).ToLocalTime());
  const DateTime now = ServerTimeUtility::Now();
  const DateTime past = now.AddDays(-1);
  // The rows in this test start or end exactly at now, so each answer shows on which side of the
  // boundary its table puts that instant. For login bonuses the start is inside and the end
  // outside, which leaves bonus 2.
  InstallMaster<LoginBonusMstRecord>(
      {{.startTime = past, .closeTime = now}, {.loginBonusMstId = 2, .startTime = now, .closeTime = now.AddDays(1)}});
  InstallMaster<ChallengeCupMstRecord>({{.startTime = past, .closeTime = now, .closeBattleTime = now}});
  InstallMaster<LimitedArenaMstRecord>(
      {{.limitedArenaMstId = 1, .startTime = past, .closeTime = now},
       {.limitedArenaMstId = 2, .startTime = past, .closeTime = now, .closeBattleTime = now, .valid = 2}});
  InstallMaster<CharacterMstRecord>({{.characterMstId = 1, .useMusicBox = 1, .startTime = now}});

  EXPECT_THAT(seq::Select(LoginBonusMstModelRepository::Instance()->GetListByActive(),
                          std::mem_fn(&LoginBonusMstRecord::loginBonusMstId)),
              ElementsAre(2));
  EXPECT_EQ(ChallengeCupMstModelRepository::Instance()->IsEventDo(),
            ChallengeCupMstModelRepository::EVENT_TYPE::BATTLE_CLOSE);
  EXPECT_EQ(LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord()->limitedArenaMstId, 2);
  // The battle of arena 2 closes exactly now and still counts as running, so this end is inside
  // the period, unlike that of the login bonuses.
  EXPECT_TRUE(LimitedArenaMstModelRepository::Instance()->IsInBattlePeriod());
  EXPECT_FALSE(CharacterMstModelRepository::Instance()->GetUseMusicBoxData(1));
}

TEST_F(MasterQueriesTest, CupThresholdsAreSortedForLaterReadersOnly) {
  using Threshold = ChallengeCupPointAchievementMstRecord;
  InstallMaster<Threshold>({{{}, 1, 300}, {{}, 2, 100}, {{}, 3, 200}});
  auto& thresholds = *ChallengeCupPointAchievementMstModelRepository::Instance();
  const auto points = [](const auto& rows) { return seq::Select(rows, std::mem_fn(&Threshold::point)); };
  // Keeps the list as it was before any query that sorts, to show below that a reader who already
  // holds it sees no change of order.
  const auto before = thresholds.allRecordList();
  EXPECT_THAT(points(*thresholds.getRewardListByMstId(1)), ElementsAre(300));

  // The next threshold above 100 is 200, which has id 3. Finding it needs the points in ascending
  // order, while the table lists 300, 100, 200.
  EXPECT_EQ(thresholds.GetNextAchievedPointId(100), 3);
  EXPECT_THAT(points(before), ElementsAre(300, 100, 200));
  // The lower bound is left out and the upper one included: 100 to 300 gives 200 and 300. An empty
  // range such as 100 to 100 gives a null list, so callers must test it before use.
  EXPECT_THAT(points(*thresholds.GetAchievedPointList(100, 300)), ElementsAre(200, 300));
  EXPECT_THAT(points(*thresholds.getRewardListByMstId(1)), ElementsAre(300));
  EXPECT_FALSE(thresholds.GetAchievedPointList(100, 100));
}

TEST_F(MasterQueriesTest, VoicesSongsAndDressesFallBackAsTheirRoomsExpect) {
  InstallMaster<VoiceMstRecord>({[] {
    VoiceMstRecord voice;
    voice.characterMaterialId = "7";
    voice.style = "a";
    voice.detail = "level_up";
    return voice;
  }()});
  EXPECT_TRUE(VoiceMstModelRepository::Instance()->GetLevelUpRandom(7, "a"));
  EXPECT_FALSE(VoiceMstModelRepository::Instance()->GetLevelUpRandom(7, ""));

  InstallMaster<MusicCharacterMstRecord>({{.musicMstId = 5, .characterMstId = 7}});
  // The link to song 5 exists but the song itself does not, and the result holds a null entry in
  // its place instead of being shorter. Readers have to check each element.
  EXPECT_THAT(MusicMstModelRepository::Instance()->GetByCharacterMstId(7), ElementsAre(nullptr));

  InstallMaster<CharacterDressExpressionMstRecord>(
      {{.characterDressMstId = 1, .characterImg = "a_01"}, {.characterDressMstId = 1, .characterImg = "a_03"}});
  auto& expressions = *CharacterDressExpressionMstModelRepository::Instance();
  // The expression is matched against the end of the image name. No image ends in 05, so the dress
  // falls back to its first row, a_01.
  EXPECT_EQ(expressions.GetImageNameByCharacterDressMstIdAndExpression(1, "03"), "a_03");
  EXPECT_EQ(expressions.GetImageNameByCharacterDressMstIdAndExpression(1, "05"), "a_01");
}

}  // namespace
}  // namespace Lumo
