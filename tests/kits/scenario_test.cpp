/*
 * Follows a scenario from text to stage: parsing a sheet into rows, finding the commands that a
 * label leads to, and ordering the characters within a layer. The first two work on plain data.
 * The last runs real frames, because the layer is put in order as frames pass, and so it shuts the
 * host down at its end.
 */
#include <gtest/gtest.h>

#include "base/seq.h"
#include "kits/scenario/scenario_book.h"
#include "kits/scenario/scenario_stage.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

TEST(ScenarioTable, ReadsQuotedCellsAndLeavesOutComments) {
  // The comment and the blank line give no rows but still count as lines, so the last row's place
  // is t:5. The first row ends after two cells, so C falls back to the 7 passed in, and the last
  // row's fourth cell has no column.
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
  // From a the commands run through label b and end with the jump, which is itself included. The
  // Wait after End is not reached from c.
  book.AddSheet("sheet", ScenarioTable::Parse("t", "Command,Arg1\n*a\nWait\n*b\nWait\nJump,c\n*c\nEnd\nWait\n", ','));
  const auto ids = [&](const char* label) {
    return seq::Select(book.CommandsFrom(label), [](const auto& command) { return command->Id(); });
  };
  EXPECT_EQ(ids("a"), (std::vector<std::string>{"Wait", "Wait", "Jump"}));
  // The sheet's own name works as a label for its start, here the same place as a. An unknown
  // label gives an empty list.
  EXPECT_EQ(ids("sheet"), ids("a"));
  EXPECT_EQ(ids("c"), std::vector<std::string>{"End"});
  EXPECT_TRUE(ids("d").empty());
}

TEST(ScenarioStage, WithinALayerTheNearerIsDrawnOverTheFarther) {
  const auto stage = Instantiate<ScenarioStage>(ui::View<ScenarioStage>());
  stage->CreateLayers({{.name = "Center", .type = ScenarioLayerType::Character, .order = 100}});
  const Ref<SceneObject> layer = stage->Layers().at(0)->Object();
  // Created nearest first, the reverse of the order expected, so a layer that left its children
  // unsorted would fail. A smaller z is nearer, and later children are drawn over earlier ones.
  for (const auto& [name, depth] : {std::pair{"speaker", -1.f}, {"listener", 0.f}, {"behind", 0.5f}})
    SceneObject::Create(name, layer)->SetLocalPosition({0, 0, depth});
  RunSeconds(0.05f);
  EXPECT_EQ(seq::Select(layer->Children(), [](const auto& child) { return child->name; }),
            (std::vector<std::string>{"behind", "listener", "speaker"}));

  // Moving the farthest child to -2 makes it nearer than the speaker at -1, so a change of depth
  // must sort the layer again.
  layer->Children().at(0)->SetLocalPosition({0, 0, -2});
  RunSeconds(0.05f);
  EXPECT_EQ(layer->Children().back()->name, "behind");
  Host::Shutdown();
}

}  // namespace
}  // namespace Lumo
