/*
 * Checks the table builder from text to packed file, and its formula language on its own. The
 * fixture writes the tables, runs BuildTables and unpacks the results with the record types of the
 * master data, so a wrong column type or order shows up as a failed decode or a wrong field.
 * Mistakes are checked by the file, line and wording of the exception.
 */
#include "tools/content_builder/tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/message_pack.h"
#include "data/master/records/mst_record.h"
#include "tests/support/temporary_folder.h"
#include "tools/content_builder/tables_formula.h"

namespace Lumo {
namespace {

class TablesTest : public testing::Test {
 protected:
  std::vector<Tables::NeededFile> Build(const std::string& text) {
    // These defaults fill the columns that a table leaves out, which is how rows without an
    // updatedTime still get one.
    WriteFileAtomically(folder.path / "in/defaults.table", "default updatedTime = 2020-01-01 09:00\ndefault valid = 1");
    WriteFileAtomically(folder.path / "in/game.table", text);
    return BuildTables(folder.path / "in", folder.path);
  }

  template <class Record>
  std::vector<Record> Built(const std::string& name) {
    // A table that was not written leaves the optional empty, and value() then throws, which fails
    // the test.
    const auto file = ReadFile(folder.path / "served/Common/Asset/Masterdata" / (name + ".dat"));
    return MessagePack::Unpack<std::vector<Record>>(AsBytes(file.value()));
  }

