// Small helpers for texts, numbers and bytes, and for where the pointer is.
#pragma once

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/format.h"
#include "base/lifetime.h"
#include "base/math.h"
#include "base/random.h"
#include "core/debug.h"

namespace Lumo {

class Camera;
class SceneObject;

struct Util {
  struct UnionValue {
    std::string data_type;
    int data_value = 0;
    int data_num = 1;

    void set(const std::string& type, int value, int num = 1) { *this = {type, value, num}; }
  };

  // Files of these kinds are the same on every platform.
  static constexpr std::array CommonDirExts = {".png", ".jpg",    ".usm", ".txt", ".byte", ".json", ".csv",
                                               ".tsv", ".tessel", ".acf", ".acb", ".awb",  ".dat"};
  // The folder of an asset: "Common" or "Android".
  static std::string GetPlatformString(const std::string& path = "");
  static std::string GetServerPlatformString() { return "Android"; }

  static Bytes BytesMearge(ByteView arr1, ByteView arr2);
  static std::string calcMd5(std::string_view srcStr);

  static std::string GetExceptionInfoString(const std::exception& ex);
  static std::string GetListString(std::string title, const std::vector<std::string>& list);
  static std::string GetStringListToString(const std::vector<std::string>& list, const std::string& offset = " ");
  template <class Map>
  static std::string GetDicKeysString(const Map& dic, const std::string& offset = " ") {
    std::string text;
    for (const auto& [key, value] : dic) text += Format("{0}{1}\n", offset, key);
    return text;
  }
  template <class Map>
  static std::string PrintHashtableKey(const Map& table) {
    return GetDicKeysString(table, "");
  }
  static std::string GetSpacePackingString(const std::string& str, int num);
  static std::string GetChangeLfStr(const std::string& text);
  static std::string GetWithoutExt(const std::string& path);
  static std::string TrimLeadingSlashes(const std::string& path);
  template <class T>
  static std::string GetTypeName() {
    return TypeName(typeid(T));
  }

  static int Toggle(int b) { return b == 0 ? 1 : 0; }
  static Color Color32ToColor(int r, int g, int b) { return Color::Bytes(r, g, b); }
  template <class T>
  static bool IsInside(T val, T min, T max) {
    return min <= val && val <= max;
  }
  // Into min..max, both included. More than a hundred turns below min gives min.
  static int Wrap(int val, int min, int max);

  // A formatted id below idMax that `dic` lacks, or nothing after idMax / 10 draws.
  template <class Map>
  static std::optional<std::string> GetRandomEmptyKey(const Map& dic, std::string_view format = "{0}",
                                                      int idMin = 10000, int idMax = 99999) {
    const int attempts = idMax / 10;
    if (std::ssize(dic) > attempts) Debug::LogWarningFormat("既に結構な数ですよ:{0}/{1}", dic.size(), attempts);
    for (int attempt = 0; attempt < attempts; ++attempt) {
      const std::string key = Format(format, Random::Host().Range(idMin, idMax));
      if (!dic.contains(key)) return key;
    }
    Debug::LogWarningFormat("空キーが見つかりませんでした:{0}", dic.size());
    return std::nullopt;
  }

  static void SetLayerRecursive(const Ref<SceneObject>& obj, int layer);
  // Whether the pointer is down less than `size` pixels from where the camera shows `pos`.
  static bool CheckHit(Vec3 pos, float size, const Camera& camera);
  // From the pointer to that place on the screen; zero while the pointer is up.
  static Vec2 GetNearTouchSub(Vec3 pos, const Camera& camera);
};

// Counts how often a key or a place in the code is reached, so that a repeated message can be held back.
struct EC {
  // True for the first `max` calls; always for a negative `max`.
  static bool Check(const std::string& key, int max = 1);
  static bool Count(int count = 3, std::source_location site = std::source_location::current());
  static bool Once(std::source_location site = std::source_location::current()) { return Count(1, site); }
  static void Clear();
};

}  // namespace Lumo
