// Read-only views of the session.
#pragma once

#include "api/records/login_records.h"
#include "api/transport/vosk_user_info.h"

namespace Lumo {

// Holds no state of its own: each call reads VoskUserInfo afresh, so the answers change as soon as
// a login or a logout writes there. SetUuid writes through to the same place.
struct LoginInfo {
  static std::string Uuid() { return VoskUserInfo::UUID; }
  static void SetUuid(const std::string& uuid) { VoskUserInfo::UUID = uuid; }
  static bool HasSessionId() { return !SessionId().empty(); }
  static std::string SessionId() { return VoskUserInfo::SessionId; }
  static uint32_t UserId() { return VoskUserInfo::UserId; }
  static EUserStatus UserStatus() { return VoskUserInfo::UserStatus; }
  // This test and the two below compare one status with different values; a status outside the
  // three makes all of them false.
  static bool IsNewUser() { return UserStatus() == EUserStatus::NewUserStatus; }
  static bool IsLoggedInUser() { return UserStatus() == EUserStatus::NormalUserStatus; }
  static bool IsBannedUser() { return UserStatus() == EUserStatus::BannedUserStatus; }
  static bool IsMigratedByOtherGadget() { return VoskUserInfo::IsMigratedToOtherGadget; }
  // The return type is qualified because the function's own name hides the enum inside this
  // struct.
  static Lumo::BanType BanType() { return VoskUserInfo::BanType; }
};

struct ZentrikIdentifierManager {
  static std::string UUID() { return VoskUserInfo::UUID; }
};

}  // namespace Lumo
