// A grid of the player's cards on which up to a few are chosen in order, each chosen card showing its place. The
// choice lives in a list that outlives the screen, so that it stays while the player looks elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outgame/card/list/card_base_list_controller.h"

namespace Lumo {

class BaseController;
struct BaseInitialData;
class LongTapView;

class OrderedCardPicker : public CardBaseListController {
 public:
  void PopupOpenSort() override;

  Ref<BaseController> baseController;

 protected:
  // Chooses into `chosen`, which must outlive every screen, at most `most` cards.
  void ChooseInto(std::vector<int64_t>* chosen, int most);
  std::vector<int64_t>& Selection() const { return *chosen; }
  bool IsSelectionFull() const;
  // The card's place in the choice, from 1; 0 when it is not chosen.
  int SelectNo(const Card& card) const;
  // Takes a chosen card out, or adds one while there is room. False when neither happened.
  bool Toggle(const Card& card);

  // Shows the choice beside the grid; the grid is redrawn before.
  virtual void ShowSelection() = 0;
  virtual void OnClickIcon(const Card& card) = 0;
  // A tap on a cell chooses, a long tap opens the card's detail from `route`.
  void WireCell(LongTapView& cell, const Card& card, CardDetailRoute route);
  // The grid, a frame after the screen was built.
  Routine MakeList();
  void ShowCardCount();
  // Closes the screen and then goes back to `sceneName` with what `result` makes of the choice.
  void ReturnWith(const std::string& sceneName, Callback<Shared<BaseInitialData>()> result);

  Ref<UiText> textCardNum;

 private:
  void ShowCardDetail(const Card& card, CardDetailRoute route);

  std::vector<int64_t>* chosen = nullptr;
  int most = 0;
};

}  // namespace Lumo
