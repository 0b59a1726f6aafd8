// The player's profile: the birthday, and the icon and the title that others see.
#include <charconv>

#include "api/records/user_records.h"
#include "data/master/records/item.h"
#include "data/player/records/user_records.h"
#include "server/frame/endpoint.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kDefaultSymbolMstId = 1;

// Two digits, within 1 and `last`.
int Part(const std::optional<std::string>& text, int last) {
  int value = 0;
  const std::string digits = text.value_or("");
  // from_chars stops at the first character that is not a digit, so the end is compared too: "1a"
  // parses as 1 but is refused. The size test refuses "7", and also a missing text, which became
  // "" above.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.size() != 2 || error != std::errc{} || end != digits.data() + digits.size() || value < 1 || value > last)
    throw Refusal("誕生日の指定が正しくありません。");
  return value;
}

UserUpdateRes UpdateBirthday(Player& player, const UserUpdateReq& request) {
  // February has 29 days because the request names no year to check a leap day against.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month = Part(request.month, 12);
  // Called only for its check. The month must come first, since its range of 1 to 12 keeps the
  // index inside the table; "02" with "30" is refused because 30 is over 29.
  Part(request.day, kDays[month - 1]);
  // The texts are joined, not the numbers, so the zeros stay: "02" and "09" give "0209". Part has
  // already refused missing ones, so both can be dereferenced.
  player.One<UserDataRecord>()->birthday = *request.month + *request.day;
  UserUpdateRes response;
  response.isSuccess = true;
  return response;
}
LUMO_ENDPOINT(Endpoints::UserUpdateBirth, UpdateBirthday);

EquipIconRes EquipIcon(Player& player, const EquipIconReq& request) {
  if (!FindOwn(player, &UserIconDataRecord::userIconMstId, request.userIconMstId))
    throw Refusal("持っていないアイコンです。");
  const auto user = player.One<UserDataRecord>();
  user->userIconMstId = request.userIconMstId;
  return {.userData = user};
}
LUMO_ENDPOINT(Endpoints::EquipIcon, EquipIcon);

// Everyone holds the default title.
EquipSymbolRes EquipSymbol(Player& player, const EquipSymbolReq& request) {
  // The default title passes without a row; any other needs one among the player's own.
  if (request.symbolMstId != kDefaultSymbolMstId &&
      !FindOwn(player, &UserSymbolDataRecord::symbolMstId, request.symbolMstId))
    throw Refusal("持っていない称号です。");
  const auto user = player.One<UserDataRecord>();
  user->symbolMstId = request.symbolMstId;
  return {.userData = user};
}
LUMO_ENDPOINT(Endpoints::EquipSymbol, EquipSymbol);

}  // namespace

}  // namespace Lumo::Server
