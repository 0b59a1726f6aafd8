// The presentation of a training's grade.
#include "outgame/card/enhance/card_enhance_effect_controller.h"

#include "engine/render/camera.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_icon_base_big_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

using Share = CardEnhanceShareVariable;
constexpr float kPresentationSeconds = 3;  // then the presentation ends by itself

}  // namespace

using CardEnhanceInfoParts::MiniLoading;

void CardEnhanceEffectController::OnCreate() {
  if (PopupManager::Instance()) MiniLoading(true);
  StartRoutine(Present());
}

// Where a grade's words stand, from the middle of the screen: above the big card, which stands lower.
constexpr Vec2 kWordsAboveCard = {0, 210};

Routine CardEnhanceEffectController::Present() {
  co_await Until([] { return SceneLoader::ContainsScene("CommonScene"); });
  if (!MyCanvas) MyCanvas = GetComponent<Canvas>();
  if (MyCanvas) MyCanvas->camera = CommonController::CommonCamera();
  frontCanvas->SetLocalScale({1, 1, 1});
  frontCanvas->SetLocalPosition({1, 1, 1});
  const auto data = MakeShared<CardIconBaseBigView::ClassData>();
  data->Init(Share::BaseCardInfo);
  co_await NextFrame();
  constexpr const char* kCues[] = {"se_menu_success", "se_menu_greatsuccess", "se_menu_supersuccess",
                                   "se_menu_success"};
  if (bonusType >= 1 && bonusType <= 4) {
    const auto grade = static_cast<size_t>(bonusType - 1);
    const auto groups = Groups();
    for (size_t i = 0; i < groups.size(); ++i) (*groups.at(i))->SetActive(i == grade);
    CardIconGenerator::GenerateCardBig(*Anchors().at(grade), data, objCardBigPrefab);
    // The grade's words stand above the card and in front of it, which would otherwise hide them.
    const Ref<SceneObject>& group = *groups.at(grade);
    if (const Ref<SceneObject> words = group->FindDescendant("Words")) {
      words->SetParent(group, true);
      words->SetAnchoredPosition(words->AnchoredPosition() + kWordsAboveCard);
    }
    MdwSoundMng::Instance()->PlaySe("menu_common", kCues[grade]);
  } else {
    CardIconGenerator::GenerateCardBig(Object(), data, objCardBigPrefab);
  }
  if (PopupManager::Instance()) MiniLoading(false);
  closeButton->SetActive(true);
  co_await Seconds(kPresentationSeconds);
  GetComponent<CardEnhanceEffectAnimView>()->EndAnim();
}

void CardEnhanceEffectController::OnClickClose() {
  if (isClosing) return;  // the close button and the animation's end both ask
  isClosing = true;
  StartRoutine(Close());
}

Routine CardEnhanceEffectController::Close() {
  co_await RealSeconds(0.1f);
  // Played in a scene of its own, it has no result to show.
  if (SceneLoader::ContainsScene(SceneName::CardEnhanceInfo))
    CardEnhanceInfoMainController::Instance()->ShowResult(bonusType);
  bonusType = 0;
  if (onCloseAction) onCloseAction();
  (parentObj ? parentObj : Object())->Destroy();
}

void CardEnhanceEffectBaseController::Initialize(const Shared<BaseInitialData>&) { MiniLoading(false); }

}  // namespace Lumo
