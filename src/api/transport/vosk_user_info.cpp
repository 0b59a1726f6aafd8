/*
 * Keeps the session in static fields, and a clock that runs on from the last server time received.
 * NewContainer copies the session and the time of the last action into a request's container.
 */
#include "api/transport/vosk_user_info.h"

#include "engine/scene/host.h"

namespace Lumo {
namespace {

DateTime serverTime;
// Zero means that no server time has come yet.
float receivedTime = 0;

DateTime& LastActionTime() {
  static DateTime time = DateTime::UtcNow();
  return time;
}

std::optional<std::string> IfKnown(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

void VoskUserInfo::Reset() {
  UUID.clear();
  SessionId.clear();
  UserId = 0;
  UserStatus = {};
  BanType = Lumo::BanType::None;
  IsMigratedToOtherGadget = false;
}

VoskReqContainer VoskUserInfo::NewContainer() {
  return {.uuid = IfKnown(UUID),
          .userId = UserId,
          .sessionId = IfKnown(SessionId),
          .actionToken = IfKnown(ActionToken),
          .actionTime = ActionTime::GetTime()};
}

void ActionTime::Update() { LastActionTime() = ServerTime::Now(); }

int64_t ActionTime::GetTime() { return (LastActionTime().ToUniversalTime() - DateTime(1601, 1, 1)).ticks; }

DateTime ServerTime::Now() {
  // A server time of 12:00:00 set at real time 40 reads 12:01:00 at 100.
  return receivedTime <= 0 ? DateTime::Now() : serverTime.AddSeconds(Time::Real() - receivedTime);
}

void ServerTime::SetNow(DateTime value) {
  serverTime = value;
  receivedTime = Time::Real();
}

void ServerTimeUpdator::Handle(const HttpHeaders& responseHeaders) {
  // A header that is missing or does not parse leaves the clock as it was.
  if (const auto time = DateTime::TryParse(HeaderValue(responseHeaders, "X-SERVERTIME"))) ServerTime::SetNow(*time);
}

}  // namespace Lumo
