// Steps that look behind the card screens.
#include <set>

#include "base/format.h"
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "outgame/card/list/card_list_screen.h"
#include "screen/card/card_icon_base_view.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {
namespace {

constexpr int kDragFrames = 8;
constexpr float kDragHeight = 150;

// The cards that the card list's filled cells show now. No card may show in two cells at once.
std::vector<int64_t> ShownCards(const ListScrollViewLoop& list) {
  std::vector<int64_t> shown;
  for (const Ref<SceneObject>& cell : list.GetObjList()) {
    if (!cell->IsActiveSelf()) continue;
    const int64_t id =
        cell->GetComponentInChildren<CardIconBaseView>(true)->GetData()->cardDetailParamEntity->cardDataId;
    if (seq::Contains(shown, id)) throw Failure(Format("Card {0} shows in two cells", id));
    shown.push_back(id);
  }
  return shown;
}

// Pointer places count upwards.
void DragUp(Client& client, Vec2 start) {
  Pointer::Press(start);
  client.Frame();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Pointer::Move(start + Vec2{0, kDragHeight * frame / kDragFrames});
    client.Frame();
  }
  client.RunFor(0.4f);
  Pointer::Release(start + Vec2{0, kDragHeight});
  client.Frame();
}

// `expect every card listed`: drags the card list to its end and checks that each card of the list showed, once.
void ExpectEveryCardListed(Client& client, Arguments&) {
  const auto controller = Scenes::FindComponent<CardListBaseListController>();
  if (!controller) throw Failure("There is no card list");
  const Vec2 start = client.Find("/List");
  std::set<int64_t> seen;
  for (size_t unchanged = 0; unchanged < 3;) {
    const size_t before = seen.size();
    for (const int64_t id : ShownCards(*controller->scrolLoop)) seen.insert(id);
    unchanged = seen.size() == before ? unchanged + 1 : 0;
    DragUp(client, start);
  }
  const auto listed = seq::Select(controller->myUnitModelList, [](const auto& card) { return card->cardDataId; });
  const std::set<int64_t> expected(listed.begin(), listed.end());
  if (expected.size() != listed.size()) throw Failure("The list holds a card twice");
  if (seen != expected) throw Failure(Format("{0} of the {1} cards showed", seen.size(), expected.size()));
}

const Step<Client> kSteps[] = {{"expect every card listed",
                                "drags the card list to its end, each card of the list shown once",
                                ExpectEveryCardListed}};

}  // namespace
}  // namespace Lumo::Drive
