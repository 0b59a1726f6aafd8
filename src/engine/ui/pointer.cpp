/*
 * Turns queued pointer input into handler events on scene objects. The functions in Pointer append
 * to the queue of a single Finger, and Dispatch later takes inputs off it, moves the finger,
 * hit-tests the draw list and sends the events. The targets for press, click and drag are chosen
 * at the press and kept, so a drag stays with its object after the finger has left it. Handlers
 * run in the middle of this and may change the scene, so the code looks up its targets before it
 * sends.
 */
#include "engine/ui/pointer.h"

#include <deque>

#include "base/seq.h"
#include "engine/render/draw_list.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text_field.h"

namespace Lumo {
namespace {

// Scaled by PixelsPerUnit where it is used: at 2 pixels per unit a drag starts 20 pixels from the
// press.
constexpr float kDragThreshold = 10;  // Units.

struct Input {
  enum class Kind { Press, Move, Release, Wheel } kind;
  Vec2 position;
  float notches = 0;
};

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
  if (!object) return {};
  return seq::Where(object->GetComponents<Component>(), [](const Ref<Component>& component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.Get());
  });
}

// Stops at the first object, starting with the given one, that has a handler of at least one of
// the listed kinds. Ends with null when no ancestor has one.
template <class... Handlers>
Ref<SceneObject> Bubble(Ref<SceneObject> object) {
  while (object && (HandlersOn<Handlers>(object).empty() && ...)) object = object->Parent();
  return object;
}

template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter), const Argument& argument) {
  for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
    // The list was made before the first handler ran, so the Ref is tested again here: an earlier
    // handler may have destroyed this component. The cast goes sideways from Component to the
    // interface, which needs dynamic_cast.
    if (component) RunLogged([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
  }
}

class Finger {
 public:
  std::deque<Input> queue;
  PointerEvent event;
  bool enabled = true;
  bool down = false;
  bool wasPressed = false;
  bool wasReleased = false;

  // A press and its release never share a frame, since the game watches for each.
  void Dispatch() {
    wasPressed = wasReleased = false;
    // What is left in the queue waits for the next call. Press, Release, Press queued together
    // take three calls.
    while (!queue.empty() && !wasPressed && !wasReleased) {
      const Input input = queue.front();
      queue.pop_front();
      // Comes before the input's own action, so a release at a new place first drags to that place
      // and then ends the drag.
      MoveTo(input.position);
      if (input.kind == Input::Kind::Press && !down) Press();
      if (input.kind == Input::Kind::Release && down) Release();
      if (input.kind == Input::Kind::Wheel) Send(Bubble<WheelHandler>(Hit()), &WheelHandler::OnWheel, input.notches);
    }
  }

 private:
  // While disabled the finger hits nothing, but its position and the pressed flags still follow
  // the input.
  Ref<SceneObject> Hit() const { return enabled ? Pointer::HitTest(event.position) : nullptr; }

  void Press() {
    down = wasPressed = true;
    // Starts a fresh event: delta is zero and dragging is false again, and only the position
    // carries over.
    event = {.position = event.position, .pressPosition = event.position, .hit = Hit()};
    const Ref<UiTextField> field = UiTextField::Focused();
    // A press on nothing also ends the edit. This happens before the press handlers run.
    if (field && !(event.hit && event.hit->IsWithin(field->Object()))) RunLogged([&] { field->EndEdit(); });
    // The three targets may be different objects, for example a button inside a scrolling list.
    // They are found before the first handler can alter the tree.
    pressed = Bubble<PressHandler, ClickHandler>(event.hit);
    clicked = Bubble<ClickHandler>(event.hit);
    dragged = Bubble<DragHandler>(event.hit);
    Hover(event.hit);
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnPotentialDrag, event);
  }

  void MoveTo(Vec2 position) {
    event.delta = position - std::exchange(event.position, position);
    // A finger that is up only updates its position, so hovering takes place only during a press.
    if (!down || event.delta == Vec2()) return;
    event.hit = Hit();
    Hover(event.hit);
    if (!dragged) return;
    // Measured from the press and not summed over the moves, so jitter around one point does not
    // start a drag.
    if (!event.dragging && (position - event.pressPosition).Length() >= kDragThreshold * Screen::PixelsPerUnit())
      BeginDrag();
    if (event.dragging) Send(dragged, &DragHandler::OnDrag, event);
  }

  void BeginDrag() {
    event.dragging = true;
    // Covers the whole way from the press, so that the movement below the threshold is not lost.
    // At one pixel per unit, moves to 6 and then 12 send nothing at first, then begin with a delta
    // of 12. MoveTo sends OnDrag with this same delta right after.
    event.delta = event.position - event.pressPosition;
    Send(dragged, &DragHandler::OnBeginDrag, event);
    // An object that takes both press and drag keeps its press and may still be clicked. Otherwise
    // the pressed object gets its up event now, and clearing it keeps Release from sending a
    // second one.
    if (pressed == dragged) return;
    Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
    clicked = nullptr;
  }

  void Release() {
    down = false;
    wasReleased = true;
    event.hit = Hit();
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (IsClickOf(clicked)) Send(clicked, &ClickHandler::OnPointerClick, event);
    if (event.dragging) Send(dragged, &DragHandler::OnEndDrag, event);
    Hover(nullptr);
  }

  // A release over the control that was pressed clicks it. So does a finger that stayed put while the control slid
  // from under it, as a screen's parts do as they come in: the tap was the control's, whatever slid in its place.
  bool IsClickOf(const Ref<SceneObject>& control) const {
    // Answers two cases at once: false for a null control, true when the release is over the
    // control.
    if (!control || Bubble<ClickHandler>(event.hit) == control) return !!control;
    const bool isStill = (event.position - event.pressPosition).Length() < kDragThreshold * Screen::PixelsPerUnit();
    return isStill && !event.dragging && control->IsActiveInHierarchy();
  }

  // The finger is over the hit object and all its ancestors.
  void Hover(Ref<SceneObject> hit) {
    std::vector<Ref<SceneObject>> now;
    for (; hit; hit = hit->Parent()) now.push_back(hit);
    // Objects in both lists get no event: going from one button to its neighbour in a panel sends
    // exit and enter to the buttons and nothing to the panel. The new list is stored before
    // handlers run.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered, now);
    for (const Ref<SceneObject>& object : before) {
      if (!seq::Contains(now, object)) Send(object, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<SceneObject>& object : now) {
      if (!seq::Contains(before, object)) Send(object, &HoverHandler::OnPointerEnter, event);
    }
  }

  Ref<SceneObject> pressed, clicked, dragged;
  std::vector<Ref<SceneObject>> hovered;
};

Finger& TheFinger() {
  // Made at first use and never deleted, so its Refs are not torn down during static destruction.
  static Finger* finger = new Finger;
  return *finger;
}

bool PassesFilters(SceneObject& object, Vec2 screenPoint) {
  // An object without filters passes. One that fails a filter lets the search go on to the items
  // beneath it.
  return seq::All(HandlersOn<HitFilter>(&object),
                  [&](const Ref<Component>& filter) { return dynamic_cast<HitFilter&>(*filter).IsHit(screenPoint); });
}

}  // namespace

