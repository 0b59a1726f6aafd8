/*
 * Picks the promotions to show on arriving home and starts the scene for them.
 * CheckAndJumpAppealPage filters the master records, takes the first non-empty kind in a fixed
 * order, marks that group as viewed and hands its files to the method for its file type. All three
 * such methods end in DownloadAndShow, and they give their scene NextSceneActionAndLoading as the
 * way out. The chosen group stays in targetTypeMstList, which those methods read, so they must run
 * after it is set.
 */
#include "outgame/home/home_appeal_logic.h"

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/master/home_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/home/home_appeal_controllers.h"
#include "resource/download/loading_contents_queue.h"
#include "resource/movie/movie_controller.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

using Appeals = SharedList<EventAppealMstRecord>;

// A record without a link carries this text in nextScenePath, not an empty string.
constexpr char kNoLink[] = "NULL";

struct AppealSequence {
  std::string_view fileType;
  std::string_view appealType;

  // Both types must match, and the order of the rows is kept, which matters because the last row
  // of a group decides where it leads.
  Appeals Among(const Appeals& appeals) const {
    return seq::Where(appeals,
                      [this](const auto& row) { return row->fileType == fileType && row->appealType == appealType; });
  }
};

// The order is the priority: an event movie goes before a gacha movie, and both before any
// picture.
constexpr AppealSequence appealSequence[] = {
    {"movie", "event"},    {"movie", "gacha"},       {"image", "gacha"}, {"image", "event"},   {"template", "music"},
    {"image", "campaign"}, {"image", "information"}, {"image", "radio"}, {"image", "eventQV"}, {"image", "eventSP"}};

// One key per record id, so each promotion is remembered separately.
std::string KeyOf(const EventAppealMstRecord& appeal) {
  return Format("{0}{1}", PrefStoreKey::AppealMovie, appeal.eventAppealMstId);
}

// Event promotions wait for quest progress, and missing tutorial data counts as not yet cleared.
// Types other than these two are not held back.
bool IsLocked(const EventAppealMstRecord& appeal) {
  const auto flags = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  if (appeal.appealType == "event") return !flags || flags->questClear1_3 == CommonConst::USER_TUTORIAL_CLOSE;
  if (appeal.appealType == "eventQV") return !flags || flags->questClear3_20 == CommonConst::USER_TUTORIAL_CLOSE;
  return false;
}

Appeals Candidates() {
  const DateTime now = ServerTimeUtility::Now();
  return seq::Where(EventAppealMstModelRepository::Instance()->allRecordList(), [&](const auto& appeal) {
    // The start time is included and the close time is not: a promotion that closes at 12:00 is no
    // longer due at 12:00.
    return appeal->valid == 1 && appeal->startTime <= now && now < appeal->closeTime &&
           Preferences::GetInt(KeyOf(*appeal)) == CommonConst::iAppealContentsNotView && !IsLocked(*appeal);
  });
}

}  // namespace

// Returns true once a scene change has been started, so the caller should open nothing more. Kinds
// lower in the order are not marked and stay due for a later arrival.
bool HomeAppealLogic::CheckAndJumpAppealPage() {
  const Appeals candidates = Candidates();
  for (const AppealSequence& kind : appealSequence) {
    targetTypeMstList = kind.Among(candidates);
    if (targetTypeMstList.empty()) continue;

    // Taken from the full candidate list, since the chosen group holds one kind only. ShowMovies
    // uses it to learn whether gacha pictures are still waiting.
    isImageGacha = !AppealSequence{"image", "gacha"}.Among(candidates).empty();
    // The whole group is marked before it is shown, so leaving halfway does not bring it back.
    for (const auto& appeal : targetTypeMstList)
      Preferences::SetInt(KeyOf(*appeal), CommonConst::iAppealContentsFinishedView);
    Preferences::Save();
    const auto paths = seq::Select(targetTypeMstList, [](const auto& appeal) { return appeal->filePath; });
    if (kind.fileType == "movie") ShowMovies(paths);
    if (kind.fileType == "image") ShowPictures(paths);
    if (kind.fileType == "template") ShowSongs(paths);
    return true;
  }
  return false;
}

