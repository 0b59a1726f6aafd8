// The session and the action time, which every request container copies, and the framework's own clock.
#pragma once

#include "api/records/containers.h"
#include "api/records/user_status.h"
#include "base/http_headers.h"

namespace Lumo {

struct VoskUserInfo {
  static inline std::string UUID;
  static inline uint32_t UserId = 0;
  static inline std::string SessionId;
  static inline std::string ActionToken;
  static inline EUserStatus UserStatus = {};
  static inline Lumo::BanType BanType = Lumo::BanType::None;
  static inline bool IsMigratedToOtherGadget = false;

  static bool HasUUID() { return !UUID.empty(); }
  static bool HasSessionId() { return !SessionId.empty(); }
  static bool HasUserId() { return UserId != 0; }
  static bool IsNewUser() { return UserStatus == EUserStatus::NewUserStatus; }
  static bool IsLoggedInUser() { return UserStatus == EUserStatus::NormalUserStatus; }
  static bool IsBannedUser() { return UserStatus == EUserStatus::BannedUserStatus; }

  // Forgets all but the action token.
  static void Reset();
  // The session as it stands now; what is not known yet is absent.
  static VoskReqContainer NewContainer();
};

struct ActionTime {
  static void Update();
  // In 100 ns since 1601-01-01 UTC.
  static int64_t GetTime();
};

// It only feeds the action time. The game's clock is ServerTimeUtility.
struct ServerTime {
  static DateTime Now();
  static void SetNow(DateTime value);
};

struct ServerTimeUpdator {
  static void Handle(const HttpHeaders& responseHeaders);
};

}  // namespace Lumo