Vec2 PointerEvent::LocalPosition(const SceneObject& object) const {
  return object.WorldToLocal(Vec3::From(Screen::ToUnits(position))).XY();
}

Ref<SceneObject> TopmostHit(const std::vector<DrawItem>& items, Vec2 screenPoint) {
  // Goes backwards because later items are drawn over earlier ones.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->catchesPointer && item->Contains(screenPoint) && PassesFilters(*item->object, screenPoint))
      return item->object;
  }
  return nullptr;
}

namespace Pointer {

Vec2 Position() { return TheFinger().event.position; }
bool IsDown() { return TheFinger().down; }
bool WasPressed() { return TheFinger().wasPressed; }
bool WasReleased() { return TheFinger().wasReleased; }
void SetEnabled(bool enabled) { TheFinger().enabled = enabled; }
bool IsEnabled() { return TheFinger().enabled; }
Ref<SceneObject> HitTest(Vec2 screenPoint) { return TopmostHit(CollectDrawList(), screenPoint); }

void Press(Vec2 screenPoint) { TheFinger().queue.push_back({Input::Kind::Press, screenPoint}); }
void Release(Vec2 screenPoint) { TheFinger().queue.push_back({Input::Kind::Release, screenPoint}); }
void Wheel(Vec2 screenPoint, float notches) { TheFinger().queue.push_back({Input::Kind::Wheel, screenPoint, notches}); }

void Move(Vec2 screenPoint) {
  std::deque<Input>& queue = TheFinger().queue;
  // Successive moves collapse into the newest. No distance is lost, since MoveTo works out the
  // delta from the finger's last position, and a move is not merged across a press or release.
  if (!queue.empty() && queue.back().kind == Input::Kind::Move) queue.pop_back();
  queue.push_back({Input::Kind::Move, screenPoint});
}

void Dispatch() {
  RunLogged([] { TheFinger().Dispatch(); });
}

}  // namespace Pointer

}  // namespace Lumo
