/*
 * Gives decorations and effects their text, picture, size and lifetime, and fetches their
 * templates from the pool or from bundles. A decoration copies the colour of the picture it hangs
 * on each frame, while an effect counts its own time, works out its alpha from it and destroys
 * itself at the end. Colour tags in a text carry their own alpha, so an adapter rewrites them
 * whenever the alpha or the text changes.
 */
#include "outgame/scenario/commands/decorations.h"

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "base/text_pattern.h"
#include "core/debug.h"
#include "core/util/go_util.h"
#include "engine/scene/host.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/resource_mng.h"
#include "screen/coroutine_manager.h"

namespace Lumo {
namespace {

// Fades up to this length count as none, which also keeps ShowAlpha from dividing by zero.
constexpr float kShortestFade = 0.001f;

void ShowText(const Ref<SceneObject>& object, const std::string& text) {
  // An empty text leaves the template's own "Text" child as it is.
  if (text.empty()) return;
  GoUtil::SetChildEnable(object, "Text", true);
  GoUtil::SetChildText(object, "Text", text);
}

}  // namespace

void DecorateObj::SetText(const std::string& text) { ShowText(Object(), text); }

void DecorateObj::SetTexture(const std::string& texturePath) {
  if (texturePath.empty()) return;
  // The picture may arrive after the decoration is gone; the guard drops the call then.
  ResourceMng::Instance()->CheckResource(
      texturePath, Guard([this](const Ref<ResourceObject>& loaded) { SetTexture(loaded->GetTexture()); }));
}

void DecorateObj::SetTexture(const Shared<Texture>& tex) {
  if (!tex) return;
  GoUtil::SetChildEnable(Object(), "Image", true);
  GoUtil::SetChildTexture(Object(), "Image", tex);
}

void DecorateObj::SetTime(float time) {
  if (time >= 0) Object()->Destroy(time);
}

void DecorateObj::OnFrame() {
  const Ref<UiImage> parentSr = Object()->Parent()->GetComponent<UiImage>();
  // Under a parent without a picture, the children keep their own colours.
  if (!parentSr) return;
  for (const char* child : {"Image", "Text"}) GoUtil::SetChildColor(Object(), child, parentSr->color);
}

void EffectObj::SetText(const std::string& value) {
  ShowText(Object(), value);
  if (!value.empty()) text = value;
}

void EffectObj::SetScale(float scale) {
  // Without a text the whole object is scaled. With one, only the font size changes, cut to a
  // whole number: 30 at a scale of 1.25 is 37.5 and becomes 37.
  if (text.empty()) return Object()->SetLocalScale(Object()->LocalScale() * scale);
  if (const auto letters = Object()->GetComponentInChildren<UiText>())
    letters->SetFontSize(std::trunc(letters->Style().size * scale));
}

void EffectObj::SetTime(float seconds) {
  // A negative time keeps the one set before.
  if (seconds >= 0) existTime = seconds;
}

void EffectObj::SetFadeTime(float seconds) {
  fadeTime = seconds;
  // Fading in and out needs twice the fade time: 3 seconds of life with a fade of 2 gives the
  // warning, as 3 is less than 4.
  if (existTime < 2 * fadeTime)
    Debug::LogWarning(Format("フェードの時間が、生存時間より長いです:{0} | {1}x2", existTime, fadeTime));
  // Applied at once, so that the first frame does not show the text at full strength.
  ShowAlpha();
  if (const auto textTm = GoUtil::GetChildComponent<UiText>(Object(), "Text"))
    textTm->Object()->GetOrAddComponent<RichtextAlphaAdapter>()->UpdateAlpha(textTm->color.a);
}

void EffectObj::OnFrame() {
  time += Time::Delta();
  if (existTime <= time) return Object()->Destroy();
  ShowAlpha();
}

void EffectObj::ShowAlpha() {
  const float remaining = existTime - time;
  // With 5 seconds of life and a fade of 1, the alpha is 0.25 at 0.25 seconds, 1 in the middle,
  // and 0.4 at 4.6 seconds, when 0.4 remain.
  const float alpha = fadeTime <= kShortestFade ? 1 : Clamp01((remaining < fadeTime ? remaining : time) / fadeTime);
  GoUtil::SetChildColor(Object(), "Text", Color::White().WithAlpha(alpha));
}

// Gives two digits even for small values, as the tag needs: 0 becomes "00" and 1 becomes "ff".
std::string RichtextAlphaAdapter::ConvertTo16(float alpha) { return str::ToLower(ToText(ToInt(alpha * 255), "X2")); }

void RichtextAlphaAdapter::UpdateAlpha(float alpha) {
  static const TextPattern colour(R"((<color="?#[a-f0-9]{6})([a-f0-9]{2})?("?>))", true);
  const Ref<UiText> text = GetComponent<UiText>();
  prevAlpha = alpha;
  // Adds the alpha to a tag or replaces the one there: at full alpha, <color=#ff0000> becomes
  // <color=#ff0000ff>. The group is written $01 because hex digits follow it directly, and $1
  // before "80" could be read as group 18.
  prevText = colour.Replace(text->Text(), "$01" + ConvertTo16(alpha) + "$3");
  text->SetText(prevText);
}

void RichtextAlphaAdapter::OnFrame() {
  const Ref<UiText> text = GetComponent<UiText>();
  // Compares with the last result, so the text is rewritten only after a change from outside.
  if (text->color.a != prevAlpha || text->Text() != prevText) UpdateAlpha(text->color.a);
}

Ref<SceneObject> TesselEffectsPool::Create(const std::string& path, const Ref<SceneObject>& parent) {
  if (!HasInstance()) return nullptr;
  const auto entry = seq::Find(Instance()->TesselEffectPrefabList, [&](const auto& each) { return each.Path == path; });
  // Null when the pool has no entry for the path.
  return entry.Prefab ? Instantiate(entry.Prefab, parent) : nullptr;
}

Routine LumoDecorateBundle::LoadBundle(std::string bundleName, Callback<void(const Shared<AssetBundle>&)> callback) {
  constexpr auto kKind = AssetBundleLoader::BundleDataType::Adv;
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
  co_await loader->DownLoadAssetBundleAndGetFilePath(bundleName, nullptr);
  co_await loader->GetDownloadedBundle(bundleName, nullptr, kKind);
  callback(loader->AssetLoad(bundleName, kKind));
}

Routine LumoDecorateBundle::LoadPrefab(std::string argument, Ref<SceneObject> parent,
                                       Callback<void(const Ref<SceneObject>&)> callback) {
  // "fire,effects/Spark" takes Spark from the bundle fire; "effects/Spark" alone takes it from
  // adv_eff_all.
  const std::vector<std::string> names = str::Split(argument, ",");
  const bool namesBundle = names.size() > 1;
  const Lifetime here;
  Shared<AssetBundle> bundle;
  const Ref<CoroutineManager> runner = CoroutineManager::Instance();
  const std::array loads = {
      runner->InvokeCoroutine(LoadMaterial("common_material")),
      runner->InvokeCoroutine(LoadMaterial("adv_eff_material")),
      runner->InvokeCoroutine(LoadBundle(namesBundle ? names.front() : "adv_eff_all",
                                         here.Guard([&](const Shared<AssetBundle>& loaded) { bundle = loaded; })))};
  // All three loads are already running, so the wait is about as long as the slowest.
  for (const RoutineHandle& load : loads) co_await load;
  // If the target went away during the load, the callback is not called at all; null would mean
  // that the template is missing.
  if (!parent) co_return;
  const ui::Node node = bundle ? bundle->LoadTemplate(str::Split(names.at(namesBundle ? 1 : 0), "/").back()) : nullptr;
  callback(node ? Instantiate(node, parent) : nullptr);
}

}  // namespace Lumo
