#include <gtest/gtest.h>

#include "base/seq.h"
#include "kits/scenario/scenario_book.h"

namespace Lumo {
namespace {

TEST(ScenarioTable, ReadsQuotedCellsAndLeavesOutComments) {
  const auto table =
      ScenarioTable::Parse("t", "A,B,C\r\n// note\n\n\"x,y\",\"say \"\"hi\"\"\"\r\n,2.5,TRUE,extra\n", ',');
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].Text("A"), "x,y");
  EXPECT_EQ(table.rows[0].Text("B"), "say \"hi\"");
  EXPECT_EQ(table.rows[0].Number("C", 7), 7);
  EXPECT_EQ(table.rows[1].Number("B", 0), 2.5f);
  EXPECT_TRUE(table.rows[1].Flag("C", false));
  EXPECT_EQ(table.rows[1].place, "t:5");
}

TEST(ScenarioBook, ALabelRunsOnThroughLaterLabelsUntilACommandLeaves) {
  ScenarioBook book;
  book.AddSheet("sheet", ScenarioTable::Parse("t", "Command,Arg1\n*a\nWait\n*b\nWait\nJump,c\n*c\nEnd\nWait\n", ','));
  const auto ids = [&](const char* label) {
    return seq::Select(book.CommandsFrom(label), [](const auto& command) { return command->Id(); });
  };
  EXPECT_EQ(ids("a"), (std::vector<std::string>{"Wait", "Wait", "Jump"}));
  EXPECT_EQ(ids("sheet"), ids("a"));
  EXPECT_EQ(ids("c"), std::vector<std::string>{"End"});
  EXPECT_TRUE(ids("d").empty());
}

}  // namespace

}  // namespace Lumo
