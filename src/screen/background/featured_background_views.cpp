/*
 * Drives the views that put a screen's featured character, or its voice alone, into the
 * background. SetupView turns the scene code into an entity, and Show then starts the performance
 * once for that set-up or hiding. Flags rather than the layer's alpha tell whether the character
 * is out, because the layer stays on while the character fades.
 */
#include "screen/background/featured_background_views.h"

#include "data/entity/show_chara_data_entity.h"
#include "screen/background/show_character_view.h"

namespace Lumo {

ui::Node CommonShowCharacterBgView::Layout() {
  return ui::Stack({ui::View<ShowCharacterView>().As(showCharacterView).At(Anchor::BottomLeft, 40, 0)});
}

Routine CommonShowCharacterBgView::SetupView(Shared<ViewData> viewData) {
  const auto data = viewData.As<ShowCharaViewData>();
  // Without a scene code the view keeps the state of its last set-up.
  if (!data || data->sceneCode == SceneCode::None) co_return;
  const Shared<ShowCharaDataEntity> entity = ShowCharaDataEntity::CreateEntity(data->sceneCode);
  if (!entity) co_return;
  // Cleared so that the next ShowCharacter performs the new row, even if a character was standing
  // here before.
  isShowingCharacter = false;
  isFirstHidden = data->IsFirstHidden;
  co_await showCharacterView->SetupView(entity,
                                        {.IsAutoShow = false, .IsSceneChangeRemove = false, .IsCacheRichSpine = true});
}

Routine CommonShowCharacterBgView::Show() {
  // Uses the flag up: the first Show is swallowed, and the second one shows the character.
  if (std::exchange(isFirstHidden, false)) co_return;
  ShowCharacter();
}

void CommonShowCharacterBgView::ShowCharacter() {
  SetCanvasEnabled(true);
  // A repeated Show while the character is out doesn't restart its pose and bubble.
  if (!std::exchange(isShowingCharacter, true)) showCharacterView->ShowCharacter();
  // Has to follow the call above, which may just have opened the bubble.
  if (isHushed) showCharacterView->CloseSpeechBubble();
}

void CommonShowCharacterBgView::HideCharacter() {
  if (std::exchange(isShowingCharacter, false)) showCharacterView->HideCharacter();
}

void CommonShowCharacterBgView::Hush(bool hushed) {
  isHushed = hushed;
  if (hushed) showCharacterView->CloseSpeechBubble();
}

Routine CommonShowCharacterBgView::Hide() {
  HideCharacter();
  co_await DisableAfterFade();
}

Routine CommonShowCharacterBgView::Close() {
  showCharacterView->RemoveCharacter();
  // Must be false before the wait, or DisableAfterFade would take the character for shown again
  // and leave the layer on.
  isShowingCharacter = false;
  co_await DisableAfterFade();
}

Routine CommonShowCharacterBgView::DisableAfterFade() {
  co_await Seconds(ShowCharacterView::kFadeSeconds);
  // The character may have been shown again while it faded.
  if (!isShowingCharacter) SetCanvasEnabled(false);
}

void CommonShowCharacterBgView::CloseImmediate() {
  SetCanvasEnabled(false);
  if (std::exchange(isShowingCharacter, false)) showCharacterView->RemoveCharacterImmediate();
}

Routine CommonShowVoiceOnlyBgView::SetupView(Shared<ViewData> viewData) {
  const auto data = viewData.As<ShowCharaViewData>();
  if (!data || data->sceneCode == SceneCode::None) co_return;
  entity = ShowCharaDataEntity::CreateEntity(data->sceneCode);
  isPlayedVoice = false;
  isFirstHidden = data->IsFirstHidden;
}

Routine CommonShowVoiceOnlyBgView::Show() {
  if (std::exchange(isFirstHidden, false)) co_return;
  SetCanvasEnabled(true);
  // The voice sounds once per set-up, however often the view is shown.
  if (entity && !std::exchange(isPlayedVoice, true)) ShowCharacterView::Speak(entity->GetRandomShowDetail());
}

Routine CommonShowVoiceOnlyBgView::Close() {
  SetCanvasEnabled(false);
  co_return ShowCharacterView::StopVoice();
}

}  // namespace Lumo
