/*
 * Shows one shared message panel while a bound object is pressed, and keeps it within the screen.
 * Bind puts a TooltipData on the target, whose press calls Show, whose drag calls MoveTo and whose
 * release calls Hide. The manager makes the panel on first use, so its requests go through wakeUp.
 */
#include "screen/widget/tooltip_manager.h"

#include "engine/animation/tweener.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "screen/scene/scene_loader.h"
#include "theme/theme.h"

namespace Lumo {

ui::Node ShortMessageView::Layout() {
  // The fade finishes in both directions, so isHiding decides whether the panel stays active.
  const Callback<> onFaded = Guard([this] { SetActive(!isHiding); });
  return ui::Panel(ui::Column({ui::Caption().As(title), ui::Paragraph().As(message)}).Gap(4))
      .Width(420)
      .At(Anchor::Center)
      .Do(Fading(0, 1, 0.1f, {.manual = true, .ignoreTimeScale = true, .onFinished = onFaded}))
      .As(fade);
}

void ShortMessageView::SetTexts(const std::string& titleText, const std::string& messageText) {
  title->SetText(titleText);
  message->SetText(messageText);
}

void ShortMessageView::SetVisibility(bool visible) {
  isHiding = !visible;
  if (visible) SetActive(true);
  fade->Play(visible);
}

void TooltipData::OnPointerDown(const PointerEvent& event) {
  if (!Pointer::IsDown() || Message.empty()) return;
  TooltipManager::Instance()->Show(Title, Message);
  // Places the panel at the pointer at once instead of waiting for the first movement.
  OnDrag(event);
}

void TooltipData::OnDrag(const PointerEvent& event) { TooltipManager::Instance()->MoveTo(event.position, Offset); }

void TooltipData::OnPointerUp(const PointerEvent&) { TooltipManager::Instance()->Hide(); }

// Only the first caller waits for the panel.
void TooltipManager::wakeUp(Callback<> callback) {
  // The first call sets the flag and has its callback wait for the routine. Later calls run theirs
  // at once, even while the panel is still loading, which is why Show and Hide check the tooltip.
  if (std::exchange(wakedMeUp, true)) return callback();
  StartRoutine(loadShortMessagePrefab(), callback);
}

Routine TooltipManager::loadShortMessagePrefab() {
  co_await Until(
      [] { return Scenes::IsLoaded(SceneName::Common) && SceneLoader::Instance()->IsFinishedBaseControllerLoad; });
  // The container is looked up only after the scene is loaded, and the panel needs it as its
  // parent.
  co_await Until([] { return Scenes::FindObject(CONTAINER_CANVAS_OBJECT); });
  tooltip = Instantiate<ShortMessageView>(Catalogue::Get().Template(SHORT_MESSAGE_PREFAB_PATH).Hidden(),
                                          Scenes::FindObject(CONTAINER_CANVAS_OBJECT));
}

void TooltipManager::Bind(const Ref<SceneObject>& target, const std::string& title, const std::string& message,
                          Vec2 offset) {
  wakeUp(Unowned([=] {
    // The target may have been destroyed while the first call was waiting.
    if (!target) return;
    const Ref<TooltipData> data = target->GetOrAddComponent<TooltipData>();
    data->Title = title;
    data->Message = message;
    data->Offset = offset;
    data->SetEnabled(true);
  }));
}

void TooltipManager::Unbind(const Ref<SceneObject>& target) {
  wakeUp(Unowned([target] {
    if (target && target->GetComponent<TooltipData>()) target->GetComponent<TooltipData>()->SetEnabled(false);
  }));
}

void TooltipManager::Show(const std::string& title, const std::string& message) {
  if (title.empty() || message.empty()) return;
  wakeUp(Guard([this, title, message] {
    if (!tooltip) return;
    tooltip->SetTexts(title, message);
    tooltip->SetVisibility(true);
  }));
}

void TooltipManager::Hide() {
  wakeUp(Guard([this] {
    if (!tooltip) return;
    tooltip->SetTexts("", "");
    tooltip->SetVisibility(false);
  }));
}

void TooltipManager::MoveTo(Vec2 screenPoint, Vec2 offset) {
  if (!tooltip) return;
  const auto around = [](Vec2 center, Vec2 size) {
    return Rect{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  };
  const Vec2 wanted = Screen::ToUnits(screenPoint) + offset;
  // On a screen 1000 units wide, reaching from -500 to 500, a panel 200 wide wanted at 450 would
  // end at 550. The shift is -50, which puts its centre at 400.
  const Vec2 shift = getInSightDelta(around({}, Screen::SizeInUnits()), around(wanted, tooltip->Object()->Size()));
  tooltip->Object()->SetWorldPosition(Vec3::From(wanted + shift));
}

Vec2 TooltipManager::getInSightDelta(Rect world, Rect subject) {
  const Vec2 below = world.Min() - subject.Min();
  const Vec2 above = subject.Max() - world.Max();
  // Each side counts only when the panel sticks out there, so a panel fully in sight gets a shift
  // of zero.
  return {std::max(below.x, 0.f) - std::max(above.x, 0.f), std::max(below.y, 0.f) - std::max(above.y, 0.f)};
}

}  // namespace Lumo
