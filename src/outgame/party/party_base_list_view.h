// The list view of a party screen built on PartyBaseController: the taps of its pages go to that screen.
#pragma once

#include "outgame/party/page/party_list_view_base.h"
#include "outgame/party/party_base_controller.h"

namespace Lumo {

// Needs owner to be set before a tap arrives, as each override passes straight on to it. The click
// methods of the owner are virtual and do nothing in the base, so a screen overrides the ones it
// supports. The long taps end in ready-made methods that open a card's detail, where isFriend
// chooses the route for a slot's own three cards.
class PartyBaseListView : public PartyListViewBase {
 public:
  void OnClickCardGear(Block block) override { owner->OnClickCardGear(block); }
  void OnClickCardSupport1(Block block) override { owner->OnClickCardSupport1(block); }
  void OnClickCardSupport2(Block block) override { owner->OnClickCardSupport2(block); }
  void OnClickMusic(Block block) override { owner->OnClickMusic(block); }
  void OnLongTapGear(Block block, bool isFriend) override { owner->OnLongTapGear(block, isFriend); }
  void OnLongTapSupport1(Block block, bool isFriend) override { owner->OnLongTapSupport1(block, isFriend); }
  void OnLongTapSupport2(Block block, bool isFriend) override { owner->OnLongTapSupport2(block, isFriend); }
  void OnLongTapExCard(ExCardPlace place) override { owner->OnLongTapExCard(place); }
  void OnClickElementInfo() override { owner->OnClickElement(); }
  void OnClickFightInfo() override { owner->OnClickFightInfo(); }
  void OnClickResetDeck() override { owner->OnClickResetDeck(); }

  Ref<PartyBaseController> owner;
};

}  // namespace Lumo
