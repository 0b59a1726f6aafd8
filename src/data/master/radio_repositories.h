// Queries over the radio tables.
#pragma once

#include "data/master/records/radio.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// The class passes itself to the base as the first template argument, so a declaration copied from
// here must name its own class there and its own record second.
class RadioMovieMstModelRepository : public ModelRepositoryBase<RadioMovieMstModelRepository, RadioMovieMstRecord> {
 public:
  Shared<RadioMovieMstRecord> GetByMstId(int radioMovieMstId);
};

class RadioMovieDetailMstModelRepository
    : public ModelRepositoryBase<RadioMovieDetailMstModelRepository, RadioMovieDetailMstRecord> {
 public:
  // Takes a time but no movie id, so the answer cannot be about one chosen movie.
  bool IsOpenRadioMovie(DateTime now);
  bool hasNormalResolutionRadioMovie(int radioMovieMstId, int sortNum);
  bool hasHighResolutionRadioMovie(int radioMovieMstId, int sortNum);
  // Both parameters are plain ints, so swapped arguments still compile; keep the movie id first at
  // each call.
  Shared<RadioMovieDetailMstRecord> GetNormalResolutionRecord(int radioMovieMstId, int sortNum);
  Shared<RadioMovieDetailMstRecord> GetHiResolutionRecord(int radioMovieMstId, int sortNum);
  Shared<RadioMovieDetailMstRecord> GetMovieMstIdRecord(int radioMovieMstId, int sortNum, bool isHigh);
  // Whatever their periods.
  SharedList<RadioMovieDetailMstRecord> GetMovieForceRecord();
};

}  // namespace Lumo
