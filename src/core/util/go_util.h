// Making scene objects from templates, and reaching into their children by name or by "a/b" path. A missing child or
// component changes nothing and gives false, null or the empty text.
#pragma once

#include <map>
#include <string>

#include "core/debug.h"
#include "core/util/util.h"
#include "engine/ui/node.h"

namespace Lumo {

struct GoUtil {
  using Go = Ref<SceneObject>;

  // Without a path: a new object that holds just a T.
  template <class T>
  static Ref<T> CreatePrefab(const std::string& path = "", const Go& parent = nullptr) {
    if (path.empty()) return SceneObject::Create(FullTypeName(typeid(T)), parent)->template AddComponent<T>();
    if (const Go made = CreatePrefab(path, parent)) return made->GetComponent<T>();
    if (EC::Check(path)) Debug::LogError("作成できませんでした:" + path);
    return nullptr;
  }
  static Go CreatePrefab(const std::string& path, const Go& parent = nullptr);
  static Go CreatePrefab(const ui::Node& obj, const Go& parent = nullptr);

  static Go GetChildGo(const Go& go, const std::string& name) { return go ? go->Find(name) : nullptr; }
  template <class T>
  static Ref<T> GetChildComponent(const Go& go, const std::string& childName) {
    const Go child = GetChildGo(go, childName);
    return child ? child->GetComponent<T>() : nullptr;
  }
  static Ref<Component> GetChildComponent(const Go& go, const std::string& childName, const std::string& componentName);
  static Go GetParentGo(const Go& go) { return go ? go->Parent() : nullptr; }
  static Go FindChild(const Go& go, const Go& target) { return go && GetParentGo(target) == go ? target : nullptr; }
  static Go FindParent(const Go& go, const std::string& name);  // `go` itself counts
  template <class T>
  static Ref<T> FindParent(const Go& go) {  // `go` itself does not
    const Go parent = GetParentGo(go);
    return parent ? parent->GetComponentInParent<T>() : nullptr;
  }
  static bool SetParent(const Go& go, const Go& parentGo, bool worldPositionStays = false);

  static bool SetChildEnable(const Go& go, const std::string& childName, bool b);
  static bool SetChildEnableToggle(const Go& go, const std::string& childName);
  static bool CheckChildToggle(const Go& go, const std::string& name);

  // The engine has one kind of text and one of picture, on a canvas and in the world alike.
  static bool SetChildText(const Go& go, const std::string& childName, const std::string& str);
  static std::string GetChildText(const Go& go, const std::string& childName);
  static constexpr auto SetChildTextMesh = &SetChildText;
  static void SetChildTextMeshParam(const Go& go, const std::string& childName, const UiText& textMesh);
  static bool SetChildColor(const Go& go, const std::string& childName, Color col);
  static constexpr auto SetChildImageColor = &SetChildColor;
  static Color GetGoColor(const Go& go);
  static void SetGoColor(const Go& go, Color col);
  static void SetSprite(const Go& go, const Shared<Sprite>& sprite);
  static void SetChildSprite(const Go& go, const std::string& childName, const Shared<Sprite>& sprite);
  static void SetTexture(const Go& go, const Shared<Texture>& tex);
  static void SetChildTexture(const Go& go, const std::string& childName, const Shared<Texture>& tex);

  // A sprite file is a folder of pictures among the packaged resources.
  static std::map<std::string, Shared<Sprite>> LoadSpriteDic(const std::string& spriteFile);
  static Shared<Sprite> LoadSprite(const std::string& spriteFile, const std::string& spriteName);

  static bool SetChildLocalPoscale(const Go& go, const std::string& childName, Vec3 pos, Vec3 scale);
  static void SetRectTransformY(const Go& go, float offset, float height);
  static void SetOffsetUDLR(const Go& go, float u = 0, float d = 0, float l = 0, float r = 0) {
    go->SetOffsets({l, d}, {r, u});
  }
  // One step toward `target`: by `sub`, and then the fraction `lerp` of the rest. True once it is there.
  static bool CheckMoveTo(const Go& go, Vec3 target, float lerp, float sub);
  static bool CheckDistanceClamp(const Go& go, Vec3 target, float sub);

  template <class T>
  static void AddComponentAtEmpty(const Go& go) {
    go->GetOrAddComponent<T>();
  }
  template <class T>
  static void SetComponentEnable(const Go& go, bool enable) {
    if (CheckComponent<T>(go)) go->GetComponent<T>()->SetEnabled(enable);
  }
  template <class T>
  static bool CheckComponent(const Go& go) {
    return go && go->GetComponent<T>();
  }

  static void DestroyChildGo(const Go& go);
  static void SafeDeleteGo(const Go& go);
  static std::string PrintComponentsList(const Go& go);
};

struct SpriteUtil {
  static Shared<Sprite> CreateFromTexture2D(const Shared<Texture>& texture) {
    return texture ? Sprite::Of(texture) : nullptr;
  }
};

}  // namespace Lumo
