#include "server/frame/player.h"

#include "base/crypto.h"
#include "base/message_pack.h"
#include "server/frame/game_data.h"
#include "server/frame/store.h"

namespace Lumo::Server {
namespace {

constexpr uint32_t kWorld = 0;
constexpr uint32_t kFirstUserId = 1001;

// The accounts are counted, not listed: a list of their ids, which an earlier server kept here and every call read
// whole, made a call's cost grow with the number of players.
struct Register {
  std::vector<uint32_t> playerIds;  // only in an earlier server's store
  int lastId = 0;
  uint32_t playerCount = 0;
};
LUMO_RECORD(Register, void, playerIds, lastId, playerCount);
LUMO_RECORD_TYPE(Register);

Register& RegisterOf(Call& call) { return *call.World().One<Register>(); }

std::vector<void (*)(Call&)>& Upgrades() {
  static std::vector<void (*)(Call&)> upgrades;
  return upgrades;
}

// An earlier server numbered its accounts in turn as well, from the first, and listed them.
void CountListedPlayers(Call& call) {
  Register& accounts = RegisterOf(call);
  accounts.playerCount += static_cast<uint32_t>(accounts.playerIds.size());
  accounts.playerIds.clear();
}

}  // namespace

DateTime Player::Now() const { return call.Now(); }
int Player::NextId() { return call.NextId(); }
Random& Player::Random() { return call.Random(); }
const GameData& Player::Data() const { return call.Data(); }
void Player::SetHeader(const std::string& name, std::string value) { call.responseHeaders[name] = std::move(value); }
Player& Player::Other(uint32_t userId) { return call.Find(userId); }
Player& Player::World() { return call.World(); }
bool Player::TakesDevelopmentCalls() const { return call.TakesDevelopmentCalls(); }

void* Player::Load(const std::string& name, const TypeInfo& type, std::shared_ptr<void> (*make)()) {
  auto found = documents.find(name);
  if (found == documents.end()) {
    Loaded loaded{&type, make(), call.server.store.Read(id, name).value_or(""), "", make};
    if (loaded.stored.empty()) {
      loaded.made = AsText(MessagePack::PackValue(type, loaded.value.get()));
    } else {
      MessagePack::UnpackValue(type, loaded.value.get(), AsBytes(loaded.stored));
    }
    found = documents.emplace(name, std::move(loaded)).first;
  }
  if (found->second.type != &type) throw std::logic_error("two stored record types are named " + name);
  return found->second.value.get();
}

// A document that was never stored and is still as it was made is not stored either: a call that only looked leaves
// the stored data as it was.
void Player::Save() {
  for (const auto& [name, loaded] : documents) {
    const Bytes packed = MessagePack::PackValue(*loaded.type, loaded.value.get());
    if (AsText(packed) == loaded.stored || (loaded.stored.empty() && AsText(packed) == loaded.made)) continue;
    call.server.store.Write(id, name, AsText(packed));
    if (!IsSetUp(loaded, AsText(packed))) call.changed.emplace_back(id, name);
  }
}

bool Player::IsSetUp(const Loaded& loaded, std::string_view packed) {
  if (!loaded.stored.empty() || loaded.type->kind != TypeKind::Nullable) return false;
  const std::shared_ptr<void> fresh = loaded.make();
  loaded.type->add(fresh.get(), "");
  return AsText(MessagePack::PackValue(*loaded.type, fresh.get())) == packed;
}

int Call::NextId() { return ++RegisterOf(*this).lastId; }

Player& Call::Open(uint32_t userId) { return players.try_emplace(userId, *this, userId).first->second; }

Player& Call::World() { return Open(kWorld); }

uint32_t Call::PlayerCount() { return RegisterOf(*this).playerCount; }

uint32_t Call::FirstPlayerId() { return kFirstUserId; }

bool Call::IsPlayer(uint32_t userId) { return userId >= kFirstUserId && userId - kFirstUserId < PlayerCount(); }

uint32_t Call::NewestPlayerId() {
  if (PlayerCount() == 0) throw Refusal("プレイヤーが見つかりません。");
  return kFirstUserId + PlayerCount() - 1;
}

Player& Call::Find(uint32_t userId) {
  if (!IsPlayer(userId)) throw Refusal("プレイヤーが見つかりません。");
  return Open(userId);
}

Player& Call::CreatePlayer() {
  Player& player = Open(kFirstUserId + RegisterOf(*this).playerCount++);
  SetUpAccount(player, server.newAccounts);
  return player;
}

std::string Call::StartSession(Player& player, const std::string& deviceUuid, const std::string& publicKey) {
  Session& session = *player.One<Session>();
  session.uuid = deviceUuid;
  session.publicKey = publicKey;
  return session.sessionId = ToHex(RandomBytes(20));
}

void Call::RequireSignature(const std::string& publicKey) const {
  if (!VerifySignature(publicKey, ToBase64(Sha1(body)), HeaderValue(requestHeaders, "X-post-signature"))) {
    throw Refusal(Refusal::kBadSignature, "通信の署名が正しくありません。");
  }
}

std::string Call::Costly(const CostlyWork& work) const {
  const auto found = worked.find({work.work, work.input});
  if (found == worked.end()) throw work;
  return found->second;
}

void Call::SetWorked(const CostlyWork& work, std::string result) {
  worked.insert_or_assign({work.work, work.input}, std::move(result));
}

void Call::BeginAgain() {
  players.clear();
  changed.clear();
  isDurable = false;
  isHeldBack = false;
  responseHeaders.clear();
}

void Call::Save() {
  for (auto& [id, player] : players) player.Save();
}

LUMO_RECORD_TYPE(Session);

StoredDataUpgrade::StoredDataUpgrade(void (*upgrade)(Call& call)) { Upgrades().push_back(upgrade); }

// The accounts are counted first, so that the steps after find them.
void UpgradeStoredData(Call& call) {
  CountListedPlayers(call);
  for (const auto upgrade : Upgrades()) upgrade(call);
}

}  // namespace Lumo::Server
