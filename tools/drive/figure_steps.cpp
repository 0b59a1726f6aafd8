// Steps that watch a battle frame by frame. In a window, every picture that a figure's pose shows must be drawn in each
// frame, or the figure shows in pieces, a weapon in the air without its owner.
#include <algorithm>
#include <memory>
#include <set>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/render/device.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "kits/skeleton/skeleton_renderer.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

bool IsShown(const SkeletonRenderer& figure) {
  return figure.Data() && figure.IsActiveAndEnabled() && figure.color.a > 0;
}

float BoneAlpha(const SkeletonData& data, const SkeletonPose& pose, int bone) {
  float alpha = 1;
  for (; bone != SkeletonData::kNoBone; bone = data.bones.at(bone).parent)
    alpha *= pose.at(bone).values[BonePose::Alpha];
  return alpha;
}

struct Shown {
  int pictures = 0;
  std::vector<std::string> missing;  // the names of those that the window's frame left out
};

// The pictures that the figure's pose shows.
Shown ShownPictures(const SkeletonRenderer& figure) {
  Shown shown;
  std::vector<std::string>& missing = shown.missing;
  const SkeletonData& data = *figure.Data();
  const SkeletonPose& pose = figure.Pose();
  for (int bone = 0; bone < std::ssize(pose) && bone < std::ssize(data.bones); ++bone) {
    if (pose.at(bone).picture == BonePose::kNoPicture || BoneAlpha(data, pose, bone) <= 0) continue;
    const SkeletonData::Picture& picture = data.pictures.at(pose.at(bone).picture);
    if (!picture.sprite) continue;
    ++shown.pictures;
    if (Device::Get().WasLeftOut(*picture.sprite->texture)) missing.push_back(picture.name);
  }
  return shown;
}

// A figure is whole in a frame when each of its pictures is drawn. One that the window has not drawn yet may wait
// for all of them, unseen; once seen, it never leaves a frame.
struct FigureWatch {
  Lifetime here;
  int frames = 0;
  std::set<const SkeletonRenderer*> figures;  // those seen
  std::vector<std::string> breaks;            // one a frame that showed a figure in pieces

  void Look() {
    ++frames;
    std::string broken;
    for (const Ref<SkeletonRenderer>& figure : Scenes::FindComponents<SkeletonRenderer>()) {
      if (!IsShown(*figure)) continue;
      const std::string path = figure->Object()->Path();
      const Shown shown = ShownPictures(*figure);
      const bool isUnseen = seq::Size(shown.missing) == shown.pictures;
      if (isUnseen && !figures.contains(figure.Get())) continue;
      figures.insert(figure.Get());
      if (shown.missing.empty()) continue;
      broken += Format(" {0} lacks {1};", path, str::Join(shown.missing, ", "));
    }
    if (!broken.empty()) breaks.push_back(Format("frame {0}:{1}", Time::FrameCount(), broken));
  }
};

std::unique_ptr<FigureWatch> watch;

void RecordFigures(Client&, Arguments&) {
  if (!Host::HasWindow()) throw Failure("Only a window leaves pictures out: run with --window");
  watch = std::make_unique<FigureWatch>();
  Host::FrameEnded().Add(watch->here.Guard([] { watch->Look(); }));
}

// In every frame since the recording began, each figure shown was drawn whole.
void ExpectFiguresWhole(Client&, Arguments&) {
  if (!watch) throw Failure("No figures are being recorded");
  const std::unique_ptr<FigureWatch> seen = std::move(watch);
  std::puts(Format("figures: {0} frames, {1} figures, {2} frames with a figure in pieces", seen->frames,
                   seen->figures.size(), seen->breaks.size())
                .c_str());
  if (seen->breaks.empty()) return;
  seen->breaks.resize(std::min<size_t>(seen->breaks.size(), 5));
  throw Failure("Figures were shown in pieces, in " + str::Join(seen->breaks, "\n"));
}

const Step<Client> kSteps[] = {
    {"record figures", RecordFigures},
    {"expect figures whole", ExpectFiguresWhole},
};

}  // namespace
}  // namespace Lumo::Drive
