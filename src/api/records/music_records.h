// Requests and responses for music.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/music_data_record.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Describes what is sent and received when music is listed, enhanced or fetched by id.
// MusicDataRecord is the common element of the answers, so a change to it reaches them all.
// MusicEnhanceRes has two roles, as an answer of its own and as the element of a list, and must
// therefore stay declared before MusicEnhanceListRes.
struct MusicDataReq : AppReqBase {};
LUMO_RECORD(MusicDataReq, AppReqBase);

struct MusicDataRes : AppResBase {
  SharedList<MusicDataRecord> musicData;
};
LUMO_RECORD(MusicDataRes, AppResBase, musicData);

struct MusicEnhanceReq : AppReqBase {
  int musicDataId = 0;
  int times = 0;
};
LUMO_RECORD(MusicEnhanceReq, AppReqBase, musicDataId, times);

struct MusicEnhanceRes : AppResBase {
  Shared<UserDataRecord> UserData;
  Shared<MusicDataRecord> MusicData;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<std::string> achievementSubMissionTitleList;
  bool isSuccess = false;
};
LUMO_RECORD(MusicEnhanceRes, AppResBase, UserData, MusicData, achievementMissionTitleList,
            achievementSubMissionTitleList, isSuccess);

// Wraps whole answers: three elements bring three isSuccess flags and three base parts, besides
// the base part of the wrapper. Success has to be read from the elements, since the wrapper has no
// flag of its own.
struct MusicEnhanceListRes : AppResBase {
  SharedList<MusicEnhanceRes> contentList;
};
LUMO_RECORD(MusicEnhanceListRes, AppResBase, contentList);

struct MusicForceDlReq : AppReqBase {
  std::vector<int> musicMstIdList;
};
LUMO_RECORD(MusicForceDlReq, AppReqBase, musicMstIdList);

struct MusicForceDlRes : AppResBase {
  SharedList<MusicDataRecord> musicData;
};
LUMO_RECORD(MusicForceDlRes, AppResBase, musicData);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/music_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