void HomeAppealLogic::ShowMovies(const std::vector<std::string>& paths) const {
  const EventAppealMstRecord& last = *targetTypeMstList.back();
  // The last movie decides for the group. A gacha movie without a link leads to the gacha screen,
  // unless gacha pictures are also due: then the player goes home, where the next check can show
  // them.
  const bool leadsToGacha = last.appealType == "gacha" && last.nextScenePath == kNoLink && !isImageGacha;
  DownloadAndShow(paths, SceneName::Movie,
                  MakeShared<MovieController::iParam>(
                      std::deque(paths.begin(), paths.end()), leadsToGacha ? SceneName::GachaTop : SceneName::Home,
                      leadsToGacha ? nullptr : nextSceneTransitionData, &NextSceneActionAndLoading));
}

void HomeAppealLogic::ShowPictures(const std::vector<std::string>& paths) const {
  // The link object is passed even when it stays empty; NextSceneActionAndLoading then drops it
  // and goes to the scene named in the parameters, Home by default.
  const auto link = MakeShared<AppealLogicTransitionData>();
  if (targetTypeMstList.back()->nextScenePath != kNoLink) link->transitionArg = targetTypeMstList.back()->nextScenePath;
  const auto param = MakeShared<HomeImageAppealController::iParam>();
  param->NextSceneParam = link;
  param->NextSceneAction = &NextSceneActionAndLoading;
  param->ImageNameQueue.assign(paths.begin(), paths.end());
  DownloadAndShow(paths, HomeImageAppealController::kScene, param);
}

// The scene receives the song ids, while the file paths serve only the download.
void HomeAppealLogic::ShowSongs(const std::vector<std::string>& paths) const {
  const auto param = MakeShared<HomeMusicAppealController::iParam>();
  param->NextSceneAction = &NextSceneActionAndLoading;
  for (const auto& appeal : targetTypeMstList) param->MusicIntQueue.push_back(appeal->objectId);
  DownloadAndShow(paths, HomeMusicAppealController::kScene, param);
}

void HomeAppealLogic::DownloadAndShow(const std::vector<std::string>& paths, const std::string& sceneName,
                                      const Shared<BaseInitialData>& data) {
  // Name and data are captured by value because the callback may run long after this method has
  // returned, when the download finishes.
  const Callback<> show = Unowned([sceneName, data] {
    if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->HeaderAnimHide();
    SceneLoader::Instance()->StartChangeScene(sceneName, data);
  });
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  // Cleared first, so that the count below covers these files alone.
  queue->ClearLoadingContents();
  queue->PushNewContents(paths);
  if (queue->GetDownLoadFileCount() == 0) return show();
  // Set before loading starts, so that a quick finish still finds it.
  queue->LoadincFinishCallBack = show;
  queue->StartLoadContents();
  SceneLoader::Instance()->StartChangeScene(SceneName::Loading);
}

// A link with a target wins over nextScene. Otherwise Home is entered with its history cleared,
// and another scene gets Home as the place to go back to.
void HomeAppealLogic::NextSceneActionAndLoading(const std::string& nextScene, const Shared<BaseInitialData>& data) {
  const auto link = data.As<AppealLogicTransitionData>();
  if (link && !link->transitionArg.empty()) return BannerLinkLogic::GetBannerPath(link->transitionArg, true, link);
  // An empty link means nothing to the next scene, so null is passed in its place; other data goes
  // through unchanged.
  const Shared<BaseInitialData> record = link ? nullptr : data;
  if (nextScene == SceneName::Home) return SceneLoader::Instance()->StartChangeSceneClearHistory(nextScene, record);
  SceneLoader::Instance()->AddBackScene(SceneName::Home, nextScene, data);
  SceneLoader::Instance()->StartChangeScene(nextScene, record);
}

}  // namespace Lumo
