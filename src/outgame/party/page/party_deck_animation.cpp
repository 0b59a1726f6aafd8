/*
 * Runs each pane switch as two steps: the outgoing tween plays backwards, then its finish handler
 * swaps the content and starts the incoming tween. The tweens' onFinished lists carry the
 * sequence, and prevPartyDeckTab keeps the start and sub panes from being switched to themselves.
 */
#include "outgame/party/page/party_deck_animation.h"

namespace Lumo {

void PartyDeckAnimation::Play(const Ref<Tweener>& tween, bool isForward) {
  // Starting from the far end makes the whole tween run, wherever an earlier play stopped.
  tween->SetTweenFactor(isForward ? 0 : 1);
  tween->Play(isForward);
}

void PartyDeckAnimation::PlayBackThen(const Ref<Tweener>& tween, Callback<> next) {
  tween->onFinished.Clear();
  tween->onFinished.Add(Guard([tween, next] {
    // The handler removes itself first, because next may play this same tween forwards and that
    // finish must not run next again.
    tween->onFinished.Clear();
    next();
  }));
  Play(tween, false);
}

bool PartyDeckAnimation::CheckPrevPartyDeckTab(PartyDeckTab deckType) {
  const bool isSame = deckType == prevPartyDeckTab;
  // Asking also records the tab, so a second call with the same tab returns true and a following
  // Swap to it does nothing.
  prevPartyDeckTab = deckType;
  return isSame;
}

void PartyDeckAnimation::Swap(PartyDeckTab tab, Callback<> callback) {
  if (CheckPrevPartyDeckTab(tab)) return;
  PlayBackThen(uTweenSubDeck, Guard([this, tab, callback] {
                 callback();
                 Play(uTweenSubDeck, true);
                 tab == PartyDeckTab::Start ? transSubDeck->SetAsFirstSibling() : transSubDeck->SetAsLastSibling();
               }));
  TweenAlphaSubDeckPlay();
}

void PartyDeckAnimation::TweenAlphaSubDeckPlay() {
  PlayBackThen(uTweenAlphaSubDeck, Guard([this] { Play(uTweenAlphaSubDeck, true); }));
}

void PartyDeckAnimation::onAppearStartDeckForEx(Callback<> callback) {
  PlayBackThen(uTweenExDeck, Guard([this, callback] {
                 callback();
                 Play(uTweenAlphaStartDeck, true);
               }));
}

void PartyDeckAnimation::onAppearCardForTwoPain(Callback<> callback) {
  onAppearStartDeckForEx(std::move(callback));
  Play(uTweenAlphaExDeck, false);
}

}  // namespace Lumo
