#include "kits/play_kit/identity.h"

#include "base/files.h"
#include "base/json_value.h"
#include "engine/storage/folders.h"
#include "kits/device/device.h"

namespace Lumo::play_kit {
namespace {

using Json::Value;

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
    const Value stored = Value::Parse(*text);
    const Value keys = stored.At(KeyPairKey);
    const auto textAt = [](const Value& object, const char* key) { return object.At(key).Get<std::string>(); };
    return {textAt(stored, UuidKey),
            textAt(stored, DeviceIdKey),
            {textAt(keys, "private"), textAt(keys, "public")},
            textAt(stored, XuidKey)};
  } catch (const Json::Error&) {
    // Kept, because it may be all that is left of an account.
    std::filesystem::rename(File(), File().string() + ".damaged");
    return {};
  }
}

Identity Identity::WithKeys(SigningKeys keys) { return {"", device::Id(), std::move(keys), ""}; }

void Identity::Erase() { std::filesystem::remove(File()); }

void Identity::Save() const {
  const Value stored = {{UuidKey, uuid},
                        {DeviceIdKey, deviceId},
                        {KeyPairKey, {{"private", keys.privateKey}, {"public", keys.publicKey}}},
                        {XuidKey, xuid}};
  WriteFileAtomically(File(), stored.Dump(1), FileAccess::OwnerOnly);
}

}  // namespace Lumo::play_kit
