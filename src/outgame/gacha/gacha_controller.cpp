// The gacha screen's entry, its tutorial and its back key.
#include "outgame/gacha/gacha_controller.h"

#include "api/server_time_utility.h"
#include "core/save/pref_store_key.h"
#include "outgame/gacha/gacha_result_view.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_task_cleaner.h"

namespace Lumo {

void GachaController::Initialize(const Shared<BaseInitialData>& data) {
  HeaderFooterController::Instance()->SetExplainText("");
  const bool returnsToGacha =
      SceneLoader::Instance()->HasCameBackAgain() && !GachaTransitionData::LastFacedGachaType.empty();
  // Coming back to the screen with a remembered gacha type opens the list on that type and sets
  // the caller's data aside; with an empty type the data is used as it came.
  list.Reload(returnsToGacha ? Shared<BaseInitialData>(GachaList::FocusOn(GachaTransitionData::LastFacedGachaType))
                             : data);
  gachaView->SetActive(true);
  gachaResultView->SetActive(false);
  BgmCallLogic::PlayBgmGacha();
  // The callback captures the image list rather than the controller, so the cleanup does not go
  // through the screen.
  SceneTaskCleaner::Instance()->Add(Unowned([images = list.ImageList()] { GachaList::cleanupScene(*images); }));

  if (!tutorial->IsTutorial())
    return Preferences::SetString(PrefStoreKey::ViewedGachaIndexTime, ServerTimeUtility::Now().ToString());
  tutorial->Initialize();
  StartRoutine(PlayTutorialOnceShown());
}

Routine GachaController::PlayTutorialOnceShown() {
  // The tutorial waits until the view reports its blocks as loaded.
  co_await Until([&] { return gachaView->IsLoadedGachaBlockView; });
  tutorial->PlayTutorial();
}

// True means the key was used up by closing the open result, through the same handler as its OK;
// false leaves the key to the caller.
bool GachaController::ExecBeforeChangeView() {
  if (!gachaResultView->Object()->IsActiveSelf()) return false;
  gachaResultView->OnClickOk();
  return true;
}

}  // namespace Lumo
