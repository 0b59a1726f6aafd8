/*
 * Runs the two screens for radio movies: the programmes with an episode open now, and the episodes
 * of the chosen one. An episode may have several records, one per quality, that share a programme
 * id and a sortNum; the second screen merges them into one row and keeps a representative record
 * for it in rowRecords. A tap finds that record through the centred row, then asks the repository
 * for the normal or the high version. Each choice is saved before playing, so that a later visit
 * can centre it again.
 */
#include "outgame/radio/radio_list_controllers.h"

#include <algorithm>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/radio_repositories.h"
#include "data/save/last_choices.h"
#include "engine/scene/scenes.h"
#include "outgame/quest/quest_screen.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// The start belongs to the period and the close does not: with 10:00 to 12:00, a record is open at
// 10:00 and no longer at 12:00.
bool IsOpen(const RadioMovieDetailMstRecord& record, DateTime now) {
  return record.valid == 1 && record.startTime <= now && now < record.closeTime;
}

// The prefix ends in a slash, so id 5 adds "5.png" to it.
std::string PathOf(const char* prefix, int id) { return Format("{0}{1}.png", prefix, id); }

}  // namespace

// The programmes.

void RadioChapterListController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  StartRoutine(Setup());
}

// The screen opens once the programmes' pictures are in, or have failed.
Routine RadioChapterListController::Setup() {
  // A copy: the save entry's value may be replaced while the pictures load.
  const int rememberedRadioMstId = PlayerMng::Instance()->RadioChapterSelectOptionLsd.Value->radioMstId;
  // The loading mark covers the time until the pictures are in, and goes off after the opening has
  // been started.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  headeName = Localize("視聴ムービー");
  HeaderFooterController::Instance()->SetHeaderTextName(headeName);
  HeaderFooterController::Instance()->SetExplainText(Localize("ムービーを見ることができます。"));
  // Builds the whole list without waiting, so the items exist before the pictures are awaited and
  // handed out.
  MakeListByLocalDB(rememberedRadioMstId);
  co_await QuestScreen::LoadQueuedImages();
  chapterView->LoadImages();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// The programmes with an episode open now, from the master tables alone.
void RadioChapterListController::MakeListByLocalDB(int rememberedRadioMstId) {
  // One reading of the clock serves the whole pass, so no record is judged by a later time than
  // another.
  const DateTime now = ServerTimeUtility::Now();
  std::vector<int> programmes;
  for (const auto& record : RadioMovieDetailMstModelRepository::Instance()->allRecordList()) {
    // A programme is listed once, however many open records it has. One whose records are all
    // closed or invalid does not appear.
    if (IsOpen(*record, now) && !seq::Contains(programmes, record->radioMovieMstId))
      programmes.push_back(record->radioMovieMstId);
  }
  std::vector<RadioChapterListPrefab::RadioChapterData> items;
  for (const int id : programmes) {
    // The title and the sort number live in the programme table. An id without an entry there is
    // logged and skipped, so the screen still opens with the others.
    const auto programme = RadioMovieMstModelRepository::Instance()->GetByMstId(id);
    if (!programme) {
      Debug::LogErrorFormat("[Mstエラー]RadioMovieMstが存在しません。key:{0}", id);
      continue;
    }
    // Filled by position: path, title, id, sort number. The order has to match the fields of
    // RadioChapterData.
    items.push_back({PathOf(strSceneImagePath, id), programme->movieTitle, id, programme->sortNum});
  }
  // Programmes with an equal sort number keep the order in which the detail table first named
  // them.
  std::ranges::stable_sort(items, {}, &RadioChapterListPrefab::RadioChapterData::iSortNum);

  chapterView->onOpen = Method(this, &RadioChapterListController::OnClickChapterList);
  chapterView->MakeList(seq::Select(
      items, [](const auto& item) { return ChapterEntry{item.iRadioMstId, item.strName, item.strSpriteName}; }));
  // The index comes from items after sorting, so it matches the carousel. A remembered programme
  // that has closed gives -1, which max turns into the first item.
  chapterView->SetUICenterTarget(
      std::max(seq::FindIndex(items, [&](const auto& item) { return item.iRadioMstId == rememberedRadioMstId; }), 0));
}

void RadioChapterListController::OnClickChapterList(int radioMstId) {
  const auto data = MakeShared<RadioTransitionData>();
  data->RadioMstId = radioMstId;
  LocalSaveData<RadioChapterSelectOption>& remembered = PlayerMng::Instance()->RadioChapterSelectOptionLsd;
  remembered.Value->radioMstId = radioMstId;
  // Saved before the next screen is added, so that coming back finds this programme.
  remembered.Save(true);
  // Only the parameter is captured; the callback does not touch the controller.
  SceneCloseAnim(Unowned([data] { SceneLoader::Instance()->StartAddScene(SceneName::RadioSceneList, data); }));
}

// The episodes.

void RadioSceneListController::Initialize(const Shared<BaseInitialData>& data) {
  param = data ? data.As<RadioTransitionData>() : nullptr;
  // The screen has no programme to show without its parameter, so it leaves for the top screen
  // before SetUp can read param.
  if (!param) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  StartRoutine(SetUp());
  BgmCallLogic::PlayBgmHome();
}

// The screen opens once the episodes' icons are in, or have failed.
Routine RadioSceneListController::SetUp() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The header belongs to another scene, and its instance is used a few lines below, so the
  // routine waits for that scene to load.
  co_await Until([] { return Scenes::IsLoaded("HeaderFooter"); });
  const auto programme = RadioMovieMstModelRepository::Instance()->GetByMstId(param->RadioMstId);
  HeaderFooterController& header = *HeaderFooterController::Instance();
  // An unknown programme gets the general title, and the rows are still built from the detail
  // records.
  header.SetHeaderTextName(programme ? programme->movieTitle : Localize("視聴ムービー"));
  header.ReloadHeaderData();
  header.SetExplainText(Localize("ムービーを見ることができます。"));

  const DateTime now = ServerTimeUtility::Now();
  SharedList<RadioMovieDetailMstRecord> open = seq::Where(
      RadioMovieDetailMstModelRepository::Instance()->allRecordList(),
      [&](const auto& record) { return record->radioMovieMstId == param->RadioMstId && IsOpen(*record, now); });
  // Sorting by sortNum also brings the records of one episode next to each other. The loop below
  // compares each record only with the one before it, so it would make double rows without this
  // step.
  std::ranges::stable_sort(open, {}, [](const auto& record) { return record->sortNum; });

  // One row per episode: the first of its records in that order stands for it.
  std::vector<RadioSceneListPrefab::ClassSceneList> rows;
  // Cleared and refilled together with rows, so that row n and rowRecords[n] are the same episode.
  rowRecords.clear();
  // Stands for no episode yet, and relies on no record having 0 for both values.
  std::pair<int, int> previous{0, 0};
  for (const auto& record : open) {
    const std::pair<int, int> episode{record->radioMovieMstId, record->sortNum};
    // With sortNums 1, 1, 2 the second record is skipped, which leaves two rows: one from the
    // first record and one from the third.
    if (episode == previous) continue;
    previous = episode;
    rowRecords.push_back(record);
    // The id, pictures, titles and closing time come from the representative record. The two
    // quality flags are asked for the episode as a whole, since its versions are separate records.
    rows.push_back({.recRadioDetailMst = record,
                    .iRadioDetailId = record->radioMovieDetailMstId,
                    .strSceneDetailPath = PathOf(strSceneDetailImagePath, record->radioMovieDetailMstId),
                    .strSceneIconPath = PathOf(strSceneIconImagePath, record->radioMovieDetailMstId),
                    .strShortName = record->movieShortTitle,
                    .strName = record->movieTitle,
                    .isHigh = RadioMovieDetailMstModelRepository::Instance()->hasHighResolutionRadioMovie(
                        record->radioMovieMstId, record->sortNum),
                    .hasNormal = RadioMovieDetailMstModelRepository::Instance()->hasNormalResolutionRadioMovie(
                        record->radioMovieMstId, record->sortNum),
                    .dateClose = record->closeTime});
  }
  // The two buttons have separate handlers because each looks up a different record of the
  // episode.
  sceneView->onPlay = Method(this, &RadioSceneListController::OnClickJudgement);
  sceneView->onPlayHigh = Method(this, &RadioSceneListController::OnClickHighResolutionButton);
  sceneView->MakeList(seq::Select(rows, [](const RadioSceneListPrefab::ClassSceneList& row) {
    // Filled by position, so a change in the order of SceneEntry's fields has to be followed here.
    return SceneEntry{row.iRadioDetailId,     row.strShortName,     row.strName,
                      row.strSceneDetailPath, row.strSceneIconPath, true,
                      row.dateClose,          row.hasNormal,        row.isHigh};
  }));
  // Normal play remembers the normal-quality record, which need not be the row's own: centre the row of its episode.
  const int remembered = PlayerMng::Instance()->RadioSceneSelectOptionLsd.Value->GetSceneMstId(param->RadioMstId);
  // The search covers the whole table and not just the open records, so the remembered one is
  // found even when it has no row of its own. With nothing remembered the result is null.
  const auto played = seq::Find(RadioMovieDetailMstModelRepository::Instance()->allRecordList(),
                                [&](const auto& record) { return record->radioMovieDetailMstId == remembered; });
  // Suppose the row stands for record 501 and normal play saved 502, both with sortNum 3. A search
  // for 502 among the rows would fail, while the match on programme and sortNum finds the row.
  sceneView->SetUICenterTarget(std::max(seq::FindIndex(rowRecords,
                                                       [&](const auto& record) {
                                                         // Tests played first, as it is null when the
                                                         // remembered record does not exist. No row matches
                                                         // then, and the first is centred.
                                                         return played &&
                                                                record->radioMovieMstId == played->radioMovieMstId &&
                                                                record->sortNum == played->sortNum;
                                                       }),
                                        0));
  co_await QuestScreen::LoadQueuedImages();
  // Comes after the wait, and before the opening animation, so that the rows are shown with their
  // icons.
  sceneView->LoadImages();
  SceneOpenAnim();
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// Turns the carousel's centred object into its record by position. Gives null when no row is
// centred or the index has no record, so callers test the result.
Shared<RadioMovieDetailMstRecord> RadioSceneListController::CentredRecord() const {
  const int index = seq::IndexOf(sceneView->Rows(), sceneView->GetCenterObj());
  return index >= 0 && index < seq::Size(rowRecords) ? rowRecords[index] : nullptr;
}

void RadioSceneListController::OnClickJudgement() {
  const auto row = CentredRecord();
  if (!row) return;
  // The row's record may be the high version, so the normal one is looked up by programme and
  // sortNum. An episode without one ignores the tap.
  const auto normal =
      RadioMovieDetailMstModelRepository::Instance()->GetNormalResolutionRecord(row->radioMovieMstId, row->sortNum);
  if (!normal) return;
  // Tested again at the tap, because the list is filtered only once and the screen may stay open
  // past the end of the period.
  if (ServerTimeUtility::Now() > row->closeTime)
    return AlertMessageManager::Instance()->Show(Localize("開催期間が終了しました。"));
  LocalSaveData<RadioSceneSelectOption>& remembered = PlayerMng::Instance()->RadioSceneSelectOptionLsd;
  // Stores the id of the normal record, which SetUp traces back to the row through its episode.
  remembered.Value->SetSceneData(param->RadioMstId, normal->radioMovieDetailMstId);
  remembered.Save(true);
  // The list needs its programme's id again when the movie ends, as Initialize does not accept an
  // empty parameter.
  const auto wayBack = MakeShared<RadioTransitionData>();
  wayBack->RadioMstId = param->RadioMstId;
  ReplayListLogic::MoiveDisplayLogic(normal->filePath, SceneName::RadioSceneList, wayBack,
                                     &RadioSceneListController::NextSceneActionAndLoading);
  FilterManager::Instance()->CanvasFilterView(false);
}

void RadioSceneListController::OnClickHighResolutionButton() {
  const auto row = CentredRecord();
  if (!row) return;
  // The period is tested before the popup opens, and not again when the player confirms.
  if (ServerTimeUtility::Now() > row->closeTime)
    return AlertMessageManager::Instance()->Show(Localize("開催期間が終了しました。"));
  const auto high =
      RadioMovieDetailMstModelRepository::Instance()->GetHiResolutionRecord(row->radioMovieMstId, row->sortNum);
  if (!high) return;
  // Copied out now, because the answer may come much later and the centred row can have changed by
  // then.
  const int radioMstId = param->RadioMstId, rowId = row->radioMovieDetailMstId;
  // Asks first, as this version is a larger download. Without the player's OK nothing is saved or
  // played.
  PopupManager::Instance()->OpenPopupOkNoBig(
      EnumPopupType::Normal,
      Localize("高画質版は標準画質版よりもデータ量が多いため\nWi-Fi環境でのダウンロードをおすすめします。"),
      Localize("高画質版のムービーをダウンロードします"), Guard([this, radioMstId, rowId, high] {
        // Remembers the row's own record here, where normal play stores the normal one. SetUp
        // finds the same row from either.
        LocalSaveData<RadioSceneSelectOption>& remembered = PlayerMng::Instance()->RadioSceneSelectOptionLsd;
        remembered.Value->SetSceneData(radioMstId, rowId);
        remembered.Save(true);
        FilterManager::Instance()->CanvasFilterView(false);
        // The callback captured high as a shared reference, which keeps the record alive while the
        // popup waits.
        setMovieLoad(*high);
      }),
      nullptr, nullptr, "OK");
}

// The file is downloaded, if need be, once the screen has closed.
void RadioSceneListController::setMovieLoad(const RadioMovieDetailMstRecord& record) {
  // The programme's id is taken from the record itself, which was looked up with the row's
  // programme id.
  const auto wayBack = MakeShared<RadioTransitionData>();
  wayBack->RadioMstId = record.radioMovieMstId;
  // A copy of the path, since the record is passed by reference and the callback below runs only
  // after the closing animation.
  const std::string filePath = record.filePath;
  // The callback owns what it needs and leaves the controller out, because the screen is already
  // closing when it runs.
  SceneCloseAnim(Unowned([filePath, wayBack] {
    ReplayListLogic::MoiveDisplayLogic(filePath, SceneName::RadioSceneList, wayBack,
                                       &RadioSceneListController::NextSceneActionAndLoading);
  }));
}

// Static, so that MoiveDisplayLogic can call it without this screen. It passes the scene name and
// parameter straight on.
void RadioSceneListController::NextSceneActionAndLoading(const std::string& sceneName,
                                                         const Shared<BaseInitialData>& data) {
  ReplayListLogic::NextSceneActionAndLoading(sceneName, data);
}

}  // namespace Lumo
