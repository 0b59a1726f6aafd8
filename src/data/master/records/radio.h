// Records of radio programmes and their episodes.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

struct RadioMovieMstRecord : RecordBase {
  int radioMovieMstId = 0;
  std::string movieTitle;
  int sortNum = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RadioMovieMstRecord, RecordBase, radioMovieMstId, movieTitle, sortNum, valid, updatedTime);

// One episode in one resolution.
struct RadioMovieDetailMstRecord : RecordBase {
  int radioMovieDetailMstId = 0;
  // Ties the episode to its programme in RadioMovieMstRecord. Both records have a movieTitle and a
  // sortNum, so take care which of the two is read after a join.
  int radioMovieMstId = 0;
  std::string filePath;
  std::string movieTitle;
  std::string movieShortTitle;
  int sortNum = 0;  // the episode number
  // The resolutions of an episode are separate rows, so a list of episodes has to pick by this
  // flag or it shows the same sortNum twice.
  bool isHigh = false;
  bool isForce = false;
  DateTime startTime;
  DateTime closeTime;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RadioMovieDetailMstRecord, RecordBase, radioMovieDetailMstId, radioMovieMstId, filePath, movieTitle,
            movieShortTitle, sortNum, isHigh, isForce, startTime, closeTime, valid, updatedTime);

}  // namespace Lumo
