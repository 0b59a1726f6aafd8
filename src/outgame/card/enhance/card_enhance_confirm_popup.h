// The training's confirmation: the materials to be spent, the warnings, and the request that merges them.
#pragma once

#include "api/callbacks.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"

namespace Lumo {

class CardEnhanceInMaterialListPrefab;
class UiText;
struct CardEnhanceRes;

// The confirmation that sends the merge.
class CardEnhanceConfirmPopupController : public Component {
 public:
  ui::Node Layout();
  void Initialize(const std::vector<Ref<CardEnhanceInMaterialListPrefab>>& slots, Callback<> doEnhance,
                  Callback<> onPopClose);
  void DoEnhance();

 private:
  Routine Send();
  void OnSuccess(const Shared<CardEnhanceRes>& res);
  void OnError(const Errors& errors);
  void setWarningMessage(std::string& warning) const;
  void StartPresentation();

  Ref<SceneObject> transGrid;
  Ref<UiText> messageText, warningMessageText, skillEffectLevelText;
  ui::Node objItemListPrefab;
  int32_t bonusType = 0;
  std::vector<Ref<CardEnhanceInMaterialListPrefab>> materialCardList;
  Callback<> doEnhance, onPopClose;
  std::vector<int64_t> consumed;
  bool isSending = false;
};

}  // namespace Lumo
