/*
 * Draws the scenario's characters as spine players and keeps their mouths, layers and emphasis in
 * step with the page. A row's arguments pick a motion and a way of lip sync, and the frame step
 * then reads the page or the voice until the line is over. The other components work on the
 * engine's stage: one sets the character layers' height each late frame, and the controllers
 * change or reset each character whenever the page's text changes.
 */
#include "outgame/scenario/adv_characters.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/util/go_util.h"
#include "engine/scene/host.h"
#include "outgame/scenario/adv_engine_starter.h"
#include "outgame/scenario/scenario_views.h"
#include "resource/sound/mdw_sound_object.h"
#include "screen/character/adv_spine_player.h"
#include "screen/character/rich_spine_player.h"

namespace Lumo {
namespace {

// The voice volume from which the mouth opens; quieter stretches of a playing voice close it
// without ending the lip sync.
constexpr float kSpeakingLevel = 0.05f;

}  // namespace

Ref<SceneObject> AdvGraphicObjectSpine::CurrentObject() const {
  return currentSpine ? currentSpine->Object() : nullptr;
}

void AdvGraphicObjectSpine::OnDraw(const ScenarioGraphic& next, const ScenarioFile& nextFile, float fadeTime) {
  // The same object again keeps the running player, so the scale and pivot in next are not applied
  // to it.
  if (file && file->object == nextFile.object) return;
  OnFadeOut(fadeTime);
  const auto player = GoUtil::CreatePrefab<AdvSpinePlayer>(AdvSpinePlayerPrefabPath, Object());
  player->Setup(nextFile.object->GetComponent<RichSpinePlayer>());
  player->SetLayerInOrder(LayerSetting().order);
  player->Object()->SetLocalScale(Vec3::From(next.scale, 1));
  player->SetPivot(next.pivot.x, next.pivot.y);
  // Puts the new player at invisible first, so that the fade in starts from nothing.
  player->FadeOut(0);
  player->FadeIn(fadeTime);
  currentSpine = player;
}

void AdvGraphicObjectSpine::OnFadeOut(float fadeTime) {
  // At most one old picture fades at a time: a second change during a fade removes the older one
  // at once.
  if (fadeOutSpine) fadeOutSpine->Object()->DestroyNow();
  fadeOutSpine = std::exchange(currentSpine, nullptr);
  if (!fadeOutSpine) return;
  fadeOutSpine->SetIsLipMoving(false);
  const Ref<SceneObject> fading = fadeOutSpine->Object();
  // Half a sorting step in depth sets the fading picture apart from the new one, which has the
  // same layer order.
  fading->SetLocalPosition(fading->LocalPosition() - Vec3{0, 0, 0.5f / ScenarioStage::kSortOrderToDepth});
  fadeOutSpine->FadeOut(fadeTime);
  fadeOutSpine->Object()->Destroy(fadeTime);
}

void AdvGraphicObjectSpine::OnDrawArgCustom(const ScenarioRow& arg) {
  const std::string motion = str::Trim(ScenarioPage::StripTags(arg.Text("Arg2")));
  // An Arg2 that holds nothing but tags or spaces is played as written; otherwise the trimmed text
  // without tags names the motion.
  if (!arg.Text("Arg2").empty()) currentSpine->Play(motion.empty() ? arg.Text("Arg2") : motion);
  // A number in Arg4 or Arg5 ends the work here, with the motion already started and the earlier
  // lip sync kept.
  if (str::TryParseFloat(arg.Text("Arg4")) || str::TryParseFloat(arg.Text("Arg5"))) return;

  currentLipSync = ParseEnum<LipSyncOption>(arg.Text("Arg5")).value_or(LipSyncOption::Default);
  // A missing or unknown option becomes Default, which is settled here at once: VoiceSync if the
  // row names a voice, otherwise TextSync.
  if (currentLipSync == LipSyncOption::Default)
    currentLipSync = arg.Text("Voice").empty() ? LipSyncOption::TextSync : LipSyncOption::VoiceSync;
  if (currentLipSync == LipSyncOption::VoiceSync) voiceCueName = AdvSoundName(arg.Text("Voice")).cue;
  // The frame step skips Off, so an open mouth has to be closed here.
  if (currentLipSync == LipSyncOption::Off) currentSpine->SetIsLipMoving(false);
}

void AdvGraphicObjectSpine::OnFrame() {
  if (!currentSpine || currentLipSync == LipSyncOption::Off) return;
  const std::optional<bool> moving = IsMouthMoving(EngineOf(*this)->page);
  currentSpine->SetIsLipMoving(moving.value_or(false));
  // Once the line is over, the mouth stays shut until a later row sets the option again.
  if (!moving) currentLipSync = LipSyncOption::Off;
}

std::optional<bool> AdvGraphicObjectSpine::IsMouthMoving(const ScenarioPage& page) const {
  if (page.CharacterLabel() != Object()->name) return std::nullopt;
  if (currentLipSync == LipSyncOption::VoiceSync) {
    if (!MdwSoundMng::Instance()->IsVoicePlaying(voiceCueName)) return std::nullopt;
    const Ref<MdwSoundObject> voice = MdwSoundMng::Instance()->GetVoice(voiceCueName);
    return voice && voice->GetCurrentVoiceVolume() >= kSpeakingLevel;
  }
  if (page.IsWaitingInput()) return std::nullopt;
  // A line break keeps the mouth as it is: it neither stops a moving mouth nor starts a still one.
  return page.IsTyping() && (page.CurrentLetter() != U'\n' || currentSpine->IsLipMoving());
}

void AdvGraphicObjectSpine::OnEffectColorsChange(Color multiply) {
  if (currentSpine) currentSpine->SetColor(multiply);
}

int AdvGraphicObjectSpine::SortingOrder() const { return currentSpine ? currentSpine->SortingOrder() : 0; }

void AdvGraphicObjectSpine::OnRenderOrderChange(int order) {
  if (currentSpine) currentSpine->SetSortingOrder(order);
}

// Zero unless the screen is taller in shape than the stage, then minus half the extra height. On a
// stage of 1000 by 500, an aspect of 0.75 would give (0.5 - 0.75) * 1000 / 2 = -125.
float AdvCharacterLayerAspectFitter::LayerAddY(float aspect) {
  constexpr Vec2 reference = ScenarioStage::kSize;
  return std::min(0.f, reference.y / reference.x - aspect) * reference.x / 2;
}

void AdvCharacterLayerAspectFitter::OnLateFrame() {
  const float layerAddY = LayerAddY(static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()));
  for (const Ref<ScenarioLayer>& layer : GetComponent<ScenarioEngine>()->stage->Layers()) {
    // Set from the layer's own center and not added to the last position, so the shift does not
    // build up over the frames.
    if (layer->setting.type == ScenarioLayerType::Character)
      layer->Object()->SetLocalPosition(Vec3::From(layer->setting.center + Vec2{0, layerAddY}));
  }
}

