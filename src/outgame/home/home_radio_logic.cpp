/*
 * Chooses what home announces and what its monitor shows, both from master rows that are valid and
 * inside their time window. Radio episodes are also checked against a viewed mark in the local
 * preferences, which is written as soon as an announcement is decided. The monitor choice is
 * random and stores nothing, so it can differ on each call.
 */
#include "outgame/home/home_radio_logic.h"

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/random.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/master/home_repositories.h"
#include "data/master/radio_repositories.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

// The key is built from radioMovieMstId, so all episodes with the same id share one viewed mark.
std::string KeyOf(const RadioMovieDetailMstRecord& episode) {
  return Format("{0}{1}", PrefStoreKey::HomeRadioMovie, episode.radioMovieMstId);
}

template <class Row>
bool IsOpen(const Row& row) {
  const DateTime now = ServerTimeUtility::Now();
  // The start is inclusive and the close exclusive: a row open from 10:00 to 12:00 counts at 10:00
  // but no longer at 12:00.
  return row.valid == 1 && row.startTime <= now && now < row.closeTime;
}

}  // namespace

bool HomeRadioLogic::CheckRadioMstId() {
  const auto forced = RadioMovieDetailMstModelRepository::Instance()->GetMovieForceRecord();
  // Worked out before the loop below writes the marks; the other way round, no episode would still
  // be unviewed.
  const auto due = seq::Where(forced, [](const auto& episode) {
    return IsOpen(*episode) && Preferences::GetInt(KeyOf(*episode)) == CommonConst::iAppealContentsNotView;
  });
  // Leaves early with no mark written and mstList still holding the result of the last successful
  // check, so the list is meaningful only after a true return.
  if (due.empty()) return false;
  for (const auto& episode : forced) Preferences::SetInt(KeyOf(*episode), CommonConst::iAppealContentsFinishedView);
  Preferences::Save();
  mstList = due;
  return true;
}

HomeMovieAppealLogic::ClassMovieList HomeMovieAppealLogic::GetHomeMoviePath() {
  const auto open = seq::Where(HomeAppealMstModelRepository::Instance()->allRecordList(), [](const auto& appeal) {
    // A movie qualifies only once its file is on the device; other file types skip that test.
    return IsOpen(*appeal) && (appeal->fileType != "movie" || ResourceUtil::IsFileDownloaded(appeal->filePath));
  });
  // One slot beyond the last appeal stands for the default picture. With three open appeals, picks
  // 0 to 2 show an appeal and 3 the default. With none open the pick is 0, which equals the size,
  // so at() is not reached and isEventTime is false.
  const int pick = Random::Host().Range(0, seq::Size(open) + 1);
  if (pick == seq::Size(open)) return {!open.empty(), "Asset/Image/BackGround/Bg_monitor.png", "default"};
  return {true, open.at(pick)->filePath, open.at(pick)->fileType};
}

}  // namespace Lumo
