// The rarity-up's movie: its pictures, its stars' branch, and its close.
#include "outgame/card/rare_break/card_rare_break_info.h"

#include <algorithm>
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/util/go_util.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_movie_picture.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {
namespace {

using Share = CardRareBreakShareVariable;

}  // namespace

// Builds the stage and its close button, then leaves the rest to Prepare(). Both are made anew for
// each showing, since OnClickMovie() destroys them.
void CardRareBreakMovie::StartMovie() {
  // Screen canvases of their own, beside the scene's pages rather than inside the panel.
  if (!moviecontroller) moviecontroller = GoUtil::CreatePrefab<CardRareBreakController>(moviePrefab);
  if (!moviecontroller) {
    // Without its stage the rarity-up still ends in its result.
    OnClickMovie();
    return;
  }
  moviecontroller->Object()->SetActive(false);
  if (!objCloseButton) objCloseButton = GoUtil::CreatePrefab(closeButtonPrefab);
  if (objCloseButton) {
    if (const Ref<UiButton> button = objCloseButton->GetComponentInChildren<UiButton>())
      button->onClick.Add(Method(this, &CardRareBreakMovie::OnClickMovie));
  }
  SetCloseButtonEnabled(false);
  // The button opens up when Prepare() ends, so its last wait sets the delay.
  StartRoutine(Prepare(), Guard([this] { SetCloseButtonEnabled(true); }));
}

void CardRareBreakMovie::SetCloseButtonEnabled(bool enabled) {
  if (!objCloseButton) return;
  objCloseButton->SetActive(enabled);
  if (const Ref<UiButton> button = objCloseButton->GetComponentInChildren<UiButton>(true)) button->SetEnabled(enabled);
}

// Both pictures are made side by side, and the stage starts only when the two are there. The
// callbacks write into locals of this routine, so they are guarded by a lifetime that ends with
// it.
Routine CardRareBreakMovie::Prepare() {
  Lifetime here;
  Ref<SceneObject> before, after;
  const auto keep = [&here](Ref<SceneObject>& view) {
    return here.Guard([target = &view](const Ref<SceneObject>& made) { *target = made; });
  };
  // Local copies keep both cards alive across the waits, even if the shared variables change.
  const Shared<CardDetailParamEntity> base = Share::BaseCardInfo;
  const Shared<CardDetailParamEntity> broken = Share::AfterCardInfo;
  StartRoutine(CardMoviePicture::MakeFrame(base, base->cardDetailImageName, cardSizeInMovie, Object(), keep(before)));
  StartRoutine(
      CardMoviePicture::MakeFrame(broken, broken->cardDetailImageName, cardSizeInMovie, Object(), keep(after)));
  co_await Until([&] { return before && after; });
  // Below ★3 there is no branch of its own: it plays the first.
  const int branch = std::clamp(base->rarity - 3, 0, 2);
  // A ★4 base gives branch 1 and a ★5 branch 2; a higher rarity stays at 2.
  moviecontroller->Prepare(CardRareBreakParameters{
      .BaseCard = before, .RareBrokenCard = after, .Branch = static_cast<RarityStarsBranch>(branch)});
  MdwSoundMng::Instance()->StopBgm(0.5f);
  moviecontroller->Play();
  co_await Seconds(1);
}

// Also called without a stage, hence the checks.
void CardRareBreakMovie::OnClickMovie() {
  if (moviecontroller) moviecontroller->Object()->SetActive(false);
  if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::Se, 0);
  BgmCallLogic::PlayBgmCardMenu();
  if (moviecontroller) moviecontroller->Object()->Destroy();
  moviecontroller = nullptr;
  if (objCloseButton) objCloseButton->Destroy();
  objCloseButton = nullptr;
  // Last, when the refs are already cleared, so the callback finds the movie fully gone.
  if (callBackFinishMove) callBackFinishMove();
}

}  // namespace Lumo
