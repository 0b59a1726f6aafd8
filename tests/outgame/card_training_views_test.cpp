// The training views: the selectable card cell, whose mask and count badge follow the selection and the card's
// status and whose tap marks a training under way, and the panel's recycling list of a bulk selection.
#include "engine/scene/scene_object.h"
#include "engine/ui/node.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_ele_controller.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/enhance/card_enhance_info_view.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

// Waits for the title in SetUp, so the tests can place their views on the stage of a running game.
class TrainingViews : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    ASSERT_TRUE(WaitForTitle());
  }

  void TearDown() override {
    // Both flags are static and outlive the scene; left set, they would change how the cells of
    // the next test behave.
    CardEnhanceShareVariable::IsEnhancing = false;
    CardSellShareVariable::SelectComplete = false;
    RunningGame::TearDown();
  }

  // The name matters for tapping, since Tap finds the cell by its path, such as "/CardCell".
  Ref<CardEnhanceEleController> Cell(int status, const char* name = "Cell") {
    const auto cell = Instantiate<CardEnhanceEleController>(ui::View<CardEnhanceEleController>().Named(name), Stage());
    CardIconEntity entity(4711);
    entity.status = status;
    cell->SetUI(entity);
    return cell;
  }

  // False means either hidden or not there at all, so a renamed part would also pass an
  // EXPECT_FALSE. A part that is itself active still counts as hidden when one of its parents is
  // not.
  static bool Shows(const Ref<Component>& view, const char* part) {
    const Ref<SceneObject> found = view->Object()->FindDescendant(part);
    return found && found->IsActiveInHierarchy();
  }
};

TEST_F(TrainingViews, TheLevelTextShowsTheEntitysIdAndStatusOneMasksTheCellForGood) {
  const auto open = Cell(0);
  const auto closed = Cell(1);
  EXPECT_EQ(open->Object()->GetComponentInChildren<UiText>()->Text(), "4711");
  EXPECT_FALSE(Shows(open, "Mask"));
  EXPECT_TRUE(Shows(closed, "Mask"));
  closed->IconStatusChange(true);
  // A cell with status 1 does not take the selection, so no badge appears.
  EXPECT_FALSE(Shows(closed, "Count"));
}

TEST_F(TrainingViews, TheBadgeFollowsTheSelectionFromBeforeTheChange) {
  struct Case {
    bool wasSelected, selected, complete;
    bool mask, badge, selectedAfter;
  };
  // The mask shows when the cell is selected or the selection is complete; the badge shows the old
  // state. In the third case the cell has just been deselected, so the mask is gone while the
  // badge is still there.
  for (const Case c : {Case{false, true, false, true, false, true}, Case{true, true, false, true, true, true},
                       Case{true, false, false, false, true, false}, Case{false, false, true, true, false, false}}) {
    const auto cell = Cell(0);
    // Must be set before IconStatusChange, which reads the old value for the badge and then
    // overwrites it.
    cell->isSelected = c.wasSelected;
    CardSellShareVariable::SelectComplete = c.complete;
    cell->IconStatusChange(c.selected);
    EXPECT_EQ(Shows(cell, "Mask"), c.mask);
    EXPECT_EQ(Shows(cell, "Count"), c.badge);
    EXPECT_EQ(cell->isSelected, c.selectedAfter);
    // The reset removes the mask even in the last case, where SelectComplete is still true.
    cell->ResetSelectCard();
    EXPECT_FALSE(Shows(cell, "Mask"));
    EXPECT_FALSE(cell->isSelected);
  }
}

TEST_F(TrainingViews, ATapMarksTheTrainingUnderWayOnlyForACellThatIsNotAMaterial) {
  const auto material = Cell(0, "MaterialCell");
  material->isMaterial = true;
  Tap("/MaterialCell");
  EXPECT_FALSE(CardEnhanceShareVariable::IsEnhancing);
  // Removes the material cell, so that the second tap can only concern the new one.
  material->Object()->Destroy();
  Cell(0, "CardCell");
  Tap("/CardCell");
  EXPECT_TRUE(CardEnhanceShareVariable::IsEnhancing);
}

TEST_F(TrainingViews, TheTrainingPanelShowsABulkSelectionInItsRecyclingListInPlaceOfTheSlots) {
  const auto view = Instantiate<CardEnhanceInfoView>(ui::View<CardEnhanceInfoView>(), Stage());
  std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>> list;
  // Twelve entries are more than the cells checked below; a recycling list need not build a cell
  // for each entry. The index goes into iListNo, so each cell can be matched with its entry.
  for (int i = 0; i < 12; ++i) {
    auto card = MakeShared<ClassCardCommonData>();
    card->iRare = 2;
    card->iLv = 1;
    list.push_back(CardEnhanceInMaterialListPrefab::ClassData{card, i});
  }
  view->SetMaterialScrollView(true);
  view->SetBulkMaterialList(list);
  RunFor(0.1f);
  EXPECT_FALSE(Shows(view, "Slot1"));
  const auto cells = view->GetBulkMaterialList();
  // Stops the test here if there are too few cells, since the loop reads the first five by index.
  ASSERT_GE(cells.size(), 5U);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(cells[i]->GetData());
    EXPECT_EQ(cells[i]->GetData()->iListNo, static_cast<int>(i));
    EXPECT_TRUE(cells[i]->HasCardThumbnail());
  }
  view->SetMaterialScrollView(false);
  EXPECT_TRUE(Shows(view, "Slot1"));
  // The cells fetched earlier are still held, so one can be checked after the list is switched
  // off.
  EXPECT_FALSE(cells[0]->Object()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Lumo
