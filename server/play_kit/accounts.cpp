// Devices, their accounts, and moving an account from one device to another.
#include <openssl/evp.h>

#include "base/bytes.h"
#include "base/crypto.h"
#include "base/format.h"
#include "server/play_kit/library_call.h"
#include "server/player/texts.h"

namespace Lumo::Server {
namespace {

constexpr int kMaxWrongPasswords = 10;
constexpr int kLockMinutes = 60;
constexpr int kTokenMinutes = 10;

struct Migration {
  std::string code;
  std::string salt;
  std::string passwordHash;
  int wrongPasswords = 0;
  DateTime lockedUntil;
  std::string token;
  DateTime tokenExpiry;
};
LUMO_RECORD(Migration, void, code, salt, passwordHash, wrongPasswords, lockedUntil, token, tokenExpiry);
LUMO_RECORD_TYPE(Migration);

std::string Pbkdf2(std::string_view secret, std::string_view salt) {
  constexpr int kIterations = 100'000;
  Bytes hash(32);
  PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), AsBytes(salt).data(), static_cast<int>(salt.size()),
                    kIterations, EVP_sha256(), static_cast<int>(hash.size()), hash.data());
  return ToHex(AsText(hash));
}

// The hashes cost 22 ms each, and strangers may ask for them without an account: each is done outside the one lock
// (Call::Costly), in its turn, a player's when a known device of an account a day old signed the call; one made
// lately waits as a stranger's, by its address, as a stranger's made accounts do. A salt and a secret travel as one
// input, the salt's length first.
std::string HashOfSaltedSecret(const std::string& input) {
  const size_t colon = input.find(':');
  const size_t saltBytes = str::TryParseLong(input.substr(0, colon)).value_or(0);
  return Pbkdf2(std::string_view(input).substr(colon + 1 + saltBytes), input.substr(colon + 1, saltBytes));
}

CostlyWork SecretHash(const std::string& secret, const std::string& salt, std::optional<uint32_t> account) {
  return {Format("{0}:{1}", salt.size(), salt) + secret, &HashOfSaltedSecret, account};
}

// A new password's salt, 32 hexadecimal digits, and its hash after it.
constexpr size_t kSaltDigits = 32;
std::string SaltAndHash(const std::string& password) {
  const std::string salt = ToHex(RandomBytes(kSaltDigits / 2));
  return salt + Pbkdf2(password, salt);
}

// Without the letters and digits that look alike, since players copy it by hand.
std::string NewMigrationCode() {
  constexpr std::string_view letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string code = RandomBytes(12);
  for (char& c : code) c = letters[static_cast<unsigned char>(c) % letters.size()];
  return code;
}

Value Describe(const std::string& uuid, uint32_t userId) {
  return {{"uuid", uuid}, {"x_uid", std::to_string(userId)}, {"x_app_id", "lumo"}};
}

Value AddDevice(LibraryCall& request, uint32_t userId, const std::string& publicKey) {
  const std::string uuid = ToHex(RandomBytes(16));
  AddDevice(request.call, uuid, {publicKey, userId});
  return Describe(uuid, userId);
}

Value QueryXuid(LibraryCall& request) { return Describe(request.Uuid(), request.SigningDevice().userId); }

// A new device's key is checked before its account is counted or made, and nothing is kept of one refused.
Value Authorize(LibraryCall& request) {
  if (!request.Uuid().empty()) return QueryXuid(request);
  const std::string key = request.NewPublicKey();
  if (!request.call.MayMakeAnAccount()) {
    request.call.HoldBackAnswer();
    throw Refusal(AUTHORIZE_ERROR, "Too many accounts have been made from this address lately: try again later");
  }
  return AddDevice(request, request.call.CreatePlayer().Id(), key);
}

// The old key vouches for the new one.
Value UpdateUserToken(LibraryCall& request) {
  Device& device = request.SigningDevice();
  device.publicKey = request.NewPublicKey();
  return Describe(request.Uuid(), device.userId);
}

