/*
 * Carries out the script commands that hang decorations, loops and effects on a target, or clear
 * them. Each command finds its target, then branches on its id: clear what hangs there, or make an
 * object from a packaged prefab, the effects pool or a downloaded bundle. Prefab and pool objects
 * are there at once, while bundle objects arrive later through a callback, which does the rest of
 * the setup.
 */
#include "outgame/scenario/commands/decorate_commands.h"

#include "core/debug.h"
#include "core/util/go_util.h"
#include "outgame/scenario/commands/decorations.h"
#include "presentation/creative/material_based_fader.h"

namespace Lumo {
namespace {

constexpr int kOrderOverPicture = 190;

// Logs a missing target and returns null, on which the callers give up.
Ref<SceneObject> RequireTarget(const ScenarioEngine& engine, const std::string& name) {
  const Ref<SceneObject> target = engine.FindTarget(name);
  if (!target) Debug::LogError("target:" + name);
  return target;
}

template <class T>
void DestroyAll(const SceneObject& target) {
  for (const Ref<T>& each : target.GetComponentsInChildren<T>()) each->Object()->Destroy();
}

// Adds to the position the template already has, so an offset built into the template is kept.
void Offset(SceneObject& object, const ScenarioRow& row, float z) {
  object.SetLocalPosition(object.LocalPosition() + Vec3{row.Number("Arg2", 0), row.Number("Arg3", 0), z});
}

// The load ends with the label, so that nothing arrives on the next one's stage.
void LoadFromBundle(ScenarioEngine& engine, const std::string& fileName, const Ref<SceneObject>& target,
                    const Callback<void(const Ref<SceneObject>&)>& onMade) {
  // Each load has its own host, so several can run side by side, and the host removes itself when
  // its load is done.
  const auto host = SceneObject::Create("Loading", engine.stage->Object())->AddComponent<Component>();
  host->StartRoutine(LumoDecorateBundle::LoadPrefab(fileName, target, onMade),
                     host->Guard([host] { host->Object()->Destroy(); }));
}

}  // namespace

void LumoDecorateCommand::DoCommand(ScenarioEngine& engine) {
  const Ref<SceneObject> target = RequireTarget(engine, row.Text("Arg1", "Graphics"));
  if (!target) return;
  if (Id() == "LumoClearDecorate") return DestroyAll<DecorateObj>(*target);
  if (Id() == "LumoDecorate") return PlacePackaged(target);
  if (Id() == "LumoDecorateNeutral")
    return LoadFromBundle(engine, FileName(), target, Method(this, &LumoDecorateCommand::PlaceBundled));
  // Any other id takes its template from the pool. If the pool has none by that name, nothing is
  // placed and nothing is logged.
  if (const Ref<SceneObject> made = TesselEffectsPool::Create(FileName(), target))
    Fill(*made->GetOrAddComponent<DecorateObj>(), true);
}

void LumoDecorateCommand::PlacePackaged(const Ref<SceneObject>& target) const {
  const auto decoration = GoUtil::CreatePrefab<DecorateObj>(FileName(), target);
  if (!decoration) return Debug::LogError("pref:" + FileName());
  // Packaged decorations do not turn, so Arg5 has no effect on them.
  Fill(*decoration, false);
  if (target->GetComponent<UiImage>()) decoration->SetSortingLayer(kOrderOverPicture);
}

void LumoDecorateCommand::PlaceBundled(const Ref<SceneObject>& made) const {
  if (!made) return Debug::LogError("pref:" + FileName());
  const auto decoration = made->GetOrAddComponent<DecorateObj>();
  Fill(*decoration, true);
  const auto layer = made->GetComponentInParent<ScenarioLayer>();
  // Outside any layer, the fixed default order is used instead.
  decoration->AddOrderInLayer(layer ? layer->setting.order : defaultOrder);
}

void LumoDecorateCommand::Fill(DecorateObj& decoration, bool mayFlip) const {
  SceneObject& object = *decoration.Object();
  decoration.SetText(row.Text("Text"));
  decoration.SetTexture(row.Text("Arg6"));
  Offset(object, row, zOffset);
  // Multiplies the template's own scale: a template at 2 with Arg4 at 1.5 ends at 3.
  object.SetLocalScale(object.LocalScale() * row.Number("Arg4", 1));
  // Half a turn about the y axis shows the decoration mirrored.
  if (mayFlip && row.Flag("Arg5", false)) object.SetLocalRotation(object.LocalRotation() - Vec3{0, 180, 0});
}

void LumoLoopDecorateCommand::DoCommand(ScenarioEngine& engine) {
  // Unlike the other commands, a missing target is passed over without a log.
  const Ref<SceneObject> target = engine.FindTarget(row.Text("Arg1", "Graphics"));
  if (!target) return;
  const std::string fileName = row.Text("FileName", "Adv/LoopDecorateObjPF");
  if (Id() == "LumoClearLoopDecorate") {
    for (const Ref<LoopDecorateObj>& loop : target->GetComponentsInChildren<LoopDecorateObj>()) {
      // Only starts the fade to 0, over 1 second if Arg2 is empty; a loop without a fader is left
      // as it is.
      if (const auto fader = loop->GetComponent<MaterialBasedFader>()) fader->StartFade(0, row.Number("Arg2", 1));
    }
  } else if (Id() == "LumoLoopDecorate") {
    // Holds a copy of the file name and not the command, since it is called only after the load.
    LoadFromBundle(engine, fileName, target, Unowned([fileName](const Ref<SceneObject>& made) {
                     if (!GoUtil::CheckComponent<LoopDecorateObj>(made)) Debug::LogError("pref:" + fileName);
                   }));
  } else if (const Ref<SceneObject> made = TesselEffectsPool::Create(fileName, target)) {
    // Clearing looks for LoopDecorateObj, so an object without one could not be cleared later and
    // is removed now.
    if (!made->GetComponent<LoopDecorateObj>()) made->Destroy();
  }
}

void LumoEffectCommand::DoCommand(ScenarioEngine& engine) {
  const Ref<SceneObject> target = RequireTarget(engine, row.Text("Arg1"));
  if (!target) return;
  if (Id() == "LumoClearEffect") return DestroyAll<EffectObj>(*target);
  const std::string fileName = row.Text("FileName", "Adv/EffectObjPF");
  const auto effect = GoUtil::CreatePrefab<EffectObj>(fileName, target);
  if (!effect) return Debug::LogError("pref:" + fileName);
  Offset(*effect->Object(), row, 0);
  // The order of these calls matters: SetScale asks whether a text was set, and SetFadeTime
  // compares the fade with the time set here. The default of 100000 seconds is more than 27 hours,
  // so in practice the effect stays until it is cleared.
  effect->SetTime(row.Number("Arg5", 100000));
  effect->SetText(row.Text("Text"));
  effect->SetScale(row.Number("Arg4", 1));
  effect->SetFadeTime(row.Number("Arg6", 0));
}

}  // namespace Lumo
