/*
 * Shows each graphic as an object named by its label, on a layer made from the book's settings.
 * Draw finds or makes that object, fades out the others on the same layer, places it and hands it
 * the file. A dismissed object stays in the scene while it fades, so lookups go through Shown,
 * which leaves it out. Each frame the layers' children are sorted again, so that depth decides
 * what covers what.
 */
#include "kits/scenario/scenario_stage.h"

#include "base/seq.h"
#include "base/strings.h"
#include "engine/animation/tween.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

// A background grows to cover a screen of any shape.
class PictureObject : public ScenarioGraphicObject {
 public:
  ui::Node Layout() { return ui::Stack({ui::Image().As(image)}); }
  Ref<SceneObject> CurrentObject() const override { return image->Object(); }
  void OnEffectColorsChange(Color multiply) override { image->color = multiply; }

 private:
  void OnDraw(const ScenarioGraphic& next, const ScenarioFile& nextFile, float fadeTime) override {
    // Draw sets graphic only after this call, so it is null just the first time. Drawing the same
    // picture again neither sets the sprite anew nor restarts the fade.
    if (graphic) return;
    image->SetSprite(nextFile.sprite);
    Object()->SetSize(nextFile.sprite->Size() * next.scale);
    Object()->SetPivot(next.pivot);
    image->SetAlpha(0);
    Tweens::Fade(image->Object(), 1, fadeTime);
  }

  // A background stays until the next has covered it.
  void OnFadeOut(float fadeTime) override {
    if (!IsBackground()) Tweens::Fade(image->Object(), 0, fadeTime);
  }

  void OnLateFrame() override {
    if (!IsBackground()) return;
    const Vec2 screen = Screen::SizeInUnits();
    const float shape = screen.x / screen.y / (ScenarioStage::kSize.x / ScenarioStage::kSize.y);
    // The greater of the ratio and its inverse is never below 1, so the picture only grows: a
    // screen shape half that of the stage gives 0.5 and 2, and so a scale of 2.
    image->Object()->SetLocalScale(Vec3::One() * std::max(shape, 1 / shape));
  }

  bool IsBackground() const { return LayerSetting().type == ScenarioLayerType::Bg; }

  Ref<UiImage> image;
};

// How near a layer's child is: its own depth and that of the picture it shows now.
float Depth(const SceneObject& child) {
  const auto graphic = child.GetComponent<ScenarioGraphicObject>();
  const Ref<SceneObject> current = graphic ? graphic->CurrentObject() : nullptr;
  // The picture's depth is added only when it hangs directly under the child: a child at 1 with
  // its picture at -3 counts as -2.
  return child.LocalPosition().z + (current && current->Parent().Get() == &child ? current->LocalPosition().z : 0);
}

// Among children of one order, the nearer (the lower depth) is drawn later, over the farther.
void SortByDepth(const SceneObject& parent, float (*depth)(const SceneObject&)) {
  std::vector<Ref<SceneObject>> children = parent.Children();
  // Stable, so that children of equal depth keep their order from frame to frame. Depths 0, 5 and
  // 2 become 5, 2, 0, which puts the nearest last.
  std::ranges::stable_sort(children, std::greater{}, [&](const Ref<SceneObject>& child) { return depth(*child); });
  for (int index = 0; index < seq::Size(children); ++index) {
    if (children[index]->SiblingIndex() != index) children[index]->SetSiblingIndex(index);
  }
}

}  // namespace

void ScenarioGraphicObject::Draw(const Shared<ScenarioGraphic>& next, const Shared<ScenarioFile>& nextFile,
                                 float fadeTime) {
  // The hook runs before the fields change, so it can still see what was drawn before.
  OnDraw(*next, *nextFile, fadeTime);
  graphic = next;
  file = nextFile;
}

void ScenarioGraphicObject::Dismiss(float fadeTime) {
  // From here on Shown passes it over, so drawing the same label during the fade makes a new
  // object.
  isDismissed = true;
  OnFadeOut(fadeTime);
  Object()->Destroy(fadeTime);
}

ui::Node ScenarioStage::Layout() {
  return ui::Stack()
      .Named("Graphics")
      .Size(kSize.x, kSize.y)
      .Scale(1 / kPixelsPerUnit)
      .Layer(kDisplayLayer)
      .Opacity(1)
      .As(light);
}

