/*
 * Finds scene objects and their components and changes them. Most setters go through With, which
 * applies a change when the target exists and reports whether it did. Lookups by child name pass a
 * null parent or child on as null, so they can be chained without checks in between. SetSprite,
 * SetRectTransformY, the movement checks, DestroyChildGo and PrintComponentsList use `go` directly
 * and need a real object.
 */
#include "core/util/go_util.h"

#include <filesystem>

#include "base/seq.h"
#include "core/file_manager.h"
#include "engine/scene/catalogue.h"
#include "engine/ui/controls.h"

namespace Lumo {
namespace {

using Go = GoUtil::Go;

// Runs `change` on the target when there is one, and tells whether there was.
template <class T, class F>
bool With(const Ref<T>& target, F change) {
  if (target) change(*target);
  return static_cast<bool>(target);
}

// A null object gives null silently, while an object without a Graphic is also logged as an error.
Ref<Graphic> ColoredPartOf(const Go& go) {
  if (!go) return nullptr;
  const Ref<Graphic> graphic = go->GetComponent<Graphic>();
  if (!graphic) Debug::LogError("カラーコンポーネントがない:" + go->name);
  return graphic;
}

}  // namespace

// The new object is named after the last part of the path, so "ui/Button" makes a "Button".
// EC::Check limits the error to the first time its key is counted, until the counts are cleared.
Go GoUtil::CreatePrefab(const std::string& path, const Go& parent) {
  if (ui::Node node = Catalogue::Get().Template(path))
    return CreatePrefab(node.Named(std::filesystem::path(path).filename()), parent);
  if (EC::Check(path)) Debug::LogError("読めない path : " + path);
  return nullptr;
}

Go GoUtil::CreatePrefab(const ui::Node& obj, const Go& parent) {
  if (obj) return Instantiate(obj, parent);
  Debug::LogError("obj is Null");
  return nullptr;
}

// Compares the name of the component's own runtime type, so the name of a base class finds
// nothing. A null `go` is logged and then ends at the null child.
Ref<Component> GoUtil::GetChildComponent(const Go& go, const std::string& childName, const std::string& componentName) {
  if (!go) Debug::LogWarning("go is null:" + childName + "/" + componentName);
  const Go child = GetChildGo(go, childName);
  if (!child) return nullptr;
  return seq::Find(child->GetComponents<Component>(), [&](const Ref<Component>& each) {
    const Component& component = *each;
    return TypeName(typeid(component)) == componentName;
  });
}

// Climbs until the name matches or the root has been passed. In the second case `go` is null and
// is itself the result.
Go GoUtil::FindParent(const Go& go, const std::string& name) {
  return !go || go->name == name ? go : FindParent(go->Parent(), name);
}

bool GoUtil::SetParent(const Go& go, const Go& parentGo, bool worldPositionStays) {
  // The parent is tested first, so a null parent leaves the object where it is instead of
  // detaching it.
  return parentGo && With(go, [&](SceneObject& object) { object.SetParent(parentGo, worldPositionStays); });
}

bool GoUtil::SetChildEnable(const Go& go, const std::string& childName, bool b) {
  return With(GetChildGo(go, childName), [&](SceneObject& child) { child.SetActive(b); });
}

bool GoUtil::SetChildEnableToggle(const Go& go, const std::string& childName) {
  return With(GetChildGo(go, childName), [](SceneObject& child) { child.SetActive(!child.IsActiveSelf()); });
}

// False means either that the toggle is off or that there is none.
bool GoUtil::CheckChildToggle(const Go& go, const std::string& name) {
  const Ref<UiToggle> toggle = GetChildComponent<UiToggle>(go, name);
  return toggle && toggle->IsOn();
}

bool GoUtil::SetChildText(const Go& go, const std::string& childName, const std::string& str) {
  return With(GetChildComponent<UiText>(go, childName), [&](UiText& text) { text.SetText(str); });
}

std::string GoUtil::GetChildText(const Go& go, const std::string& childName) {
  const Ref<UiText> text = GetChildComponent<UiText>(go, childName);
  return text ? text->Text() : "";
}

void GoUtil::SetChildTextMeshParam(const Go& go, const std::string& childName, const UiText& textMesh) {
  With(GetChildComponent<UiText>(go, childName), [&](UiText& text) {
    // Works on a copy of the whole style, so that everything but the alignment stays as the child
    // had it.
    TextStyle style = text.Style();
    style.align = textMesh.Style().align;
    text.SetStyle(style);
  });
}

bool GoUtil::SetChildColor(const Go& go, const std::string& childName, Color col) {
  return With(GetChildComponent<Graphic>(go, childName), [&](Graphic& graphic) { graphic.color = col; });
}

Color GoUtil::GetGoColor(const Go& go) {
  const Ref<Graphic> graphic = ColoredPartOf(go);
  return graphic ? graphic->color : Color::Clear();
}

void GoUtil::SetGoColor(const Go& go, Color col) {
  With(ColoredPartOf(go), [&](Graphic& graphic) { graphic.color = col; });
}

void GoUtil::SetSprite(const Go& go, const Shared<Sprite>& sprite) {
  if (!With(go->GetComponent<UiImage>(), [&](UiImage& image) { image.SetSprite(sprite); }))
    Debug::LogWarning("componentないよ:" + go->name);
}

void GoUtil::SetChildSprite(const Go& go, const std::string& childName, const Shared<Sprite>& sprite) {
  // SetSprite dereferences its object, so a missing child has to be stopped here.
  if (const Go child = GetChildGo(go, childName)) SetSprite(child, sprite);
}

void GoUtil::SetTexture(const Go& go, const Shared<Texture>& tex) {
  SetSprite(go, SpriteUtil::CreateFromTexture2D(tex));
}

void GoUtil::SetChildTexture(const Go& go, const std::string& childName, const Shared<Texture>& tex) {
  SetChildSprite(go, childName, SpriteUtil::CreateFromTexture2D(tex));
}

// Reads and decodes the pictures anew on each call, and keys them by file name without the
// extension: "icon.png" is found as "icon".
std::map<std::string, Shared<Sprite>> GoUtil::LoadSpriteDic(const std::string& spriteFile) {
  std::map<std::string, Shared<Sprite>> sprites;
  FileManager::WalkDirectoryTree(
      FileManager::GetDataPath("Resources/" + spriteFile), [&](bool isDirectory, const std::string& path) {
        if (isDirectory || !path.ends_with(".png")) return !isDirectory;
        const Shared<Sprite> sprite =
            Sprite::Of(Texture::Decoding(std::string(AsText(FileManager::ReadBinary(path).value()))));
        sprite->name = std::filesystem::path(path).stem();
        sprites[sprite->name] = sprite;
        return true;
      });
  return sprites;
}

Shared<Sprite> GoUtil::LoadSprite(const std::string& spriteFile, const std::string& spriteName) {
  // The whole folder is loaded to pick one sprite. Indexing the temporary map with an unknown name
  // yields a null entry, which the next line tests for.
  const Shared<Sprite> sprite = LoadSpriteDic(spriteFile)[spriteName];
  if (!sprite) Debug::LogWarning("spriteないよ:" + spriteFile + "|" + spriteName);
  return sprite;
}

bool GoUtil::SetChildLocalPoscale(const Go& go, const std::string& childName, Vec3 pos, Vec3 scale) {
  return With(GetChildGo(go, childName), [&](SceneObject& child) {
    child.SetLocalPosition(pos);
    child.SetLocalScale(scale);
  });
}

void GoUtil::SetRectTransformY(const Go& go, float offset, float height) {
  // The vertical offsets are measured downward: offset 10 and height 30 put the top at -10 and the
  // bottom at -40. The horizontal offsets are kept.
  go->SetOffsets({go->OffsetMin().x, -offset - height}, {go->OffsetMax().x, -offset});
}

// From 0 toward 10 with `lerp` 0.5 and `sub` 2, the first call steps to 2 and then halfway to 6,
// and gives false. The second steps to 8 and then 9, which is closer than 2, so it snaps to 10 and
// gives true.
bool GoUtil::CheckMoveTo(const Go& go, Vec3 target, float lerp, float sub) {
  const Vec3 position = go->LocalPosition();
  // With `sub` at zero the clamp can't succeed even on the target, because no length is below
  // zero. The comparison then reports the arrival and keeps a zero vector from being normalized.
  if (CheckDistanceClamp(go, target, sub) || position == target) return true;
  go->SetLocalPosition(Lerp(position + (target - position).Normalized() * sub, target, lerp));
  return CheckDistanceClamp(go, target, sub);
}

bool GoUtil::CheckDistanceClamp(const Go& go, Vec3 target, float sub) {
  // The limit itself does not count as near: a distance equal to `sub` leaves the object in place.
  if ((target - go->LocalPosition()).Length() >= sub) return false;
  go->SetLocalPosition(target);
  return true;
}

void GoUtil::DestroyChildGo(const Go& go) {
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (int index = go->ChildCount() - 1; index >= 0; --index) go->Child(index)->Destroy();
}

void GoUtil::SafeDeleteGo(const Go& go) {
  if (go) go->Destroy();
}

std::string GoUtil::PrintComponentsList(const Go& go) {
  std::string text = "↓↓↓ComponentList↓↓↓\n";
  for (const auto& owned : go->OwnedComponents()) {
    const Component& component = *owned;
    text += Format("{0} ({1})\n", go->name, TypeName(typeid(component)));
  }
  return text;
}

}  // namespace Lumo
