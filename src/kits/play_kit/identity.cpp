#include "kits/play_kit/identity.h"

#include "base/files.h"
#include "base/json_value.h"
#include "engine/storage/file_notices.h"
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

Identity Parse(std::string_view text) {
  const Value stored = Value::Parse(text);
  const Value keys = stored.At(KeyPairKey);
  const auto textAt = [](const Value& object, const char* key) { return object.At(key).Get<std::string>(); };
  return {textAt(stored, UuidKey),
          textAt(stored, DeviceIdKey),
          {textAt(keys, "private"), textAt(keys, "public")},
          textAt(stored, XuidKey)};
}

bool IsWhole(std::string_view text) {
  try {
    Parse(text);
    return true;
  } catch (const Json::Error&) {
    return false;
  }
}

}  // namespace

Identity Identity::Load(bool* isLost, bool* isUnreadable) {
  const KeptRead kept = ReadKeptFile(File(), &IsWhole);
  if (kept.isBlocked) FileNotices::Add(File());
  for (const std::filesystem::path& file : {File(), KeptCopyOf(File())}) {
    if (kept.isUnreadable && !MayRead(file)) FileNotices::AddUnreadable(file);
  }
  if (isLost) *isLost = kept.isLost;
  if (isUnreadable) *isUnreadable = kept.isUnreadable;
  return kept.content ? Parse(*kept.content) : Identity{};
}

Identity Identity::WithKeys(SigningKeys keys) { return {"", device::Id(), std::move(keys), ""}; }

void Identity::Erase() {
  std::filesystem::remove(File());
  std::filesystem::remove(KeptCopyOf(File()));
}

void Identity::SetAsideLost() {
  std::error_code error;
  for (const std::filesystem::path& file : {File(), KeptCopyOf(File())}) {
    if (std::filesystem::is_regular_file(file, error)) std::filesystem::rename(file, file.string() + ".lost", error);
  }
}

void Identity::Save() const {
  const Value stored = {{UuidKey, uuid},
                        {DeviceIdKey, deviceId},
                        {KeyPairKey, {{"private", keys.privateKey}, {"public", keys.publicKey}}},
                        {XuidKey, xuid}};
  WriteKeptFile(File(), stored.Dump(1));
}

}  // namespace Lumo::play_kit
