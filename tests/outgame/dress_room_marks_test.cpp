/*
 * Checks which costume cell of the dressing room carries the mark. ShowCostumes fills the list
 * with two owned costumes and a locked one, and Marked reads the marks back from the live cells. A
 * tap moves the mark at once, and MarkWorn puts it on the costume with the given id.
 */
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "outgame/voice/dress_room_controller.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

class DressRoomMarks : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    ASSERT_TRUE(WaitForTitle());
    AllowError("asset/image/voice/dress/");  // the costume icons' pictures come with the master data, not loaded here
    view = Instantiate<DressRoomView>(ui::View<DressRoomView>(), Stage());
  }

  // Costumes 101 and 103 are owned; 102 is locked, and so has no costume id of its own.
  void ShowCostumes(int worn) {
    // The view and the cells are given the same worn id, so both start from one state.
    view->IntSelectDressId = worn;
    view->InitLoop({Owned("いつもの服", 101, worn), Locked("休日の服", 102), Owned("星灯の装い", 103, worn)});
    RunFor(0.2f);
  }
  static DressListPrefab::ClassDressData Owned(const std::string& title, int id, int worn) {
    return {.strTitle = title,
            .objectId = id,
            .imageType = "dress",
            .isSelect = id == worn,
            .iVoiceRoomCharacterMstId = 1,
            .iCharacterDressMstId = id};
  }
  // iCharacterDressMstId is left at its default, so a locked cell must not pass for the worn one
  // when the worn id is 0.
  static DressListPrefab::ClassDressData Locked(const std::string& title, int id) {
    return {.strTitle = title, .isLock = true, .objectId = id, .imageType = "dress"};
  }
  static std::vector<std::string> Marked() {
    std::vector<std::string> marked;
    for (const Ref<DressListPrefab>& cell : Scenes::FindComponents<DressListPrefab>()) {
      // Inactive cells are skipped, since they may hold data that is not on display.
      if (cell->Object()->IsActiveInHierarchy() && cell->Data().isSelect) marked.push_back(cell->Data().strTitle);
    }
    return marked;
  }

  Ref<DressRoomView> view;
};

TEST_F(DressRoomMarks, WithNoWornCostumeKnownNoCellIsMarkedNotEvenALockedOne) {
  ShowCostumes(0);
  EXPECT_TRUE(Marked().empty());
  view->MarkWorn(0);
  EXPECT_TRUE(Marked().empty());
}

TEST_F(DressRoomMarks, ATappedCostumeIsMarkedAloneAndARefusalPutsTheMarkBackOnTheWornOne) {
  ShowCostumes(101);
  EXPECT_EQ(Marked(), std::vector<std::string>{"いつもの服"});
  Tap("星灯の装い");
  EXPECT_EQ(Marked(), std::vector<std::string>{"星灯の装い"});
  // Plays the part of a refused change: 101 is still worn, so the mark must leave the tapped 103.
  view->MarkWorn(101);
  EXPECT_EQ(Marked(), std::vector<std::string>{"いつもの服"});
}

}  // namespace
}  // namespace Lumo