  TemporaryFolder folder;
};

TEST_F(TablesTest, RulesMakeRowsThatTheStrictDecoderReads) {
  const auto needed = Build(R"(
table EvolutionCardMst
needs Card/{image}
set image = {evolutionLevel ? "" : card.key}
set criticalRate = 5
columns serial | evolutionLevel | hp
for card in Cards
  for level in 0..card.stars - 1
    if level != 1
      | {card.serial} | {level} | {10.5 * level^2 + 0.9}
    end
  end
end

sheet Cards
columns serial | stars | key
| 7 | 3 | luka
| 8 | 1 | mina

table CardSerialMst
columns cardSerialMstId | relic
for card in Cards
  | {card.serial} | a\|b\n{card.serial:3}
end)");

  // Luka has 3 stars, so levels 0 to 2 with 1 left out give two rows; mina has 1 star and gives
  // only level 0. Cards is used before the text defines it, so the order of the blocks does not
  // matter.
  const auto rows = Built<EvolutionCardMstRecord>("EvolutionCardMst");
  ASSERT_EQ(rows.size(), 3u);
  // No column or rule sets the id, so rows are numbered from 1.
  EXPECT_EQ(rows[1].evolutionCardMstId, 2);
  // Luka at level 2: 10.5 * 2^2 + 0.9 = 42.9, whose fraction is dropped, not rounded up to 43.
  EXPECT_EQ(rows[1].hp, 42);
  EXPECT_EQ(rows[1].criticalRate, 5.0);
  // The default 2020-01-01 09:00 is midnight UTC, as the service zone is nine hours ahead.
  EXPECT_EQ(rows[1].updatedTime.ToUnixSeconds(), 1577836800);
  // An escaped bar stays inside its cell, \n becomes a line break, and :3 pads the serial 7 to
  // 007.
  EXPECT_EQ(Built<CardSerialMstRecord>("CardSerialMst").at(0).relic, "a|b\n007");
  // A table that the text never mentions still gets a file, with no rows in it.
  EXPECT_TRUE(Built<FAQMstRecord>("FAQMst").empty());
  // Three rows need only two files, because the row at level 2 takes the other branch of image.
  ASSERT_EQ(needed.size(), 2u);
  EXPECT_EQ(needed[1].path, "Card/mina");
}

TEST_F(TablesTest, AMistakeNamesItsFileAndLine) {
  // A missing end is reported at the line that opens the loop, and a taken id at its second use.
  // In the list 0,5 only the 5 is refused: 0 refers to nothing. The table that objectId must point
  // into depends on the row's presentType.
  const std::pair<const char*, const char*> cases[] = {
      {"table CardMts", ":1: there is no table CardMts"},
      {"table GearMst\ncolumns gearTyp", ":2: GearMst has no column gearTyp"},
      {"table GearMst\ncolumns gearType\n| 1.5", ":3: gearType: 1.5 is not a whole number"},
      {"table GearMst\ncolumns gearType\n| {1/0}", ":3: gearType: \"inf\" is not a number"},
      {"table GearMst\ncolumns gearType\n| 1 | 2", ":3: 2 cells for 1 columns"},
      {"table GearMst\ncolumns updatedTime\n| 2026-02-30", ":3: updatedTime: \"2026-02-30\" is not a date"},
      {"table GearMst\ncolumns updatedTime\n| 2026-02-03 24:00", ":3: updatedTime: \"2026-02-03 24:00\" is not a date"},
      {"table GearMst\ncolumns updatedTime\n| 2026-02-03 9:00", ":3: updatedTime: \"2026-02-03 9:00\" is not a date"},
      {"table GearMst\ncolumns updatedTime\n| 2026-2-03", ":3: updatedTime: \"2026-2-03\" is not a date"},
      {"table GearMst\ncolumns updatedTime\n| 2026-02-03 09:00:60", ":3: updatedTime: \"2026-02-03 09:00:60\" is"},
      {"table GearMst\ncolumns gearMstId\n| 4\n| 4", ":4: gearMstId 4 is taken"},
      {"table GearMst\nfor i in 1..2\ntable BoxMst", ":2: \"end\" is missing"},
      {"table GearMst\nfor gear in GearMst\nend", ":2: GearMst is made from itself"},
      {"table CardMst\ncolumns passiveSkillMstId_2\n| 9", ":3: passiveSkillMstId_2 9 is not in PassiveSkillMst"},
      {"table QuestMst\ncolumns eventItemMstIds\n| 0,5", ":3: eventItemMstIds 5 is not in ItemMst"},
      {"table RaidStageMst\ncolumns enemyMstId3\n| 9", ":3: enemyMstId3 9 is not in RaidEnemyMst"},
      {"table BoxItemMst\ncolumns presentType | objectId\n| card | 3", ":3: objectId 3 is not in CardMst"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Build(text); },
                testing::ThrowsMessage<Tables::Mistake>(testing::HasSubstr(std::string("game.table") + message)));
  }
}

TEST_F(TablesTest, DatesAreTheServiceZonesTimeToTheMinuteOrSecond) {
  Build("table GearMst\ncolumns updatedTime\n| 2026-02-03\n| 2026-02-03 23:59\n| 2026-02-03 00:00:07");
  const auto rows = Built<GearMstRecord>("GearMst");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].updatedTime.ToUnixSeconds(), 1770044400);  // 2026-02-02 15:00 UTC
  // 23:59 is 23 * 3600 + 59 * 60 = 86340 seconds after midnight.
  EXPECT_EQ(rows[1].updatedTime.ToUnixSeconds(), 1770044400 + 86340);
  EXPECT_EQ(rows[2].updatedTime.ToUnixSeconds(), 1770044400 + 7);
}

TEST(FormulaTest, FollowsTheUsualPrecedence) {
  // Power binds tighter than the minus sign and groups from the right: -(2^2) + 2^(3^2) = -4 + 512
  // = 508. The choices of pick count from 1, and a true comparison gives 1. The time 1770044399 is
  // one second before midnight in the service zone, so it still belongs to the day before.
  const std::pair<const char*, const char*> cases[] = {
      {"2 + 3 * 4 - 10 / 5 - 1", "11"},
      {"-2^2 + 2^3^2", "508"},
      {"1 < 2 && !(3 <= 2) ? 7 % 4 : 9", "3"},
      {"max(1, 10, 9) + ceil(0.1 * 30)", "13"},
      {"pick(2, \"a\", \"b\") == \"b\"", "1"},
      // A date cell taken from another row, 2026-02-03 23:59 in the service zone, split into the texts of a schedule.
      {"day(1770130740)", "2026-02-03"},
      {"clock(1770130740)", "23:59:00"},
      {"day(1770044399)", "2026-02-02"},
      {"clock(1770044399)", "23:59:59"},
  };
  // Results are compared as text, so a whole number must come out as 11 and not as 11.0.
  for (const auto& [formula, value] : cases) EXPECT_EQ(Tables::Evaluate(formula, nullptr), value) << formula;
}

}  // namespace
}  // namespace Lumo
