/*
 * Lays out the page as a row of type tabs above three columns: chapters with their text, stages,
 * and the chosen stage with its parts. As ties widgets to the controller's members, and the
 * controller later fills lists and texts through those members.
 */
#include "outgame/quest/debug/debug_quest_list_controller.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// Does not guard the callback itself; the callers wrap theirs in Guard before passing it.
void DebugQuestListController::AddItem(const Ref<SceneObject>& list, const std::string& iconPath,
                                       const std::string& name, Callback<> onChosen) {
  Instantiate(Pressable(Cell(Row({RemoteImage(iconPath).Size(48, 48), Small(name).Grow()}).Gap(8).Align(Anchor::Left)))
                  .OnTap(std::move(onChosen))
                  .Height(68),
              list);
}

std::pair<Ref<SceneObject>, Ref<SceneObject>> DebugQuestListController::AddPart(const std::string& title) {
  Ref<SceneObject> enemies, drops;
  // Takes the Ref by reference, so that As can fill in the caller's variable.
  const auto strip = [](Ref<SceneObject>& icons) { return HorizontalScroll(Row().Gap(4).As(icons)).Height(kIconSize); };
  Instantiate(Row({Caption(title).Width(56), Column({strip(enemies), strip(drops)}).Gap(4).Width(0).Grow()}),
              transParts);
  // Both Refs are read only after Instantiate, since they are tied to real objects when the row is
  // built.
  return {enemies, drops};
}

Node DebugQuestListController::Layout() {
  using Kind = QuestTransitionData;
  UseBackground("bg_room");
  // The main tab starts on, in step with the list that Initialize asks for.
  const auto tab = [this](std::string name, int questType) {
    return Tab(std::move(name)).On(questType == Kind::TYPE_MAIN).OnToggle(Guard([this, questType](bool isOn) {
      // A change of tab also reports the one turned off. Without this test that tab would load its
      // list as well, and two routines would fill the same column.
      if (isOn) StartRoutine(MakeChapterList(questType));
    }));
  };
  const auto info = [](Ref<UiText>& text) { return Paragraph().Plain().FontSize(TypeSize::Tiny).As(text); };
  // The first two columns are fixed at 300 and 270 wide; the third starts from width 0 and grows
  // into what is left.
  return Page(Column(
      {Tabs({tab("メイン", Kind::TYPE_MAIN), tab("イベント", Kind::TYPE_EVENT), tab("サイド", Kind::TYPE_SIDE),
             tab("スペシャル", Kind::TYPE_SPECIAL)}),
       Panel(Row({Column({Scroll(Column().Gap(4).As(transChapters)).Grow(), Well(info(textChapterInfo)).Height(170)})
                      .Gap(8)
                      .Width(300),
                  Scroll(Column().Gap(4).As(transScenes)).Width(270),
                  Column({Row({info(textSceneInfo).Width(0).Grow(), Image().Width(180).As(imageScene)}).Height(200),
                          Well(Scroll(Column().Gap(8).As(transParts))).Grow()})
                      .Gap(8)
                      .Width(0)
                      .Grow()})
                 .Gap(10))
           .Grow()}));
}

}  // namespace Lumo
