/*
 * Sets up and performs one randomly drawn row of a featured character: model, speech bubble and
 * voice. SetupView draws the row, fills the bubble and waits for the model, and only then lets
 * ShowCharacter, HideCharacter and Remove act. A row without a character name runs the same path
 * with the bubble and voice alone. The name of the loaded model is kept between set-ups, so that
 * drawing the same character again needs no second load.
 */
#include "screen/background/show_character_view.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/voice_repositories.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_room_manager.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/lip_sync.h"
#include "screen/character/outgame_rich_spine_view.h"

namespace Lumo {
namespace {

// Keeps the bubble up long enough to read when the row has no voice or a very short one.
constexpr float kShortestSpeechSeconds = 2;

}  // namespace

ui::Node ShowCharacterView::Layout() {
  return ui::Stack({ui::View<OutgameRichSpineView>()
                        .With<OutgameRichSpineVoiceLipSync>()
                        .As(richSpineView)
                        .Size(1000, 1000)
                        .At(Anchor::Top, 0, 50),
                    ui::View<SpeechBubble>().As(speechBubble).At(Anchor::BottomLeft, 20, 76)})
      .Size(480, 680);
}

Routine ShowCharacterView::SetupView(Shared<ShowCharaDataEntity> entity, Option option) {
  // Cleared before anything else, so that calls made during the load do nothing; each early return
  // below leaves it so.
  isSetupCompleted = false;
  if (!entity) co_return Debug::LogError("指定のShowCharaDataEntityがNullです.");
  if (entity->Type() != ShowCharaDataEntity::OnlyCharacter) co_return;
  ViewOption = option;
  isPlayedVoice = false;
  showDetail = entity->GetRandomShowDetail();
  if (!showDetail) co_return;

  isVoiceOnly = showDetail->character.empty();
  SetupSpeechBubble(showDetail->talk);
  co_await SetupCharacter(showDetail->character);
  // Comes after the wait, since ShowCharacter needs the model in place.
  isSetupCompleted = true;
  if (ViewOption.IsAutoShow) ShowCharacter();
}

void ShowCharacterView::SetupSpeechBubble(const std::string& text) {
  // Remembered because the bubble is filled now but opened later; an empty line never opens it.
  isShowSpeechBuddle = speechBubble && !text.empty();
  if (speechBubble) speechBubble->SetUI(text);
}

Routine ShowCharacterView::SetupCharacter(std::string asset) {
  // A model from an earlier row is only faded out. Its name is kept, so a later row with the same
  // asset can fade it in again.
  if (isVoiceOnly) co_return richSpineView->FadeOut(kFadeSeconds);
  // The model is already there, and ShowCharacter still gives it the new row's pose.
  if (asset == loadedCharacterAsset) co_return;
  richSpineView->Initialize();
  loadedCharacterAsset = asset;
  co_await richSpineView->SetUpView({asset, ViewOption.IsSceneChangeRemove}, ViewOption.IsCacheRichSpine);
}

void ShowCharacterView::ShowCharacter() {
  if (!isSetupCompleted) return;
  if (!isVoiceOnly) {
    // The pose is set before the fade, so the character doesn't appear in that of an earlier row.
    richSpineView->PlayPreset(showDetail->presetName);
    richSpineView->FadeIn(kFadeSeconds);
  }
  if (isShowSpeechBuddle) speechBubble->Open(true, ViewOption.IsAutoCloseSpeechBubble, kShortestSpeechSeconds);
  PlayVoice();
}

void ShowCharacterView::HideCharacter() {
  if (!isSetupCompleted) return;
  if (!isVoiceOnly) richSpineView->FadeOut(kFadeSeconds);
  CloseSpeechBubble();
}

void ShowCharacterView::CloseSpeechBubble() {
  if (speechBubble) speechBubble->Close(true);
}

void ShowCharacterView::Remove(bool fades) {
  if (!isSetupCompleted) return;
  if (!isVoiceOnly) {
    // Forgets the name along with the model; otherwise the next set-up with the same asset would
    // skip the load and have nothing to show.
    loadedCharacterAsset.clear();
    fades ? richSpineView->RemoveModel(kFadeSeconds) : richSpineView->RemoveModelImmediate();
  }
  if (speechBubble) speechBubble->Close(fades);
  StopVoice();
}

void ShowCharacterView::PlayVoice() {
  if (!std::exchange(isPlayedVoice, true)) Speak(showDetail);
}

void ShowCharacterView::Speak(const Shared<ShowCharaDetailMstRecord>& detail) {
  const Shared<VoiceMstRecord> voice = VoiceOf(detail);
  if (!voice) return;
  // Must come before PlayVoice, or it would stop the voice just started.
  StopVoice();
  MdwSoundMng::Instance()->PlayVoice(voice->cueSheetName, voice->cueName, "", true);
  VoiceRoomManager::Instance()->AddDataByCueData(voice->cueSheetName, voice->cueName);
}

void ShowCharacterView::StopVoice() { MdwSoundMng::Instance()->StopVoice(0.5f); }

Shared<VoiceMstRecord> ShowCharacterView::VoiceOf(const Shared<ShowCharaDetailMstRecord>& detail) {
  // An id of zero or below means a row without a voice and passes silently, while a positive id
  // that has no record is logged.
  if (!detail || detail->voiceMstId <= 0) return nullptr;
  Shared<VoiceMstRecord> voice = VoiceMstModelRepository::Instance()->GetMstById(detail->voiceMstId);
  if (!voice)
    Debug::LogErrorFormat(
        "指定された voiceMstId={0} に該当するマスタが見つかりませんでした\n[showCharaDetailMstId={1}]",
        detail->voiceMstId, detail->showCharaDetailMstId);
  return voice;
}

Routine ShowBackgroundView::SetupView(Shared<ShowCharaDataEntity> entity) {
  // For an entity of another type the image keeps what it had.
  if (!entity || entity->Type() != ShowCharaDataEntity::OnlyBackground) co_return;
  const Shared<ShowCharaDetailMstRecord> detail = entity->GetRandomShowDetail();
  if (!detail) co_return;
  co_await ImageLoader::Instance()->SpriteGetCo(CommonConst::GetBackgroundImagePath(detail->background),
                                                Method(imageBg, &UiImage::SetSprite));
}

}  // namespace Lumo
