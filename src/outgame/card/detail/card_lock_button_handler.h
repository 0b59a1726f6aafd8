// The button that makes an owned card a favourite, or stops it being one. It changes only after the server has agreed.
#pragma once

#include "base/shared.h"
#include "engine/ui/node.h"

namespace Lumo {

class CardDetailParamEntity;

class CardLockButtonHandler : public Component {
 public:
  // Told the new state after each switch that the server granted.
  Callback<void(bool)> LockChangedCallback;
  void SetLockChangedCallback(Callback<void(bool)> callBack) { LockChangedCallback = std::move(callBack); }

  ui::Node Layout();
  void Initialize(const Shared<CardDetailParamEntity>& card) { cardDetailData = card; }
  void SetLockActive(bool active);
  void OnClick();

 private:
  void OnSwitched(bool isLocked);

  Shared<CardDetailParamEntity> cardDetailData;
  Ref<SceneObject> imgLock, imgUnlock;
  bool lockFlag = false;
};

}  // namespace Lumo