void ScenarioStage::OnLateFrame() {
  light->tint = ambientLight;
  for (const Ref<ScenarioLayer>& layer : layers) {
    SortByDepth(*layer->Object(), &Depth);
    for (const Ref<SceneObject>& shown : layer->Object()->Children())
      SortByDepth(*shown, [](const SceneObject& child) { return child.LocalPosition().z; });
  }
}

void ScenarioStage::CreateLayers(const std::vector<ScenarioLayerSetting>& settings) {
  for (const ScenarioLayerSetting& setting : settings) {
    const Ref<SceneObject> layer = SceneObject::Create(setting.name, Object());
    layer->SetLocalPosition(Vec3::From(setting.center));
    layer->sortingOrder = setting.order;
    layers.push_back(layer->AddComponent<ScenarioLayer>());
    layers.back()->setting = setting;
  }
}

void ScenarioStage::Clear() {
  for (const Ref<SceneObject>& child : Object()->Children()) {
    // Layers are kept, since they are created only once, when the book is read; the loop below
    // empties them.
    if (!child->GetComponent<ScenarioLayer>()) child->DestroyNow();
  }
  for (const Ref<ScenarioLayer>& layer : layers) {
    for (const Ref<SceneObject>& child : layer->Object()->Children()) child->DestroyNow();
  }
}

void ScenarioStage::Draw(ScenarioLayerType type, const Shared<ScenarioGraphic>& graphic,
                         const Shared<ScenarioFile>& file, const ScenarioRow& row, float fadeTime) {
  Ref<ScenarioGraphicObject> drawn = FindShown(graphic->label);
  Ref<ScenarioLayer> layer = FindLayer(row.Text("Arg3", drawn ? drawn->LayerSetting().name : ""));
  // Reached when Arg3 names no known layer, or when it is missing and the graphic is not yet
  // shown.
  if (!layer) layer = seq::Find(layers, [&](const auto& each) { return each->setting.type == type; });
  if (!layer) return row.LogError("There is no layer for " + graphic->label);

  for (const Ref<ScenarioGraphicObject>& other : Shown()) {
    // A layer holds one graphic at a time, apart from those still fading out.
    if (other != drawn && other->Object()->Parent() == layer->Object()) other->Dismiss(fadeTime);
  }
  if (!drawn) {
    const ui::Node node = file->sprite ? ui::View<PictureObject>() : characterTemplate;
    // The object's name must be the label, as FindShown goes by it.
    drawn = Instantiate<ScenarioGraphicObject>(ui::Node(node).Named(graphic->label).Position({}), layer->Object());
  } else if (drawn->Object()->Parent() != layer->Object()) {
    drawn->Object()->SetParent(layer->Object());
    drawn->OnRenderOrderChange(layer->setting.order);
  }
  // A missing or unreadable coordinate stays as it is: from 100, 0, an Arg4 of 250 alone gives
  // 250, 0. The z is kept, as OnLateFrame sorts by it.
  const Vec3 place = drawn->Object()->LocalPosition();
  drawn->Object()->SetLocalPosition({str::TryParseFloat(row.Text("Arg4")).value_or(place.x),
                                     str::TryParseFloat(row.Text("Arg5")).value_or(place.y), place.z});
  drawn->Draw(graphic, file, fadeTime);
  drawn->OnDrawArgCustom(row);
}

std::vector<Ref<ScenarioGraphicObject>> ScenarioStage::Shown() const {
  return seq::Where(Object()->GetComponentsInChildren<ScenarioGraphicObject>(),
                    [](const auto& shown) { return !shown->IsDismissed(); });
}

std::vector<Ref<ScenarioGraphicObject>> ScenarioStage::Characters() const {
  return seq::Where(Shown(),
                    [](const auto& shown) { return shown->LayerSetting().type == ScenarioLayerType::Character; });
}

Ref<ScenarioGraphicObject> ScenarioStage::FindShown(const std::string& label) const {
  return seq::Find(Shown(), [&](const auto& shown) { return shown->Object()->name == label; });
}

Ref<ScenarioLayer> ScenarioStage::FindLayer(const std::string& name) const {
  return seq::Find(layers, [&](const auto& layer) { return layer->setting.name == name; });
}

Ref<SceneObject> ScenarioStage::FindTarget(const std::string& name) const {
  if (name == "Graphics") return Object();
  // Graphics come before layers, so a shown graphic hides a layer of the same name.
  if (const Ref<ScenarioGraphicObject> shown = FindShown(name)) return shown->Object();
  const Ref<ScenarioLayer> layer = FindLayer(name);
  return layer ? layer->Object() : nullptr;
}

}  // namespace Lumo
