// A small panel that follows the finger while it rests on a marked object.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/ui/node.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class TweenAlpha;

class ShortMessageView : public Component {
 public:
  ui::Node Layout();
  void SetTexts(const std::string& titleText, const std::string& messageText);
  bool Visibility() const { return Object()->IsActiveSelf(); }
  void SetVisibility(bool visible);

 private:
  Ref<UiText> title, message;
  Ref<TweenAlpha> fade;
  bool isHiding = false;
};

// What a marked object says. It passes the pointer on to the manager for as long as it is enabled.
class TooltipData : public Component, public PressHandler, public HoverHandler, public DragHandler {
 public:
  std::string Title;
  std::string Message;
  Vec2 Offset;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override { OnPointerDown(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }
};

class TooltipManager : public Telmo::SingletonSceneAgent<TooltipManager> {
 public:
  static constexpr char CONTAINER_CANVAS_OBJECT[] = "ShortMessageCanvas";
  static constexpr char SHORT_MESSAGE_PREFAB_PATH[] = "Prefabs/Tooltip";

  void Bind(const Ref<SceneObject>& target, const std::string& title, const std::string& message, Vec2 offset);
  void Unbind(const Ref<SceneObject>& target);
  // Nothing is shown when either text is empty.
  void Show(const std::string& title, const std::string& message);
  void Hide();
  void MoveTo(Vec2 screenPoint, Vec2 offset);
  // The shift that brings `subject` inside `world`.
  static Vec2 getInSightDelta(Rect world, Rect subject);

 private:
  void wakeUp(Callback<> callback);
  Routine loadShortMessagePrefab();

  bool wakedMeUp = false;
  Ref<ShortMessageView> tooltip;
};

}  // namespace Lumo
