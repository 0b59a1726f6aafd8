/*
 * Reads the text of a rig into bones, pictures and clips, and applies a clip to a pose. The reader
 * goes over the lines twice: the first pass lists bones and pictures, so that the second can turn
 * names into indices whatever their order. Clips are made in the second pass, and events and keys
 * go to the clip started last. From then on bones and pictures are known by index, so a pose fits
 * only the data it was made from.
 */
#include "kits/skeleton/skeleton_data.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "base/strings.h"

namespace Lumo {
namespace {

using Words = std::vector<std::string>;

// Gives the first match, or -1, which is also the value of kNoBone and kNoPicture.
template <class T>
int IndexOfName(const std::vector<T>& things, std::string_view name) {
  const auto found = std::ranges::find(things, name, &T::name);
  return found == things.end() ? -1 : static_cast<int>(found - things.begin());
}

// "-" names nothing.
template <class T>
int Resolve(const std::vector<T>& things, const std::string& name) {
  const int index = IndexOfName(things, name);
  if (index < 0 && name != "-") throw FormatError("unknown name " + name);
  return index;
}

// Good for one rig: Read moves the gathered data out at its end.
class RigReader {
 public:
  SkeletonData Read(std::string_view rig) {
    lines = str::Split(rig, "\n");
    // A line may name pictures and bones that come after it.
    ForEachLine(&RigReader::Declare);
    ForEachLine(&RigReader::Define);
    // Playback walks the events with a single index and needs them in order of time. Being stable,
    // the sort keeps events of equal time as the rig lists them.
    for (SkeletonClip& clip : data.animations) std::ranges::stable_sort(clip.events, {}, &SkeletonEvent::time);
    return std::move(data);
  }

 private:
  void ForEachLine(void (RigReader::*read)(const Words&)) {
    for (const std::string& line : lines) {
      Words words = str::Split(line, " ");
      // Several spaces in a row leave empty words, which would shift the positions of those that
      // follow.
      std::erase(words, "");
      if (words.empty() || words[0].starts_with('#')) continue;
      try {
        (this->*read)(words);
      } catch (const std::exception& error) {
        // A missing word or an unknown property surfaces as an exception from at(), and becomes a
        // FormatError here like the rest.
        throw FormatError(Format("Bad rig line \"{0}\": {1}", line, std::string(error.what())));
      }
    }
  }

  static float Number(const Words& words, size_t index) { return str::ParseFloat(words.at(index)); }

  void Declare(const Words& words) {
    if (words[0] == "bone") {
      data.bones.push_back({.name = words.at(1), .joint = {Number(words, 3), Number(words, 4)}});
    } else if (words[0] == "picture") {
      data.pictures.push_back({words.at(1), {Number(words, 2), Number(words, 3), Number(words, 4), Number(words, 5)}});
    }
  }

  void Define(const Words& words) {
    if (words[0] == "scale") {
      data.scale = Number(words, 1);
    } else if (words[0] == "bone") {
      DefineBone(words);
    } else if (words[0] == "clip") {
      StartClip(words);
    } else if (words[0] == "event") {
      // An event past the end is pulled back to it: at 1.2 in a clip of 1 second it is raised at
      // 1, just before the round completes. Left at 1.2 it would never come due in a single play.
      CurrentClip().events.push_back({.time = std::min(Number(words, 1), CurrentClip().duration),
                                      .name = words.at(2),
                                      .intValue = words.size() > 3 ? str::ParseInt(words[3]) : 0,
                                      .floatValue = words.size() > 4 ? Number(words, 4) : 0,
                                      .stringValue = words.size() > 5 ? words[5] : ""});
    } else if (words[0] != "picture") {
      // Whatever is no keyword counts as keys, so a misspelt keyword is reported as an unknown
      // bone.
      ReadKeys(words);
    }
  }

