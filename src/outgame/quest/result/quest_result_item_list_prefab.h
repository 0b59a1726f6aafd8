// A drop: a box that turns, opens and shows what it held.
#pragma once

#include "base/event.h"
#include "data/save/auto_lap_save_data.h"
#include "engine/ui/node.h"

namespace Lumo {

// Holds the state of a single drop row and the callbacks through which it reports to its owner.
// The owner sets the callbacks and calls SetUI before PlayAnim or SkipAnim, since both work on the
// data kept from SetUI.
class CardDetailParamEntity;
class LongTapView;
class QuestResultPointFadeAnime;
class Tweener;

class QuestResultItemListPrefab : public Component {
 public:
  using ClassItemData = AutoLapRewardClassItemData;
  using EnumDeedBox = Lumo::EnumDeedBox;

  // Neither runs after a skip.
  Callback<> OnEndedAnimation;
  Callback<void(int amount)> OnGoldOpened;
  Event<const Shared<CardDetailParamEntity>&> OnShowCardDetailAction;

  ui::Node Layout();
  void SetUI(const ClassItemData& data);
  void PlayAnim();
  void SkipAnim();
  void PlayFadeAnim();
  void SetCoverSlace(float x, float y, float z) { objCover->SetLocalScale({x, y, z}); }

 private:
  static Shared<Sprite> BoxSprite(EnumDeedBox grade);
  void EndAnimRotate();
  void EndAnim();
  void ShowContents();
  void SetActionLongTap();

  Ref<UiImage> imageDeedBox;
  Ref<SceneObject> objCover, objParticle;
  Ref<Tweener> tweenRotate;
  Ref<LongTapView> longtap;
  Ref<QuestResultPointFadeAnime> fadeAnime;
  ClassItemData classData;
  // Set by SkipAnim and not cleared again in this class's code, so a row that was skipped does not
  // play its opening later.
  bool isSkip = false;
};

}  // namespace Lumo