Value RequestMigrationCode(LibraryCall& request) {
  Player& player = request.Caller();
  Migration& migration = *player.One<Migration>();
  if (migration.code.empty() || request.Argument<bool>(0)) {
    SetAccountOfMigrationCode(request.call, migration.code, std::nullopt);
    migration = {.code = NewMigrationCode()};
    SetAccountOfMigrationCode(request.call, migration.code, player.Id());
  }
  return {{"migration_code", migration.code}};
}

Value RegisterMigrationPassword(LibraryCall& request) {
  Player& player = request.Caller();
  Migration& migration = *player.One<Migration>();
  const auto password = request.Argument<std::string>(0);
  if (migration.code.empty()) throw Refusal(REQUEST_MIGRATION_PASSWORD_CODE_NOT_EXIST, "No code has been issued");
  if (str::Utf16Length(password) < 8 || str::Utf16Length(password) > 32)
    throw Refusal(COMMON_INVALID_PARAMETER, "The password must have 8 to 32 characters");
  if (!FaultOfTypedText(password, "").empty())
    throw Refusal(COMMON_INVALID_PARAMETER, "The password holds a character that cannot be typed");
  const std::string salted = request.call.Costly({password, &SaltAndHash, LibraryCall::PlayersAccount(player)});
  migration = {
      .code = migration.code, .salt = salted.substr(0, kSaltDigits), .passwordHash = salted.substr(kSaltDigits)};
  return {};
}

// What a device gets once it has proved that the account is its player's.
Value OfferMigration(Player& source) {
  Migration& migration = *source.One<Migration>();
  migration.token = ToHex(RandomBytes(24));
  migration.tokenExpiry = source.Now().AddMinutes(kTokenMinutes);
  Value offer = BalanceOf(source);
  offer.Update({{"migration_token", migration.token},
                {"src_uuid", source.One<Session>()->uuid},
                {"src_x_uid", std::to_string(source.Id())}});
  return offer;
}

// The new device has no account of its own yet, or one that it made at its first start.
Value VerifyMigrationCode(LibraryCall& request) {
  const std::optional<uint32_t> signer =
      request.Uuid().empty() ? std::nullopt : std::optional(request.SigningDevice().userId);
  const std::optional<uint32_t> found = AccountOfMigrationCode(request.call, request.Argument<std::string>(0));
  if (!found) throw Refusal(VERIFY_MIGRATION_ERROR, "The code and the password do not match");
  Player& source = request.call.Find(*found);
  // The new device was made a moment ago; the account that it comes for is the player's.
  std::optional<uint32_t> account = LibraryCall::PlayersAccount(source);
  if (!account && signer) account = LibraryCall::PlayersAccount(request.call.Find(*signer));
  Migration& migration = *source.One<Migration>();
  if (migration.passwordHash.empty()) throw Refusal(VERIFY_MIGRATION_PASSWORD_NOT_EXIST, "The code has no password");
  if (source.Now() < migration.lockedUntil) throw Refusal(VERIFY_MIGRATION_LOCKED, "Too many wrong passwords");
  const CostlyWork hash = SecretHash(request.Argument<std::string>(1), migration.salt, account);
  if (SameSecret(request.call.Costly(hash), migration.passwordHash)) return OfferMigration(source);

  if (++migration.wrongPasswords % kMaxWrongPasswords == 0)
    migration.lockedUntil = source.Now().AddMinutes(kLockMinutes);
  return LibraryCall::Failure(VERIFY_MIGRATION_INCORRECT_PASSWORD, "The code and the password do not match");
}

// Uses up the code, and ends the sessions and the devices that the account had.
Value RequestMigration(LibraryCall& request) {
  const std::string key = request.NewPublicKey();
  const Value offer = request.RecordArgument(0);
  Player& source =
      request.call.Find(static_cast<uint32_t>(str::TryParseLong(offer.At("src_x_uid").Get<std::string>()).value_or(0)));
  Migration& migration = *source.One<Migration>();
  if (migration.token.empty() || !SameSecret(migration.token, offer.At("migration_token").Get<std::string>()))
    throw Refusal(MIGRATION_INCORRECT_TOKEN, "The token is wrong");
  if (source.Now() > migration.tokenExpiry) throw Refusal(MIGRATION_EXPIRED_TOKEN, "The token has expired");

  SetAccountOfMigrationCode(request.call, migration.code, std::nullopt);
  migration = {};
  source.One<Session>()->sessionId.clear();
  for (const std::string& uuid : DevicesOf(source)) FindDevice(request.call, uuid)->isMigrated = true;
  return AddDevice(request, source.Id(), key);
}

