/*
 * Finds radio movies and their detail rows, leaving out rows that fail the validity check. The
 * resolution queries all meet in GetMovieMstIdRecord, which tells the normal and high versions
 * apart by one flag. Only IsOpenRadioMovie also looks at a time window, so a row from any other
 * query may lie outside its window.
 */
#include "data/master/radio_repositories.h"

#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<RadioMovieMstRecord> RadioMovieMstModelRepository::GetByMstId(int radioMovieMstId) {
  return First(&Record::radioMovieMstId, radioMovieMstId, IsValid<Record>);
}

bool RadioMovieDetailMstModelRepository::IsOpenRadioMovie(DateTime now) {
  // One row that is both valid and inside its window at the given time is enough, whichever movie
  // it belongs to.
  return First([&](const Record& row) { return IsValid(row) && IsInWindow(row, now); }) != nullptr;
}

bool RadioMovieDetailMstModelRepository::hasNormalResolutionRadioMovie(int radioMovieMstId, int sortNum) {
  return GetNormalResolutionRecord(radioMovieMstId, sortNum) != nullptr;
}

bool RadioMovieDetailMstModelRepository::hasHighResolutionRadioMovie(int radioMovieMstId, int sortNum) {
  return GetHiResolutionRecord(radioMovieMstId, sortNum) != nullptr;
}

Shared<RadioMovieDetailMstRecord> RadioMovieDetailMstModelRepository::GetNormalResolutionRecord(int radioMovieMstId,
                                                                                                int sortNum) {
  return GetMovieMstIdRecord(radioMovieMstId, sortNum, false);
}

Shared<RadioMovieDetailMstRecord> RadioMovieDetailMstModelRepository::GetHiResolutionRecord(int radioMovieMstId,
                                                                                            int sortNum) {
  // There is no fallback: null means no high version, even if a normal one exists.
  return GetMovieMstIdRecord(radioMovieMstId, sortNum, true);
}

Shared<RadioMovieDetailMstRecord> RadioMovieDetailMstModelRepository::GetMovieMstIdRecord(int radioMovieMstId,
                                                                                          int sortNum, bool isHigh) {
  // Movie, sort number and resolution flag together name one row; the two versions of an entry
  // differ in isHigh.
  return First(&Record::radioMovieMstId, radioMovieMstId,
               [&](const Record& row) { return row.sortNum == sortNum && row.isHigh == isHigh && IsValid(row); });
}

SharedList<RadioMovieDetailMstRecord> RadioMovieDetailMstModelRepository::GetMovieForceRecord() {
  // Covers all movies and both resolutions, so an entry can appear twice if both of its rows are
  // marked.
  return Where([](const Record& row) { return IsValid(row) && row.isForce; });
}

LUMO_MASTER_REPOSITORY(RadioMovieMst);
LUMO_MASTER_REPOSITORY(RadioMovieDetailMst);

}  // namespace Lumo
