/*
 * Shows a queue of entries one after another. PlaySequence creates the presentation and starts the
 * first builder; its result comes back through OnBuilt, which has Prepare fill the texts, tags and
 * picture and Play start the matching animator state. OnTap first cuts the entrance short, then
 * asks OnNext for a further entry, and raises OnClose when the queue is empty. Until an entry is
 * staged, `hasBeenPrepared` is false and taps are ignored.
 */
#include "presentation/new_stuff/new_stuff_get_controller.h"

#include "base/format.h"
#include "core/debug.h"
#include "engine/animation/animator.h"
#include "engine/scene/host.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/ui_sound.h"
#include "screen/view_entity.h"

namespace Lumo {
namespace {

using GotStuff = NewStuffGetParameters::GotStuff;

constexpr float kTapGuardSeconds = 0.5f;
constexpr Vec2 kPictureRoom = {300, 420};
// A character's card, whose plate has its title and name in small letters, has more.
constexpr Vec2 kCardRoom = {386, 540};

std::string CaptionOf(const NewStuffGetParameters& entry) {
  using enum NewStuffGetParameters::CaptionVariation;
  switch (entry.Caption) {
    case QuestClearReward:
      return entry.Stuff == GotStuff::Music ? "クリア報酬の記憶" : "初回クリア報酬";
    case VeltraneCardGet:
      return "新しい仲間！";
    case ZederirCardGet:
      return "新しい魔道具！";
    case AccumulationReward:
      return "累計ポイント報酬";
    case MusicReward:
      return "新しい記憶！";
  }
  return "";
}

std::string SummaryOf(const NewStuffGetParameters& entry) {
  if (entry.Stuff == GotStuff::Zederir) return entry.ItemName + "　獲得！";
  if (entry.Stuff == GotStuff::Music) return "記憶：" + entry.ItemName + "　獲得！";
  if (entry.Stuff != GotStuff::Item || entry.ItemName.empty() || entry.NumAmount < 0) return "";
  return Format("{0}×{1}　獲得!", entry.ItemName, entry.NumAmount);
}

}  // namespace

Ref<NewStuffGetController> NewStuffGetController::Create(Callback<> onClose) {
  const ui::Node prefab = ViewEntity::ObjNewStuffGetPrefab();
  const Ref<NewStuffGetController> presentation = prefab ? Instantiate<NewStuffGetController>(prefab) : nullptr;
  if (!presentation) {
    onClose();
    Debug::LogError("演出Prefabの生成に失敗しました.");
    return nullptr;
  }
  presentation->OnClose.Add(std::move(onClose));
  // Added after the caller's callback because it destroys the object that holds this event.
  presentation->OnClose.Add(Method(presentation->Object(), &SceneObject::DestroyNow));
  return presentation;
}

void NewStuffGetController::PlaySequence(std::deque<Builder> builders, Callback<> onClose) {
  if (builders.empty()) return onClose();
  const Ref<NewStuffGetController> presentation = Create(std::move(onClose));
  if (!presentation) return;
  // The presentation waits for taps, which the spinner of the call that brought it would take first.
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The queue and OnNext must be set before the first build, since a cached picture calls OnBuilt
  // from inside BuildNext.
  presentation->queue = std::move(builders);
  presentation->OnNext = Method(presentation, &NewStuffGetController::BuildNext);
  presentation->BuildNext();
}

bool NewStuffGetController::BuildNext() {
  if (queue.empty()) return false;
  const Builder build = queue.front();
  // Taken off before it runs, because a build that fails at once re-enters BuildNext through
  // OnBuilt and must find the next builder at the front. The result true means that a build was
  // started, not that it worked.
  queue.pop_front();
  build(buildHolder, Method(this, &NewStuffGetController::OnBuilt));
  return true;
}

// A later entry that cannot be built leaves the one before it showing. While nothing shows yet, no tap can go on.
void NewStuffGetController::OnBuilt(const Entry& entry) {
  if (hasBeenPrepared) return GoNext(entry);
  if (entry) {
    Prepare(entry);
    Play();
  } else if (!BuildNext()) {
    // Reached when the last remaining builder failed before anything was shown, so the caller's
    // callback still runs.
    OnClose();
  }
}

void NewStuffGetController::Prepare(const Entry& parameters) {
  hasBeenPrepared = false;
  if (!parameters) return Debug::LogError("受け渡された NewStuffGetParameters が null です");
  newStuffGetParameters = parameters;
  isPlayedVoice = false;
  effectContainer->SetActive(false);
  effectContainer->SetActive(true);
  ApplyVisibility();
  StagePicture();
  hasBeenPrepared = true;
}

void NewStuffGetController::Play() {
  if (!hasBeenPrepared) return;
  SetActive(true);
  stateMachine->Play(GetStateName(newStuffGetParameters->Stuff));
}

void NewStuffGetController::GoNext(const Entry& parameters) {
  if (!parameters) return;
  Prepare(parameters);
  Play();
}

void NewStuffGetController::ApplyVisibility() {
  const NewStuffGetParameters& entry = *newStuffGetParameters;
  captionContainer->SetActive(entry.ShowCaption);
  captionText->SetText(CaptionOf(entry));
  touchScreenContainer->SetActive(entry.ShowTouchScreen);
  iconsContainer->SetActive(entry.IsNew || entry.HasStory || entry.HasDress);
  iconNew->SetActive(entry.IsNew);
  iconScenario->SetActive(entry.HasStory);
  iconDress->SetActive(entry.HasDress);
  messageWindowText->SetText(entry.Message);
  messageWindowContainer->SetActive(!entry.Message.empty());
  summaryText->SetText(SummaryOf(entry));
}

// The copy lies over the picture and makes it shine as it arrives.
void NewStuffGetController::StagePicture() {
  const Ref<SceneObject> picture = newStuffGetParameters->StuffImage;
  if (!picture) return;
  // The new picture still hangs under `buildHolder`, so clearing both stages removes only the
  // previous entry's.
  imageStage->DestroyChildren();
  overwrappedImageStage->DestroyChildren();
  picture->SetParent(imageStage);
  const Vec2 room = newStuffGetParameters->Stuff == GotStuff::Character ? kCardRoom : kPictureRoom;
  // The smaller ratio keeps the whole picture inside the room: 600 by 600 in 300 by 420 gives
  // min(0.5, 0.7) = 0.5.
  const float scale = std::min(room.x / picture->Size().x, room.y / picture->Size().y);
  picture->SetLocalScale({scale, scale, 1});
  picture->Copy(overwrappedImageStage);
}

void NewStuffGetController::OnTap() {
  const AnimatorStateInfo state = stateMachine->CurrentState();
  // The product is the time spent in the current state, capped at one pass: with a length of 1, a
  // tap at 0.3 is ignored and one at 0.6 counts. Because of the cap, a clip shorter than the guard
  // would block taps for good.
  if (!OnNext || !hasBeenPrepared || state.length * std::min(state.normalizedTime, 1.f) < kTapGuardSeconds) return;
  const GotStuff stuff = newStuffGetParameters->Stuff;
  if (state.IsName(GetStateName(stuff))) return stateMachine->Play(GetStateLoopName(stuff));
  UiSound::PlayConfirm();
  MdwSoundMng::Instance()->StopVoice(0.5f);
  if (!OnNext()) OnClose();
}

void NewStuffGetController::OnPlayAcquisitionVoice() {
  // The voice event sits in both the entrance and the loop; the flag, cleared by Prepare, lets it
  // speak once per entry.
  if (newStuffGetParameters->Stuff != GotStuff::Character || std::exchange(isPlayedVoice, true)) return;
  VoiceCallLogic::StartCharacterAcquisitionVoice(newStuffGetParameters->StuffObjectId);
}

void NewStuffGetiPhoneX::OnCreate() {
  // 2400 by 1080 is enlarged, as 2400 >= 2160, and 1920 by 1080 isn't.
  if (Screen::Width() >= 2 * Screen::Height()) Object()->SetLocalScale({1.2f, 1.2f, 1.2f});
}

}  // namespace Lumo
