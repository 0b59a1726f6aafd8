// Toasts: short messages that need no answer. They stack upwards and fade. A visible web page gets them instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/ui/node.h"

namespace Lumo {

class HeaderFooterController;
class TweenAlpha;
class TweenPosition;

class AlertMessageManagerPrefab : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& message);
  // The newest toast has nothing below it and fades in; an older one makes room for `rectBottom`.
  void PlayAnim(const Ref<SceneObject>& rectBottom);
  int64_t shownFrame = 0;

 private:
  static constexpr float fSpace = 8;

  void EndAnim();

  Ref<TweenAlpha> tweenAlpha;
  Ref<TweenPosition> tweenPosition;
  Ref<UiText> textComment;
};

class AlertMessageManager : public SingletonSceneAgent<AlertMessageManager> {
 public:
  ui::Node Layout();
  // The same text is not shown twice in a row within a short time.
  void Show(const std::string& message);
  void ShowInDevelopment() { Show("開発中です"); }
  void RemovePool(const Ref<AlertMessageManagerPrefab>& toast);
  // Takes away the toasts shown before that frame, as their screen has gone.
  void RemoveShownBefore(int64_t frame);

 private:
  static constexpr int iViewMaxNum = 5;

  void checkAlertMessage() { isShow = false; }
  // Where a new run of toasts goes: over the footer's explanation line, where the toast fits there; else above the
  // footer, clear of the cards, slots and rows that most toasts speak of, or in the upper third when the touch that
  // brought it was on a button at that height.
  Ref<SceneObject> GridFor(const AlertMessageManagerPrefab& toast) const;
  Ref<SceneObject> GridAwayFromTouch() const;
  // A run of toasts over the footer's explanation line hides the line, whose scrolling text would show around them,
  // until the run's last toast has gone.
  void HideFooterLine();
  void ShowFooterLineAgain();

  Ref<SceneObject> transGrid;  // the one in use
  Ref<SceneObject> upperGrid, lowerGrid, footerGrid;
  std::vector<Ref<AlertMessageManagerPrefab>> objListPool;
  Ref<HeaderFooterController> quietFooter;  // whose explanation line the toasts stand over
  bool isShow = false;
  std::string showingMsg;
};

}  // namespace Lumo