// No outside platform can be asked from here, so the access token counts as part of the account's name.
CostlyWork OutsideAccountHash(const Value& arguments, std::optional<uint32_t> account) {
  return SecretHash(arguments.At(2).Get<std::string>(),
                    Format("{0}/{1}", arguments.At(0).Get<int>(), arguments.At(1).Get<std::string>()), account);
}

std::string OutsideAccountKey(const LibraryCall& request, std::optional<uint32_t> account) {
  return request.call.Costly(OutsideAccountHash(request.Arguments(), account));
}

// A check that names no device is a stranger's, and its hash is done before the lock is taken.
std::optional<CostlyWork> ForeseeOutsideAccount(const Value& arguments) {
  return OutsideAccountHash(arguments, std::nullopt);
}

// The register and the clear are the signing device's own: one that no known device signed is refused before any
// hash, where it was hashed first (17 ms) and refused after.
Value RegisterOutsideAccount(LibraryCall& request) {
  Player& player = request.Caller();
  const std::string key = OutsideAccountKey(request, LibraryCall::PlayersAccount(player));
  if (AccountOfOutsideAccount(request.call, key))
    throw Refusal(REGISTER_3RD_PARTY_ACCOUNT_ALREADY_REGISTERED_ACCOUNT, "The outside account is taken");
  SetAccountOfOutsideAccount(request.call, key, player.Id());
  return {};
}

Value ClearOutsideAccount(LibraryCall& request) {
  const std::string key = OutsideAccountKey(request, LibraryCall::PlayersAccount(request.Caller()));
  if (AccountOfOutsideAccount(request.call, key)) {
    SetAccountOfOutsideAccount(request.call, key, std::nullopt);
    return {};
  }
  throw Refusal(CLEAR_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT, "The outside account is not registered");
}

// Asked from a new device, which has no account of its own yet or one that it made at its first start: signed by a
// known device, it waits its turn as that account's.
Value VerifyOutsideAccount(LibraryCall& request) {
  const std::optional<uint32_t> signer = request.SignerAccount();
  const std::optional<uint32_t> account = signer ? LibraryCall::PlayersAccount(request.call.Find(*signer)) : signer;
  const std::optional<uint32_t> found = AccountOfOutsideAccount(request.call, OutsideAccountKey(request, account));
  if (found) return OfferMigration(request.call.Find(*found));
  throw Refusal(VERIFY_3RD_PARTY_ACCOUNT_NOT_REGISTERED_USER_ACCOUNT, "The outside account is not registered");
}

Value QueryKeywordList(LibraryCall&) {
  return {{"black", Value::Array({"死ね", "殺す"})},
          {"gray", Value::Array({"ばか", "運営"})},
          {"restrictions", Value::Array()}};
}

const LibrarySection kAccounts(
    {
        {"authorize", Authorize},
        {"queryXuid", QueryXuid},
        {"updateUserToken", UpdateUserToken},
        {"requestMigrationCode", RequestMigrationCode},
        {"registerMigrationPassword", RegisterMigrationPassword},
        {"verifyMigrationCode", VerifyMigrationCode},
        {"requestMigration", RequestMigration},
        {"registerMigration3rdPartyUserAccount", RegisterOutsideAccount},
        {"clearMigration3rdPartyUserAccount", ClearOutsideAccount},
        {"verifyMigration3rdPartyUserAccount", VerifyOutsideAccount},
        {"queryKeywordList", QueryKeywordList},
    },
    {{"verifyMigration3rdPartyUserAccount", ForeseeOutsideAccount}});

}  // namespace
}  // namespace Lumo::Server
