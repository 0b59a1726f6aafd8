// Steps that watch a battle frame by frame. In a window, every picture that a figure's pose shows must be drawn in each
// frame, or the figure shows in pieces, a weapon in the air without its owner. The damage and healing figures stand
// over the unit that they belong to wherever the camera goes, clear of the skill's name, of their unit's states'
// labels, of the HUD's panels and of the other units' figures, in front of other units' labels, and nowhere while a
// cut-in covers the field.
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/hud/popup_point_controller.h"
#include "battle/hud/skill_displays.h"
#include "battle/hud/special_attack_director.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "kits/skeleton/skeleton_animation.h"
#include "kits/skeleton/skeleton_renderer.h"
#include "tools/drive/battle_units.h"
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
// for all of them, unseen; once seen, it never leaves a frame. A figure is the renderer with the data it shows: a unit
// of a new wave may take the place in memory of one destroyed before it, or a renderer new data, and either is a new
// figure, which may wait unseen in turn.
struct FigureWatch {
  struct Seen {
    Ref<SkeletonRenderer> renderer;
    const SkeletonData* data = nullptr;
  };

  Lifetime here;
  int frames = 0;
  std::map<const SkeletonRenderer*, Seen> figures;  // those seen
  std::vector<std::string> breaks;                  // one a frame that showed a figure in pieces

  bool WasSeen(const Ref<SkeletonRenderer>& figure) const {
    const auto found = figures.find(figure.Get());
    return found != figures.end() && found->second.renderer && found->second.data == figure->Data().Get();
  }