void AdvCharacterControllerBase::OnCreate() {
  engine = GetComponent<ScenarioEngine>();
  // Remembers who was on stage as the page began; with NewCharacterInPage, whoever is not in this
  // list counts as new.
  engine->page.onBeginPage.Add(Guard([this] { PageBeginGraphics = engine->stage->Characters(); }));
  engine->page.onChangeText.Add(Method(this, &AdvCharacterControllerBase::OnChangeText));
}

void AdvCharacterControllerBase::OnChangeText() {
  // With NoChangeIfTextOnly, a line without a speaker leaves the last emphasis standing.
  if (Mask == 0 || (engine->page.CharacterLabel().empty() && (Mask & NoChangeIfTextOnly))) return;
  for (const Ref<ScenarioGraphicObject>& graphic : engine->stage->Characters())
    IsTarget(graphic->Object()->name) ? ChangeGraphic(*graphic) : ResetGraphic(*graphic);
}

bool AdvCharacterControllerBase::IsTarget(const std::string& name) const {
  if ((Mask & Talking) && name == engine->page.CharacterLabel()) return true;
  return (Mask & NewCharacterInPage) &&
         !seq::Any(PageBeginGraphics, [&](const auto& graphic) { return graphic && graphic->Object()->name == name; });
}

void AdvCharacterOrderController::ChangeGraphic(const ScenarioGraphicObject& graphic) {
  SceneObject& object = *graphic.CurrentObject();
  object.SetLocalPosition(object.LocalPosition() + Vec3{0, 0, static_cast<float>(changeOrderZ)});
}

// Puts z back to 0, whatever it was, and keeps x and y.
void AdvCharacterOrderController::ResetGraphic(const ScenarioGraphicObject& graphic) {
  SceneObject& object = *graphic.CurrentObject();
  object.SetLocalPosition(Vec3::From(object.LocalPosition().XY()));
}

void AdvCharacterScaleController::ChangeScale(const ScenarioGraphicObject& graphic, float to) const {
  if (transitionTime <= 0) return graphic.Object()->SetLocalScale({to, to, 1});
  Tweens::Scale(graphic.Object(), {to, to, 1}, transitionTime).SetEase(Ease::Linear);
}

}  // namespace Lumo
