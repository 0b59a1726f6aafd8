// Decides which radio episodes to announce on arriving home. A programme is announced once.
#pragma once

#include "data/master/records/radio.h"

namespace Lumo {

class HomeRadioLogic {
 public:
  // When an episode is due, every programme that has a forced episode counts as announced, open or not.
  bool CheckRadioMstId();
  const SharedList<RadioMovieDetailMstRecord>& GetRadioMstList() const { return mstList; }

 private:
  SharedList<RadioMovieDetailMstRecord> mstList;
};

// Picks what the home monitor shows: one of the open appeals, or its default picture.
struct HomeMovieAppealLogic {
  struct ClassMovieList {
    bool isEventTime = false;
    std::string strFilePath;
    std::string strFileType;
  };
  static ClassMovieList GetHomeMoviePath();
};

}  // namespace Lumo
