/*
 * Fills and drives three home popups. The friend point popup only formats two numbers. The radio
 * popup keeps the episode list it is given, offers a button for each quality found in it, and on a
 * tap looks the episode up again, starts the download and closes itself. The name popup is
 * prepared by a coroutine that loads the character and voice. It hands a cleaned name to a
 * callback, and a flag raised from outside makes the next selection of the field shorten the text.
 */
#include "outgame/home/home_popups.h"

#include "base/seq.h"
#include "base/strings.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/home/home_appeal_logic.h"
#include "resource/movie/movie_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/format/format_utility.h"
#include "screen/format/string_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_inner.h"

namespace Lumo {

void RentalFriendPopup::SetUI(int acquiredPoint, int possessionPoint) {
  textAcquiredFriendPoint->SetText(FormatUtility::ToStringNumber(acquiredPoint));
  textPossessionFriendPoint->SetText(FormatUtility::ToStringNumber(possessionPoint));
}

void RadioDownLoadPopup::SetUI(const SharedList<RadioMovieDetailMstRecord>& episodes) {
  radioMstList = episodes;
  // The click handlers dereference FirstEpisode without a check, so a button may be active only
  // while the stored list has an episode of its quality.
  buttonNormal->SetActive(FirstEpisode(false) != nullptr);
  buttonHign->SetActive(FirstEpisode(true) != nullptr);
}

Shared<RadioMovieDetailMstRecord> RadioDownLoadPopup::FirstEpisode(bool isHigh) const {
  return seq::Find(radioMstList, [&](const auto& episode) { return episode->isHigh == isHigh; });
}

void RadioDownLoadPopup::showRadioMovie(const RadioMovieDetailMstRecord& episode) {
  // Set before the download starts and before the popup closes, so IsEnabledChangeSceneFlag()
  // already answers true during both. Nothing in this class sets it back.
  isEnabledChangeSceneFlag = true;
  HomeAppealLogic::DownloadAndShow({episode.filePath}, SceneName::Movie,
                                   MakeShared<MovieController::iParam>(episode.filePath, SceneName::Home));
  GetComponent<PopupInner>()->ClosePopup();
}

Routine HomePopupTutorialNameInput::Initialize() {
  popupRoot->SetActive(true);
  // Rewinds the tweeners so that OpenPopup can play them forward from their start.
  for (const Ref<Tweener>& tweener : tweeners) tweener->ResetToBeginning();
  spineView->Initialize();
  // The preset and the fade need the view that this step sets up, so they wait for it. The voice
  // likewise plays only after its cue sheet is registered.
  co_await spineView->SetUpView({characterSpineName, false});
  spineView->PlayPreset(characterPresetName);
  spineView->FadeIn();
  co_await MdwSoundMng::Instance()->RegistCueSheetVoiceCo(voiceCueSheet);
  textView->SetUI(characterText);
  textView->Open(false, true, 2);
  MdwSoundMng::Instance()->PlayVoice(voiceCueSheet, voiceCueName);
}

void HomePopupTutorialNameInput::OpenPopup() {
  for (const Ref<Tweener>& tweener : tweeners) tweener->PlayForward();
}

void HomePopupTutorialNameInput::OnClickOk() {
  // The emptiness test runs on the stripped text, so a name made only of non-printable characters
  // counts as empty: it brings up the alert and never reaches the callback. The popup stays open
  // either way, and closing it is left to ClosePopup.
  const std::string name = StringUtility::StripNonPrintableCharacters(inputName->Text());
  if (name.empty()) return AlertMessageManager::Instance()->Show("1文字以上入力してください。");
  onClickNameOk(name);
}

void HomePopupTutorialNameInput::OnSelect() {
  // Reading the flag also clears it, so one refusal leads to one cut and later selections leave
  // the text alone. Twelve kanji become the first ten; the count is in UTF-16 units, where a
  // character outside the basic plane takes two.
  if (std::exchange(isError, false)) inputName->SetText(str::Utf16Substring(inputName->Text(), 0, kLongestName));
}

}  // namespace Lumo
