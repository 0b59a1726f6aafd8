// Requests and responses for the tutorials.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Reports tutorial progress in two separate ways: by a named step, and by a set of integer fields
// for single tutorials. The step requests have an empty response to match, while
// UserTutorialDataRes brings back a full tutorial record.
struct TutorialDataReq : AppReqBase {
  std::string step;
};
LUMO_RECORD(TutorialDataReq, AppReqBase, step);

struct TutorialFinishDataReq : AppReqBase {
  std::string step;
  // An int and not a bool, starting at 0, so set it explicitly when reporting the end of a step.
  int isFinish = 0;
};
LUMO_RECORD(TutorialFinishDataReq, AppReqBase, step, isFinish);

struct TutorialDataRes : AppResBase {};
LUMO_RECORD(TutorialDataRes, AppResBase);

struct UserTutorialDataReq : AppReqBase {};
LUMO_RECORD(UserTutorialDataReq, AppReqBase);

// SupportUserTutorialFinishDataReq repeats these fields apart from qvQuest.
struct UserTutorialFinishDataReq : AppReqBase {
  int questClear1_3 = 0;
  int questClear1_10 = 0;
  int questClear1_20 = 0;
  int questClear3_20 = 0;
  int gearCardLimitBreak = 0;
  int qvQuest = 0;
};
LUMO_RECORD(UserTutorialFinishDataReq, AppReqBase, questClear1_3, questClear1_10, questClear1_20, questClear3_20,
            gearCardLimitBreak, qvQuest);

struct UserTutorialDataRes : AppResBase {
  Shared<UserTutorialDataRecord> userTutorialData;
};
LUMO_RECORD(UserTutorialDataRes, AppResBase, userTutorialData);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/tutorial_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