  void DefineBone(const Words& words) {
    // Declare has already read words 1, 3 and 4 of this line, so the plain indexing here stays in
    // range.
    const int index = data.FindBone(words[1]);
    const int parent = Resolve(data.bones, words[2]);
    // Walks up from the new parent. If A hangs from B and this line hangs B from A, the walk goes
    // A, then B, and stops with the error. Matrices and alphas are worked out by recursion through
    // the parents, which a ring would never let end.
    for (int above = parent; above != SkeletonData::kNoBone; above = data.bones.at(above).parent) {
      if (above == index) throw FormatError("the bone hangs from itself");
    }
    data.bones.at(index).parent = parent;
    if (words.size() > 5) data.bones.at(index).picture = Resolve(data.pictures, words[5]);
  }

  // "clip NAME SECONDS", or "clip NAME like OTHER" to start from a copy.
  void StartClip(const Words& words) {
    // The copied clip must stand earlier in the rig. Keys added later come after the copied ones,
    // and since Apply runs in that order, at full weight a new track replaces the copied one for
    // the same bone and channel.
    SkeletonClip clip = words.at(2) == "like" ? data.animations.at(Resolve(data.animations, words.at(3)))
                                              : SkeletonClip{.duration = Number(words, 2)};
    // Loops take the remainder by the duration, and playback subtracts it round by round, so 0
    // would break both.
    if (!(clip.duration > 0)) throw FormatError("a clip must take time");
    clip.name = words[1];
    data.animations.push_back(std::move(clip));
  }

  // "BONE.PROPERTY TIME:VALUE ..."
  void ReadKeys(const Words& words) {
    static const std::map<std::string, BonePose::Channel> kChannels{
        {"x", BonePose::X},       {"y", BonePose::Y},       {"turn", BonePose::Rotation},
        {"sx", BonePose::ScaleX}, {"sy", BonePose::ScaleY}, {"alpha", BonePose::Alpha}};
    const Words target = str::Split(words[0], ".");
    const int bone = data.FindBone(target[0]);
    if (bone == SkeletonData::kNoBone) throw FormatError("unknown bone");
    std::vector<AnimationCurve::Key> keys;
    for (size_t i = 1; i < words.size(); ++i) {
      const Words key = str::Split(words[i], ":");
      if (target.at(1) == "picture") {
        CurrentClip().pictureKeys.push_back({Number(key, 0), bone, Resolve(data.pictures, key.at(1))});
      } else {
        keys.push_back({Number(key, 0), Number(key, 1), Ease::InOutSine});
      }
    }
    // A line of picture keys gathers no curve keys and adds no track.
    if (!keys.empty()) CurrentClip().tracks.push_back({bone, kChannels.at(target[1]), AnimationCurve(std::move(keys))});
  }

  SkeletonClip& CurrentClip() {
    if (data.animations.empty()) throw FormatError("it belongs under a clip");
    return data.animations.back();
  }

  Words lines;
  SkeletonData data;
};

}  // namespace

void SkeletonClip::Apply(SkeletonPose& pose, float time, float weight) const {
  for (const Track& track : tracks) {
    float& value = pose.at(track.bone).values.at(track.channel);
    // At weight 0.25 a value of 4 with a keyed 8 becomes 5. The starting value is whatever the
    // pose holds, so the order of calls matters when several clips share a pose.
    value = Lerp(value, track.curve.Evaluate(time), weight);
  }
  if (weight < 0.5f) return;  // Pictures cannot be blended: they change halfway.
  for (const PictureKey& key : pictureKeys) {
    // The last listed key whose time has come wins, so keys for one bone take effect properly in
    // order of time.
    if (key.time <= time) pose.at(key.bone).picture = key.picture;
  }
}

SkeletonData SkeletonData::Parse(std::string_view rig) { return RigReader().Read(rig); }

int SkeletonData::FindBone(std::string_view name) const { return IndexOfName(bones, name); }

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexOfName(animations, name);
  // Points into the list, so it holds only as long as this data lives and its clips are not
  // changed.
  return index < 0 ? nullptr : &animations.at(index);
}

SkeletonPose SkeletonData::RestPose() const {
  SkeletonPose pose;
  // Only the picture comes from the bone: the other values default to no offset, full size and
  // full alpha.
  for (const Bone& bone : bones) pose.push_back({.picture = bone.picture});
  return pose;
}

}  // namespace Lumo
