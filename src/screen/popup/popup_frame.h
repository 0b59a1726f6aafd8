// The window around an open popup's content. One is made for each opening.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/popup/popup_inner.h"

namespace Lumo {

class TweenScale;

class PopupFrame : public Component {
 public:
  Callback<> actionOpen;
  Callback<> actionClose;

  ui::Node Layout();
  void SetInnerObj(const std::string& title, const Ref<SceneObject>& inner, EnumPopupType popupType,
                   bool activeFullScreenClose);
  void SetUIFrameType(EnumPopupType popupType);
  void SetContentSize();
  void SetUITitle(const std::string& str);
  void Close() { EndCloseAnim(); }
  void CloseComfirm() { EndCloseAnim(); }
  // Takes the content off the stack first, so that the close callback may open it again.
  void EndCloseAnim();
  Ref<SceneObject> GetObjFrameTypeNormal() const { return objFrameTypes.at(0); }

 private:
  // The content size that opens in these times; larger ones take longer.
  static constexpr Vec2 v2AnimBaseSize = {720, 360};
  static constexpr Vec2 v2AnimBaseTime = {0.08f, 0.05f};

  void OnLateFrame() override;
  void OpenTween();
  void ActionOpen() { actionOpen(); }
  void BackObj();

  Ref<SceneObject> transCover;
  std::vector<Ref<SceneObject>> objFrameTypes;  // By EnumPopupType.
  std::vector<Ref<UiText>> textTitle;
  Ref<TweenScale> tweenScaleY;
  Ref<TweenScale> tweenScaleX;
  Ref<SceneObject> fullScreenCloseButton;
  Ref<SceneObject> objInner;
  bool isClosed = false;
};

}  // namespace Lumo
