/*
 * Shows one success effect at a time, along with the animation of the material slots that hold a
 * card. The four buttons for success all go through Show, which clears the stage with
 * HideAllEffects before it starts anything.
 */
#include "presentation/creative/card_enhance_base_effect_controller.h"

#include "outgame/card/enhance/card_enhance_info_view.h"
#include "presentation/creative/sound_cue_point.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

Ref<SceneObject> SecondChild(const Ref<SceneObject>& object) {
  // Null gives null, so calls can be nested without a check at each level.
  return object && object->ChildCount() > 1 ? object->Child(1) : nullptr;
}

}  // namespace

void CardEnhanceBaseEffectController::Initialize(const Shared<BaseInitialData>&) {
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void CardEnhanceBaseEffectController::HideAllEffects() {
  for (const auto& effect : {objNormalSuccess, objRareSuccess, objEpicSuccess, objMaxSuccess}) effect->SetActive(false);
  for (const auto& slot : materialSlots) {
    if (slot && slot->HasCardThumbnail()) slot->ResetDedicateAnimation();
  }
}

void CardEnhanceBaseEffectController::Show(const Ref<SceneObject>& effect, const std::string& cue) {
  // Also switches off the effect about to be shown, so pressing the same button twice plays it
  // from the start.
  HideAllEffects();
  if (IsSoundManagerReady()) MdwSoundMng::Instance()->PlaySe("menu_common", cue);
  effect->SetActive(true);
  for (const auto& slot : materialSlots) {
    if (slot && slot->HasCardThumbnail()) slot->PlayDedicateAnimation();
  }
}

std::vector<Ref<SceneObject>> CardEnhanceBaseEffectController::IconNodes() const {
  std::vector<Ref<SceneObject>> nodes;
  for (const auto& slot : materialSlots) {
    // The icon's place is the second child of the slot's second child; slots without one are left
    // out.
    if (const auto node = slot ? SecondChild(SecondChild(slot->Object())) : nullptr) nodes.push_back(node);
  }
  return nodes;
}

void CardEnhanceBaseEffectController::SpawnDummyCardIcon() {
  for (const auto& node : IconNodes()) {
    // Places already filled are skipped, so repeated presses do not pile up icons.
    if (node->ChildCount() == 0) Instantiate(objDummyCardIcon, node);
  }
}

void CardEnhanceBaseEffectController::RemoveDummyCardIcon() {
  for (const auto& node : IconNodes()) {
    for (const auto& icon : node->Children()) icon->DestroyNow();
  }
}

}  // namespace Lumo
