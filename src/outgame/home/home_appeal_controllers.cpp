/*
 * Shows a queue of full-screen appeal pages, one after another, and then moves on to the scene
 * named in the parameters. The base class drives the sequence: Begin shows the first page, a tap
 * leads through GoOn to the next, and ToNextScene runs when none is left. The two subclasses
 * supply ShowNextPage, which takes a page off its queue, passes the picture to Reveal and returns
 * false once the queue is empty.
 */
#include "outgame/home/home_appeal_controllers.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/entity/card/card_logic.h"
#include "data/master/music_repositories.h"
#include "engine/animation/animator.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/show_picture.h"

namespace Lumo {

void HomeAppealSceneController::Initialize(const Shared<BaseInitialData>& data) {
  param = data.As<Param>();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  StartRoutine(Begin());
}

Routine HomeAppealSceneController::Begin() {
  // No page or scene change is started while the loader is still busy with this scene.
  co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
  // Coming back from a link finds every page shown, and must not follow the link again.
  if (!ShowNextPage()) SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
}

// A page without a picture is skipped at once. With a queue of one empty path, GoOn already leads
// to the next scene from inside ShowNextPage, which still returns true, so Begin does not send the
// player home as well.
void HomeAppealSceneController::Reveal(const std::string& imagePath, std::string animation) {
  if (imagePath.empty()) return GoOn();
  const auto play = [this, animation] {
    MdwSoundMng::Instance()->PlaySe("menu_common", "se_adv_henshin");
    animator->SetActive(true);
    animator->Play(animation);
  };
  ShowPicture(imageBg, imagePath, Guard(play), Method(this, &HomeAppealSceneController::GoOn));
}

void HomeAppealSceneController::OnClickAppealImageScreen() {
  // Tests and sets the block in one step, so further taps do nothing while it stays set.
  if (!std::exchange(tapBlock, true)) GoOn();
}

void HomeAppealSceneController::GoOn() {
  if (!ShowNextPage()) ToNextScene();
}

void HomeAppealSceneController::ToNextScene() {
  // A given action replaces the normal scene change and has to do the moving itself.
  if (param->NextSceneAction) return param->NextSceneAction(param->NextScene, param->NextSceneParam);
  SceneLoader::Instance()->StartChangeScene(param->NextScene, param->NextSceneParam);
}

bool HomeImageAppealController::ShowNextPage() {
  const auto pages = param.As<iParam>();
  if (!pages || pages->ImageNameQueue.empty()) return false;
  const std::string path = pages->ImageNameQueue.front();
  // Removed before Reveal, which may call ShowNextPage again for an empty path and would otherwise
  // meet the same page. The path was copied because this destroys the queue's own string.
  pages->ImageNameQueue.pop_front();
  Reveal(path, kScene);
  return true;
}

bool HomeMusicAppealController::ShowNextPage() {
  const auto pages = param.As<iParam>();
  if (!pages || pages->MusicIntQueue.empty()) return false;
  const auto song = MusicMstModelRepository::Instance()->GetByMstId(pages->MusicIntQueue.front());
  pages->MusicIntQueue.pop_front();
  // An unknown song is skipped. Its id has already left the queue, so the recursion ends at the
  // latest when the queue is empty.
  if (!song) return ShowNextPage();

  title->SetText(song->musicName);
  lyrics->SetText(song->lyrics);
  // Hides the whole block around the lyrics, not just the text, when the song has none.
  lyrics->Object()->Parent()->SetActive(!song->lyrics.empty());
  composition->SetText(song->composition);
  arrangement->SetText(song->arrangement);
  ShowSingers(song->musicMstId);
  MdwSoundMng::Instance()->RemoveQueSheet(false);
  MdwSoundMng::Instance()->PlayBgmIfChaged(song->fileName, song->fileName, "", 0, 5000, 500);
  Reveal(CommonConst::GetMusicJacketImagePath(song->fileName), kScene);
  return true;
}

void HomeMusicAppealController::ShowSingers(int musicMstId) {
  const std::vector<int> cast = CardLogic::GetShowCharacter();
  const std::vector<int> singers = MusicCharacterMstModelRepository::Instance()->GetCharacterIds({musicMstId});
  // Character ids start at 1 and the list at 0, so id 1 uses the first portrait. With cast 1 and 3
  // and singer 3, portrait 1 shows in the off colour, 2 is hidden and 3 shows in full colour.
  for (int id = 1; id <= seq::Size(listImageUnit); ++id) {
    const Ref<UiImage> portrait = listImageUnit.at(id - 1);
    portrait->SetActive(seq::Contains(cast, id));
    portrait->color = seq::Contains(singers, id) ? Color::White() : colorMusicCharaOffColor;
  }
}

}  // namespace Lumo
