/*
 * Holds helpers for texts, bytes, numbers and pointer hits, along with the counting behind EC. The
 * helpers keep no state of their own, whereas EC::Check and EC::Count share one map of counts that
 * grows with each new key until EC::Clear empties it.
 */
#include "core/util/util.h"

#include <openssl/evp.h>

#include <filesystem>
#include <map>

#include "base/seq.h"
#include "base/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

namespace Lumo {
namespace {

std::map<std::string, int> callCounts;

}  // namespace

std::string Util::GetPlatformString(const std::string& path) {
  // A path without an extension, such as the empty default, counts as "Android".
  return seq::Contains(CommonDirExts, std::filesystem::path(path).extension().string()) ? "Common" : "Android";
}

Bytes Util::BytesMearge(ByteView arr1, ByteView arr2) {
  Bytes merged(arr1.begin(), arr1.end());
  merged.insert(merged.end(), arr2.begin(), arr2.end());
  return merged;
}

std::string Util::calcMd5(std::string_view srcStr) {
  std::array<uint8_t, 16> digest{};
  EVP_Digest(srcStr.data(), srcStr.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return ToHex(digest);
}

// An exception carries no more than its message and its type.
std::string Util::GetExceptionInfoString(const std::exception& ex) {
  return Format("Message={0}\nSource={1}\nHelpLink=\nTargetSite=\nStackTrace=\n", ex.what(), TypeName(typeid(ex)));
}

std::string Util::GetListString(std::string title, const std::vector<std::string>& list) {
  for (const std::string& item : list) title += "\n " + item;
  return title;
}

std::string Util::GetStringListToString(const std::vector<std::string>& list, const std::string& offset) {
  return str::Join(list, offset);
}

std::string Util::GetSpacePackingString(const std::string& str, int num) {
  // Pads on the right and never cuts: "ab" with 5 gets three spaces, and a text longer than `num`
  // stays as it is.
  return str + std::string(std::max(0, num - str::Utf16Length(str)), ' ');
}

std::string Util::GetChangeLfStr(const std::string& text) { return str::Replace(text, "LF", "\n"); }

std::string Util::GetWithoutExt(const std::string& path) {
  const std::filesystem::path parts(path);
  return parts.parent_path().string() + "/" + parts.stem().string();
}

std::string Util::TrimLeadingSlashes(const std::string& path) {
  // The search gives npos when nothing but slashes is left, and substr would throw on that. The
  // minimum turns it into the size, for an empty result.
  return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

int Util::Wrap(int val, int min, int max) {
  if (max < min) {
    Debug::LogWarningFormat("何か変 min:{0} max:{1}", min, max);
    return val;
  }
  const int64_t range = int64_t{max} - min + 1;
  // The remainder of a negative number is negative, so a low value is first raised by whole turns.
  // In 1..10, 0 becomes 1000 and then 1 + 999 % 10 = 10, while 12 gives 1 + 11 % 10 = 2.
  const int64_t raised = val < min ? val + 100 * range : val;
  return raised > min ? static_cast<int>(min + (raised - min) % range) : min;
}

void Util::SetLayerRecursive(const Ref<SceneObject>& obj, int layer) {
  obj->layer = layer;
  for (const Ref<SceneObject>& child : obj->Children()) SetLayerRecursive(child, layer);
}

bool Util::CheckHit(Vec3 pos, float size, const Camera& camera) {
  // GetNearTouchSub gives zero while the pointer is up, which would pass as a hit without the
  // first test.
  return Pointer::IsDown() && GetNearTouchSub(pos, camera).Length() < size;
}

Vec2 Util::GetNearTouchSub(Vec3 pos, const Camera& camera) {
  return Pointer::IsDown() ? camera.WorldToScreen(pos).XY() - Pointer::Position() : Vec2();
}

bool EC::Check(const std::string& key, int max) {
  int& count = callCounts[key];
  // Stops at the largest value, since going past it would overflow. The count includes the present
  // call, so a `max` of 0 is never true.
  if (count < INT32_MAX) ++count;
  return max < 0 || count <= max;
}

bool EC::Count(int count, std::source_location site) {
  // The key is file and line, so calls on the same line share one count.
  return Check(Format("{0}:{1}", site.file_name(), site.line()), count);
}

void EC::Clear() { callCounts.clear(); }

}  // namespace Lumo
