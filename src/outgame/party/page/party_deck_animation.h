// Switches between the panes of a party page. Each callback runs when the outgoing pane has left, before it returns; a
// sequence that is started again drops the earlier callback.
#pragma once

#include "base/callback.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component.h"

namespace Lumo {

class PartyDeckAnimation : public Component {
 public:
  enum class PartyDeckTab { Start, Sub, None };

  // For the pane that is in front already, these two do nothing at all.
  void onAppearStartDeckForSub(Callback<> callback) { Swap(PartyDeckTab::Start, std::move(callback)); }
  void onAppearSubDeck(Callback<> callback) { Swap(PartyDeckTab::Sub, std::move(callback)); }
  void onAppearStartDeckForEx(Callback<> callback);
  void onAppearExDeck(Callback<> callback) { onAppearStartDeckForEx(std::move(callback)); }
  void onAppearCardForTwoPain(Callback<> callback);
  bool CheckPrevPartyDeckTab(PartyDeckTab deckType);

  Ref<SceneObject> transSubDeck;
  Ref<Tweener> uTweenAlphaStartDeck, uTweenExDeck, uTweenAlphaExDeck, uTweenSubDeck, uTweenAlphaSubDeck;

 private:
  static void Play(const Ref<Tweener>& tween, bool isForward);
  void PlayBackThen(const Ref<Tweener>& tween, Callback<> next);
  void Swap(PartyDeckTab tab, Callback<> callback);
  void TweenAlphaSubDeckPlay();

  PartyDeckTab prevPartyDeckTab = PartyDeckTab::None;
};

}  // namespace Lumo
