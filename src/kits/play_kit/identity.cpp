#include "kits/play_kit/identity.h"

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "engine/storage/folders.h"
#include "kits/device/device.h"

namespace Lumo::play_kit {
namespace {

using nlohmann::json;

constexpr const char* UuidKey = "#SPK#UUID#";
constexpr const char* DeviceIdKey = "#SPK#DEVICE#ID#";
constexpr const char* KeyPairKey = "#SPK#RSA#KEY#PAIR#";
constexpr const char* XuidKey = "#SPK#XUID#";

std::filesystem::path File() { return Folders::Root() / "identity.json"; }

}  // namespace

Identity Identity::Load() {
  const auto text = ReadFile(File());
  if (!text) return {};
  try {
    const json stored = json::parse(*text);
    const json& keys = stored.at(KeyPairKey);
    return {stored.at(UuidKey), stored.at(DeviceIdKey), {keys.at("private"), keys.at("public")}, stored.at(XuidKey)};
  } catch (const json::exception&) {
    // Kept, because it may be all that is left of an account.
    std::filesystem::rename(File(), File().string() + ".damaged");
    return {};
  }
}

Identity Identity::WithKeys(SigningKeys keys) { return {"", device::Id(), std::move(keys), ""}; }

void Identity::Erase() { std::filesystem::remove(File()); }

void Identity::Save() const {
  const json stored = {{UuidKey, uuid},
                       {DeviceIdKey, deviceId},
                       {KeyPairKey, {{"private", keys.privateKey}, {"public", keys.publicKey}}},
                       {XuidKey, xuid}};
  WriteFileAtomically(File(), stored.dump(1), FileAccess::OwnerOnly);
}

}  // namespace Lumo::play_kit
