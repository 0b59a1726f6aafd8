// Opens a session for a device that the game library has signed in.
#include "api/records/login_records.h"
#include "server/frame/endpoint.h"
#include "server/play_kit/library_call.h"

namespace Lumo::Server {
namespace {

constexpr int kBanned = 41001;

// `claimedUserId` may be 0: a device that the server knows need not name its account.
const Device& SigningDevice(Call& call, int64_t claimedUserId) {
  const Device* found = FindDevice(call, call.uuid);
  if (!found || found->isMigrated) throw Refusal("この端末ではログインできません。");
  call.RequireSignature(found->publicKey);
  if (claimedUserId != 0 && claimedUserId != found->userId) throw Refusal("この端末のプレイヤーではありません。");
  return *found;
}

LoginRes Login(Call& call, const LoginReq& request) {
  const Device& device = SigningDevice(call, request.xuid);
  Player& player = call.Find(device.userId);
  if (player.One<Session>()->isBanned) throw Refusal(kBanned, "このアカウントは利用を停止されています。");
  const bool isNew = player.One<Session>()->uuid.empty();
  return {.sessionId = call.StartSession(player, call.uuid, device.publicKey),
          .userId = player.Id(),
          .status = isNew ? EUserStatus::NewUserStatus : EUserStatus::NormalUserStatus,
          .isAvailableVersion = 1};
}

// The library has made the player already, so there is nothing left to prepare.
VoskEmptyRes PrepareDeveloperUser(Call& call, const DevPrepareUserRequest& request) {
  SigningDevice(call, request.userId);
  return {};
}

LUMO_ENDPOINT(Endpoints::Login, Login);
LUMO_ENDPOINT(Endpoints::DevPrepareUser, PrepareDeveloperUser);

}  // namespace
}  // namespace Lumo::Server
