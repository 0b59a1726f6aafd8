/*
 * Runs the screen from entry to leaving. Initialize takes the saved room data and starts SetUp,
 * which picks the first chapter through SelectChapter. That fills the carousel with the chapter's
 * open characters and centres one; the carousel answers through ShowCharacter, which records the
 * choice here and in the saved data. The two buttons then leave for other scenes with that choice.
 */
#include "outgame/voice/character_room_controller.h"

#include <algorithm>

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/save/player_mng.h"
#include "data/master/character_repositories.h"
#include "data/master/voice_repositories.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/music_transition_data.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/ui_sound.h"

namespace Lumo {

// The screen.

void CharacterRoomController::Initialize(const Shared<BaseInitialData>&) {
  // Must be set before SetUp runs, which reads the remembered character from it.
  lsd = PlayerMng::Instance()->VoiceRoomDataLsd.Value;
  BgmCallLogic::PlayBgmCharacterRoom();
  charaListView->controller = Ref<CharacterRoomController>(this);
  charaListView->textCharacterName->SetText("");
  charaListView->textCharacterCv->SetText("CV:");
  StartRoutine(SetUp());
  SceneOpenAnim();
  tutorial->PlayIfDue();
}

void CharacterRoomController::SelectChapter(int chapterMstId) {
  // A tap on the current chapter does not rebuild the carousel. The initial -1 lets the first
  // choice through.
  if (chapterMstId == SelectedChapterMstId) return;
  SelectedChapterMstId = chapterMstId;
  for (const Ref<ChapterButton>& button : chapterBlockView->ChapterButtonList)
    button->SetFocus(button->ChapterMstId == chapterMstId);
  if (const auto chapter = CharacterRoomChapterMstModelRepository::Instance()->GetByMstId(chapterMstId))
    bgBlockView->Show(chapter->bgImageName);

  const DateTime now = ServerTimeUtility::Now();
  listData.clear();
  for (const auto& character : voiceRoomCharacterMstList) {
    if (character->chapterMstId != chapterMstId ||
        !seq::Contains(showCharacterMstIds, character->voiceRoomCharacterMstId))
      continue;
    // The start is exclusive and the close inclusive: with 10:00 to 12:00, a character is absent
    // at exactly 10:00 and still present at exactly 12:00.
    if (character->startTime < now && now <= character->closeTime)
      listData.push_back({character->voiceRoomCharacterMstId, character->imageName, character->sortNum});
  }
  // Stable, so characters with equal sort numbers keep the order of the master list.
  std::ranges::stable_sort(listData, {}, &VoiceCharaListPrefab::ClassVoiceRoomCharacterData::iSortNum);
  charaListView->InitLoop(listData);
  if (listData.empty()) return;
  // The remembered character may belong to another chapter; the negative index of a miss then
  // becomes 0, the first entry.
  const int remembered = seq::FindIndex(
      listData, [this](const auto& entry) { return entry.iVoiceRoomCharacterMstId == lsd->SelectCharacterMstId; });
  charaListView->SetUICenterTarget(std::max(remembered, 0));
}

// An unknown id changes neither the texts nor the choice.
void CharacterRoomController::ShowCharacter(int characterMstId) {
  const auto character = VoiceRoomCharacterMstModelRepository::Instance()->GetMstById(characterMstId);
  if (!character) return;
  charaListView->textCharacterName->SetText(character->name);
  charaListView->textCharacterCv->SetText("CV:" + character->cv);
  SetCharacterMstId(characterMstId);
}

// Writes to the saved data as well, where SelectChapter looks for the character to centre.
void CharacterRoomController::SetCharacterMstId(int characterMstId) {
  SelectedCharacterMstId = characterMstId;
  lsd->SelectCharacterMstId = characterMstId;
}

void CharacterRoomController::PlayConfirmSE() { UiSound::PlayConfirm(); }

void CharacterRoomController::OnClickCharacterList() {
  // The id is -1 until a character has been centred, so a tap before the lists arrive does
  // nothing.
  if (SelectedCharacterMstId < 1) return;
  SceneCloseAnim(Unowned([] { SceneLoader::Instance()->StartAddScene(SceneName::VoiceRoom); }));
}

void CharacterRoomController::OnClickMusic() {
  if (SelectedCharacterMstId < 1) return;
  PlayerMng::Instance()->MusicSelectOptionLsd.Value->IsFromVoiceRoom = true;
  const auto data = MakeShared<MusicTransitionData>();
  data->isFromParty = false;
  data->characterMstId = SelectedCharacterMstId;
  // The lambda holds its own share of the data and nothing of this controller, so it does not
  // depend on the screen still being there.
  SceneCloseAnim(Unowned([data] { SceneLoader::Instance()->StartAddScene(SceneName::MusicTop, data); }));
}

}  // namespace Lumo