  void Look() {
    ++frames;
    std::string broken;
    for (const Ref<SkeletonRenderer>& figure : Scenes::FindComponents<SkeletonRenderer>()) {
      if (!IsShown(*figure)) continue;
      const std::string path = figure->Object()->Path();
      const Shown shown = ShownPictures(*figure);
      const bool isUnseen = seq::Size(shown.missing) == shown.pictures;
      if (isUnseen && !WasSeen(figure)) continue;
      figures.insert_or_assign(figure.Get(), Seen{figure, figure->Data().Get()});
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

// A unit stands when its figure shows a picture of its pose where the battle's camera sees the figure's feet: neither
// hidden, faded out nor moved away for an entrance. Headless too, as it asks nothing of the window.
bool Stands(const UnitRef& unit, const Camera& camera) {
  const Ref<SkeletonAnimation>& figure = unit->skeletonAnimation;
  if (!figure || !IsShown(*figure) || ShownPictures(*figure).pictures == 0) return false;
  return Rect{0, 0, 1, 1}.Contains(camera.WorldToViewport(figure->Object()->WorldPosition()).XY());
}

struct StandWatch {
  Lifetime here;
  int frames = 0;
  UnitList units;
  Ref<Camera> camera;
  std::vector<std::string> breaks;  // one a frame in which a unit did not stand

  void Look() {
    ++frames;
    std::string away = camera ? "" : " the battle gone";
    for (const UnitRef& unit : units)
      if (camera && (!unit || !Stands(unit, *camera))) away += " " + (unit ? NameOf(unit) : std::string("a unit gone"));
    if (!away.empty()) breaks.push_back(Format("frame {0}:{1}", Time::FrameCount(), away));
  }
};

std::unique_ptr<StandWatch> standWatch;

void RecordStanding(Client&, Arguments& arguments) {
  standWatch = std::make_unique<StandWatch>();
  standWatch->units = NamedUnits(arguments);
  standWatch->camera = RunningBattle().BattleCamera;
  Host::FrameEnded().Add(standWatch->here.Guard([] { standWatch->Look(); }));
}

void ExpectStood(Client&, Arguments&) {
  if (!standWatch) throw Failure("No units are being watched");
  const std::unique_ptr<StandWatch> seen = std::move(standWatch);
  std::puts(Format("standing: {0} frames, {1} units", seen->frames, seen->units.size()).c_str());
  if (seen->breaks.empty()) return;
  seen->breaks.resize(std::min<size_t>(seen->breaks.size(), 5));
  throw Failure("Units were not standing in " + str::Join(seen->breaks, "\n"));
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

constexpr float kFaintest = 0.05f;
constexpr float kSlackPixels = 2;

// Two units' figures or labels in one row read as one number or word unless a space stands between them: at least this
// share of the height of the lower letters of the two (the client keeps twice as much, of its own box's height).
constexpr float kSpaceShare = 0.15f;

// Whether two units' texts run together: they overlap, or stand in one row with less than a space between.
bool RunTogether(Rect one, Rect other) {
  if (HasArea(Overlap(one, other))) return true;
  const bool isInRow = one.y < other.Max().y && other.y < one.Max().y;
  const float between = std::max(one.x, other.x) - std::min(one.Max().x, other.Max().x);
  return isInRow && between < kSpaceShare * std::min(one.height, other.height);
}

bool IsDrawn(const DrawItem& item) {
  if (!item.graphic || item.tint.a * item.graphic->color.a < kFaintest) return false;
  return HasArea(Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels));
}

bool IsBelow(const SceneObject* object, const SceneObject& above) {
  for (; object; object = object->Parent().Get())
    if (object == &above) return true;
  return false;
}

std::string Where(Rect rect) {
  return Format("({0:F0}, {1:F0})-({2:F0}, {3:F0})", rect.x, rect.y, rect.Max().x, rect.Max().y);
}

// What one frame shows of the damage figures, and what they must keep clear of. Each names the unit that it stands
// over, and its place in the order of drawing.
struct DamageFrame {
  struct Figure {
    std::string text;
    Rect ink;
    const SceneObject* popup = nullptr;
    Projection projection;
    const SceneObject* unit = nullptr;
    size_t order = 0;
  };
  std::vector<Figure> figures;
  std::vector<Figure> offScreen;  // those the screen cuts off, which still make room for themselves
  struct Obstacle {
    const char* kind;
    std::string name;
    Rect place;
    const SceneObject* unit = nullptr;  // none for the skill's name
    size_t order = 0;
  };
  std::vector<Obstacle> obstacles;  // the skill's name, the HUD's panels and the states' labels
};

// The unit that a state's label rises over.
const SceneObject* LabelOwner(const SceneObject* label) {
  for (; label; label = label->Parent().Get()) {
    if (const auto effect = label->GetComponent<BattleEffectController>()) return effect->trgUnit.Get();
  }
  return nullptr;
}

const SceneObject* PopupOwner(BattleManager& battle, const PopupPointController& popup) {
  for (const UnitRef& unit : battle.AllUnits(false)) {
    if (unit->popupPointController.Get() == &popup) return unit->Object();
  }
  return nullptr;
}

DamageFrame LookAtDamageFigures(BattleManager& battle) {
  DamageFrame frame;
  const SceneObject& plate = *SpecialAttackDirector::Of(*battle.skillManager)->SkillNameWindow->Object();
  const SceneObject* panels = battle.UICanvas ? battle.UICanvas->FindDescendant("Panels").Get() : nullptr;
  const std::vector<Ref<PopupPointController>> popups = Scenes::FindComponents<PopupPointController>();
  const std::vector<DrawItem> items = CollectDrawList();
  for (size_t order = 0; order < items.size(); ++order) {
    const DrawItem& item = items[order];
    if (!item.object) continue;
    const auto* text = dynamic_cast<const UiText*>(item.graphic);
    if (!IsDrawn(item)) {
      const bool isFaint = !item.graphic || item.tint.a * item.graphic->color.a < kFaintest;
      for (const Ref<PopupPointController>& popup : popups) {
        if (text && !isFaint && IsBelow(item.object, *popup->Object()))
          frame.offScreen.push_back({text->PlainText(), item.PixelBounds(text->InkRect()), popup->Object(),
                                     item.projection, PopupOwner(battle, *popup), order});
      }
      continue;
    }
    if (IsBelow(item.object, plate)) {
      frame.obstacles.push_back({"the skill's name", "its plate", item.PixelBounds(item.rect), nullptr, order});
    } else if (panels && IsBelow(item.object, *panels)) {
      const Rect place = text ? item.PixelBounds(text->InkRect()) : item.PixelBounds(item.rect);
      frame.obstacles.push_back(
          {"the HUD", text ? "\"" + text->PlainText() + "\"" : item.object->Path(), place, nullptr, order});
    } else if (text && item.object->Path().find("/eff_Summary") != std::string::npos) {
      frame.obstacles.push_back(
          {"a state's label", text->PlainText(), item.PixelBounds(text->InkRect()), LabelOwner(item.object), order});
    } else if (text) {
      for (const Ref<PopupPointController>& popup : popups) {
        if (IsBelow(item.object, *popup->Object()))
          frame.figures.push_back({text->PlainText(), item.PixelBounds(text->InkRect()), popup->Object(),
                                   item.projection, PopupOwner(battle, *popup), order});
      }
    }
  }
  return frame;
}

// The place that a unit's figures take as the client spaces them, in pixels: the box of all that they show, which may
// reach a little past the ink drawn, and past the screen's side where the screen cuts some of them off.
Rect PlaceOf(const SceneObject& popup, Rect ink) {
  const auto controller = popup.GetComponent<PopupPointController>();
  const std::optional<Rect> box = controller ? controller->ShownBox() : std::nullopt;
  if (!box) return ink;
  const float perUnit = Screen::PixelsPerUnit();
  const Vec2 corner = (box->Min() + (Screen::SizeInUnits() / 2)) * perUnit;
  return Around(ink, {corner.x, corner.y, box->width * perUnit, box->height * perUnit});
}

Vec2 RoomOf(const SceneObject& popup, Rect ink) { return PlaceOf(popup, ink).Size(); }

struct DamageFigureWatch {
  Lifetime here;
  int frames = 0;
  int figuresSeen = 0;
  // By kind: how many, and the first two.
  std::map<std::string, std::pair<int, std::vector<std::string>>> faults;

  void Fault(const std::string& kind, std::string fault) {
    auto& [count, examples] = faults[kind];
    ++count;
    if (examples.size() < 2) examples.push_back(Format("frame {0}: {1}", Time::FrameCount(), fault));
  }

  std::string Report() const {
    std::vector<std::string> lines;
    for (const auto& [kind, seen] : faults) {
      lines.push_back(Format("{0} ({1} times)", kind, seen.first));
      for (const std::string& example : seen.second) lines.push_back("  " + example);
    }
    return str::Join(lines, "\n");
  }

  void Look() {
    const auto battle = Scenes::FindComponent<BattleManager>();
    const auto director = battle && battle->skillManager ? SpecialAttackDirector::Of(*battle->skillManager) : nullptr;
    if (!director || !director->SkillNameWindow || !battle->BattleCamera) return;
    ++frames;
    const DamageFrame frame = LookAtDamageFigures(*battle);
    figuresSeen += seq::Size(frame.figures);
    const Ref<SkillAnimationController> cutins = director->skillAnimationController;
    const bool isFieldShown = battle->BattleCamera->IsActiveAndEnabled() && !(cutins && cutins->IsCoveringField());
    const bool isNameShown = director->SkillNameWindow->ShownPlate().has_value();
    for (const DamageFrame::Figure& figure : frame.figures) {
      if (!isFieldShown) Fault("over a cut-in", Format("\"{0}\" is drawn", figure.text));
      for (const auto& [kind, name, place, unit, order] : frame.obstacles) {
        if (!HasArea(Overlap(figure.ink, place))) continue;
        // Units that stand close, as the camera zooms in on them, carry one's labels across the other's figures: those
        // are drawn in front, and stay legible.
        if (unit && unit != figure.unit) {
          if (order > figure.order)
            Fault("behind another unit's state label", Format("\"{0}\" at {1} is drawn under {2} at {3}", figure.text,
                                                              Where(figure.ink), name, Where(place)));
          continue;
        }
        Fault(std::string("covering ") + kind,
              Format("\"{0}\" at {1} covers {2} at {3}", figure.text, Where(figure.ink), name, Where(place)));
      }
    }
    // Two units' figures never run into one another, as two numbers read as one.
    for (size_t a = 0; a < frame.figures.size(); ++a) {
      for (size_t b = a + 1; b < frame.figures.size(); ++b) {
        const DamageFrame::Figure &one = frame.figures[a], &other = frame.figures[b];
        if (one.popup == other.popup || !RunTogether(one.ink, other.ink)) continue;
        Fault("covering another unit's figure", Format("\"{0}\" at {1} runs into \"{2}\" at {3}", one.text,
                                                       Where(one.ink), other.text, Where(other.ink)));
      }
    }
    // Each unit's figures stand where the camera shows it: only the skill's name may move them down, the HUD's panels
    // up or down, and the other units' figures beside them aside, or up or down where their row has no room.
    for (const UnitRef& unit : battle->AllUnits(false)) {
      if (!unit->popupPointController || !unit->PopupPointTarget || !isFieldShown) continue;
      const auto shown = std::ranges::find_if(frame.figures, [&](const DamageFrame::Figure& figure) {
        return figure.popup == unit->popupPointController->Object();
      });
      if (shown == frame.figures.end()) continue;
      const Vec3 point = unit->PopupPointTarget->WorldPosition() +
                         Vec3{PopupPointController::adjustX, PopupPointController::adjustY, 0};
      const Vec2 wanted = Projection::Of(*battle->BattleCamera).Project(point).XY();
      const Vec2 drawn = shown->projection.Project(shown->popup->WorldPosition()).XY();
      // The unit's figures move together, such as a blow with its CRITICAL! above it, and those that the screen cuts
      // off with them.
      Rect own = shown->ink;
      for (const DamageFrame::Figure& figure : frame.figures) {
        if (figure.popup == shown->popup) own = Around(own, figure.ink);
      }
      own = PlaceOf(*shown->popup, own);
      // Over its unit, they would cover the HUD's panels or other units' figures, and they went to the nearest place
      // that clears them: aside in their row, or up or down, past the panels and into a row above or below another
      // figure. So they went no further than the figures in their row, the panels that they would cover and the parts
      // and figures on the way are wide or high.
      const Rect overUnit = {own.x + (wanted.x - drawn.x), own.y + (wanted.y - drawn.y), own.width, own.height};
      // The skill's name may have moved them down first, anywhere below their unit.
      const Rect way =
          isNameShown ? Around(Around(own, overUnit), {overUnit.x, 0, overUnit.width, own.y}) : Around(own, overUnit);
      const Vec2 ownRoom = RoomOf(*shown->popup, own);
      // The space that the client keeps beside another unit's figure, with its own box's height.
      const float space = std::max(4 * Screen::PixelsPerUnit(), 2 * kSpaceShare * ownRoom.y);
      float aside = 0, upright = 0;
      const auto makeRoom = [&](Rect place, Vec2 room, bool isInRow) {
        const bool isOnWay = HasArea(Overlap(way, place)), isOverUnit = HasArea(Overlap(overUnit, place));
        aside += (room.x + ownRoom.x) * static_cast<float>(isInRow + isOnWay + isOverUnit);
        upright += (room.y + ownRoom.y) * static_cast<float>(isOnWay + isOverUnit);
      };
      for (const auto* figures : {&frame.figures, &frame.offScreen}) {
        for (const DamageFrame::Figure& figure : *figures) {
          if (figure.popup == shown->popup) continue;
          const bool isInRow = figure.ink.y < own.Max().y && own.y < figure.ink.Max().y;
          const Rect spaced = {figure.ink.x - space, figure.ink.y, figure.ink.width + (2 * space), figure.ink.height};
          const Vec2 room = RoomOf(*figure.popup, figure.ink);
          makeRoom(spaced, {room.x + space, room.y}, isInRow);
        }
      }
      for (const DamageFrame::Obstacle& part : frame.obstacles) {
        if (part.kind == std::string_view("the HUD")) makeRoom(part.place, part.place.Size(), false);
      }
      aside += kSlackPixels;
      upright += kSlackPixels;
      const bool isOff =
          std::abs(drawn.x - wanted.x) > aside || (!isNameShown && std::abs(drawn.y - wanted.y) > upright);
      if (isOff)
        Fault(
            "away from its unit",
            Format("\"{0}\" stands at ({1:F0}, {2:F0}), and its unit {3} is shown at ({4:F0}, {5:F0}): what it cleared "
                   "leaves room for {6:F0} across and {7:F0} up or down",
                   shown->text, drawn.x, drawn.y, NameOf(unit), wanted.x, wanted.y, aside,
                   isNameShown ? 0.0f : upright));
    }
  }
};

std::unique_ptr<DamageFigureWatch> damageWatch;

void RecordDamageFigures(Client&, Arguments&) {
  damageWatch = std::make_unique<DamageFigureWatch>();
  Host::FrameEnded().Add(damageWatch->here.Guard([] { damageWatch->Look(); }));
}

// "[MINIMUM]": in every frame since the recording began, the damage figures stood over their units, clear of the
// skill's name, of the HUD's panels and of their unit's states' labels, in front of other units' labels, and none over
// a cut-in; with MINIMUM, at least that many were seen, over all the frames.
void ExpectDamageFiguresClear(Client&, Arguments& arguments) {
  if (!damageWatch) throw Failure("No damage figures are being recorded");
  const std::unique_ptr<DamageFigureWatch> seen = std::move(damageWatch);
  std::puts(Format("damage figures: {0} frames, {1} figures drawn, {2} faults", seen->frames, seen->figuresSeen,
                   seen->faults.size())
                .c_str());
  if (!seen->faults.empty()) throw Failure("The damage figures went astray:\n" + seen->Report());
  if (!arguments.AtEnd() && seen->figuresSeen < arguments.Integer())
    throw Failure(Format("Only {0} figures were drawn", seen->figuresSeen));
}

// The states' labels rise over their units in the battle's world, and the HUD stands over the field: a label that the
// camera carries under a name plate, a counter or the skill's name is read across them, and one that runs into another
// unit's label is read as one word with it.
struct LabelWatch {
  Lifetime here;
  int frames = 0;
  int labelsSeen = 0;
  int faults = 0;
  std::set<std::string> covered;
  std::vector<std::string> examples;

  void Look() {
    const auto battle = Scenes::FindComponent<BattleManager>();
    if (!battle || !battle->UICanvas) return;
    ++frames;
    const std::vector<Ref<PopupPointController>> popups = Scenes::FindComponents<PopupPointController>();
    const auto isFigure = [&](const SceneObject* object) {
      return std::ranges::any_of(popups, [&](const auto& popup) { return IsBelow(object, *popup->Object()); });
    };
    std::vector<std::pair<std::string, Rect>> labels, hud;
    std::vector<const SceneObject*> owners;
    for (const DrawItem& item : CollectDrawList()) {
      if (!item.object || !IsDrawn(item)) continue;
      const auto* text = dynamic_cast<const UiText*>(item.graphic);
      if (text && item.object->Path().find("/eff_Summary") != std::string::npos) {
        labels.emplace_back(text->PlainText(), item.PixelBounds(text->InkRect()));
        owners.push_back(LabelOwner(item.object));
      } else if (IsBelow(item.object, *battle->UICanvas) && !isFigure(item.object)) {
        const Rect place = text ? item.PixelBounds(text->InkRect()) : item.PixelBounds(item.rect);
        hud.emplace_back(text ? "\"" + text->PlainText() + "\"" : item.object->Path(), place);
      }
    }
    labelsSeen += seq::Size(labels);
    // Two units' labels never run into one another, as two words read as one.
    for (size_t a = 0; a < labels.size(); ++a) {
      for (size_t b = a + 1; b < labels.size(); ++b) {
        if (owners[a] == owners[b] || !RunTogether(labels[a].second, labels[b].second)) continue;
        ++faults;
        if (examples.size() >= 6) continue;
        examples.push_back(Format("frame {0}: \"{1}\" at {2} runs into another unit's \"{3}\" at {4}",
                                  Time::FrameCount(), labels[a].first, Where(labels[a].second), labels[b].first,
                                  Where(labels[b].second)));
      }
    }
    for (const auto& [label, ink] : labels) {
      for (const auto& [name, place] : hud) {
        if (!HasArea(Overlap(ink, place))) continue;
        ++faults;
        // The first fault over each part of the HUD.
        if (!covered.insert(name).second || examples.size() >= 6) continue;
        examples.push_back(Format("frame {0}: \"{1}\" at {2} covers {3} at {4}", Time::FrameCount(), label, Where(ink),
                                  name, Where(place)));
      }
    }
  }
};

std::unique_ptr<LabelWatch> labelWatch;

void RecordStateLabels(Client&, Arguments&) {
  labelWatch = std::make_unique<LabelWatch>();
  Host::FrameEnded().Add(labelWatch->here.Guard([] { labelWatch->Look(); }));
}

// "[MINIMUM]": in every frame since the recording began, no state's label covered anything of the HUD but the damage
// figures, nor another unit's label; with MINIMUM, at least that many labels were drawn, over all the frames.
void ExpectStateLabelsClear(Client&, Arguments& arguments) {
  if (!labelWatch) throw Failure("No state labels are being recorded");
  const std::unique_ptr<LabelWatch> seen = std::move(labelWatch);
  std::puts(Format("state labels: {0} frames, {1} labels drawn, {2} over the HUD or one another", seen->frames,
                   seen->labelsSeen, seen->faults)
                .c_str());
  if (seen->faults > 0)
    throw Failure("The states' labels covered the HUD or one another:\n" + str::Join(seen->examples, "\n"));
  if (!arguments.AtEnd() && seen->labelsSeen < arguments.Integer())
    throw Failure(Format("Only {0} labels were drawn", seen->labelsSeen));
}

const Step<Client> kSteps[] = {
    {"record figures", "in a window: from now, looks at every battle figure in every frame", RecordFigures},
    {"expect figures whole", "in every frame recorded, each battle figure shown was drawn whole", ExpectFiguresWhole},
    {"record standing", "UNITS: from now, looks at those units' figures in every frame", RecordStanding},
    {"expect stood", "in every frame recorded, each unit watched stood in the camera's view with its figure shown",
     ExpectStood},
    {"record damage figures", "from now, looks at the damage and healing figures of every frame", RecordDamageFigures},
    {"expect damage figures clear",
     "[N]: in every frame recorded, the figures stood over their units and clear of the HUD and of one another; at "
     "least N were drawn",
     ExpectDamageFiguresClear},
    {"record state labels", "from now, looks at the state labels of every frame", RecordStateLabels},
    {"expect state labels clear",
     "[N]: in every frame recorded, no state label covered the HUD or another label; at least N were drawn",
     ExpectStateLabelsClear},
};

}  // namespace
}  // namespace Lumo::Drive
