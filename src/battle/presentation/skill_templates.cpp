/*
 * Builds the scene trees of the skills' animations from template arguments. Cutin assembles one
 * stage out of backdrop, performer, target slots, effect boxes and a camera that carries the
 * overlay, and CutinClip supplies the timeline that moves them. The clip's tracks, BindCutin and
 * CutinCast reach their objects by name, so a name given in the tree has to match the strings used
 * there. Left and right hang on one factor, facing, which is 1 or -1 and multiplies the horizontal
 * positions. MultiTargetTemplate builds no stage and only fills in the fields of one component.
 */
#include "battle/presentation/skill_templates.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/presentation/effect_library.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/presentation/skill_animation_controller.h"
#include "battle/presentation/skill_animation_event.h"
#include "battle/presentation/skill_template_parts.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "kits/media/asset_bundle.h"
#include "kits/skeleton/skeleton_animation.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

using namespace ui;
using fx::Shape;

// The moments of the cut-in's clip. It stands still at kNameTime while the overlay plays.
constexpr float kNameTime = 0.7f, kStrikeTime = 1.05f, kHitTime = 1.3f, kFinishTime = 2, kEndTime = 2.6f;
// The main clip's StopAnim event carries this same length. It must not fall below the overlay's
// last keys at 1.1 seconds, or the strike would begin while the portrait is still on its way out.
constexpr float kOverlaySeconds = 1.2f;
// Where the skill's name rests beside the portrait, and how wide it may be: clear of the portrait's face, and inside
// the narrowest screen, a 4:3 one, whose half width is 500 units at the overlay's distance. A longer name is drawn
// smaller.
constexpr float kNameX = 150, kNameWidth = 560;
constexpr float kCameraDistance = 650;  // from there, one unit of the world is one of the screen
// The performer stands at -330 and the targets at 330, both multiplied by facing, so a mirrored
// cut-in swaps the two sides.
constexpr float kStandX = 330, kGroundY = -220;
// Offsets from the targets' standing point, before mirroring. TargetSlots makes one slot for each
// entry, so a place added here adds a slot too.
constexpr Vec2 kSlotPlaces[] = {{0, 0}, {-150, 90}, {170, 70}, {-110, -70}, {190, -60}};

Node Group(std::string name, std::vector<Node> children = {}, Vec3 position = {}) {
  return Stack(std::move(children)).Named(std::move(name)).Position(position);
}

// Gives a template that serves many cards the figure and the skill name of the one that uses it now.
class CutinCast : public Component {
 private:
  // Needs a SkillAnimationController above it whose skillManager already has its skillUser and
  // currentSpecialAttack, because these are dereferenced as soon as the component is created.
  void OnCreate() override {
    const BattleSkillManager& skills = *Object()->GetComponentInParent<SkillAnimationController>()->skillManager;
    const auto figure = Object()->FindDescendant("Performer")->GetComponent<SkeletonAnimation>();
    figure->Initialize(skills.skillUser->skeletonAnimation->Data());
    Object()->FindDescendant("SkillName")->GetComponent<UiText>()->SetText(skills.currentSpecialAttack->skillName);
    GetComponent<Animator>()->On("PlayAllyAnimation", Guard([figure](const AnimationEvent& event) {
                                   // A figure that lacks the requested motion falls back to a
                                   // looping "Waiting". A known motion loops only when the event's
                                   // int parameter is 1, as in the clip's last "Waiting" event.
                                   const bool isKnown = figure->HasAnimation(event.stringParameter);
                                   figure->SetAnimation(isKnown ? event.stringParameter : "Waiting",
                                                        !isKnown || event.intParameter == 1);
                                 }));
  }
};

// The effect is only handed to the loader here. CutinClip switches it on later through
// IsEffectAppear, on a track that finds the loader by this name.
Node Loader(std::string name, Node effect, Vec3 position, float scale = 1) {
  return Group(std::move(name), {}, position).Scale(scale).With<SkillEffectLoader>([effect](SkillEffectLoader& loader) {
    loader.LoadEffect = effect;
  });
}

// Serves both the cut-in's Finish loader and the finish of the multi-target skill. The element
// tints the glow, the first ring and the burst, while the second ring and the large sparkle stay
// white.
Node Explosion(UnitAttribute element) {
  const Color color = EffectLibrary::ColorOf(element);
  return fx::Effect(
      "eff_Bigbang",
      {fx::Pop(Shape::Glow, color, {1100, 1100}, 0.8f), fx::Pop(Shape::Ring, color, {1000, 1000}, 0.6f),
       fx::Pop(Shape::Ring, Palette::White, {760, 760}, 0.6f, 0.2f, 0.1f),
       fx::Pop(Shape::Sparkle, Palette::White, {900, 900}, 0.4f), fx::Burst(Shape::Sparkle, color, 30, 1500, 90)},
      "se_explosion");
}

Node Eruptions(UnitAttribute element) {
  // The three stand at x -220, 0 and 220, with the middle one 70 units lower than its neighbours
  // (-50 against 20).
  return fx::Effect("eff_Eruptions", Repeat(3, [element](int index) {
                      return EffectLibrary::Eruption(element).Position(
                          {static_cast<float>(index - 1) * 220, index == 1 ? -50.f : 20.f, 0});
                    }));
}

// The size leaves room for the camera's travel. In CutinClip it goes at most 330 sideways and 650
// back, so a 4:3 screen reaches no further than 330 + 500 = 830 from the centre, well inside the
// half width of 1600.
Node Backdrop(Color color) {
  return Group("Backdrop",
               {
                   Solid(Palette::White)
                       .GradientDown(Palette::Night, Lerp(Palette::Night, color, 0.55f))
                       .Size(3200, 1700)
                       .Position({}),
                   fx::Spin(Picture(Art::Rays(), 2600, 2600).Tint(color.WithAlpha(0.3f)).Position({}), 24),
                   fx::Still(Shape::Glow, color.WithAlpha(0.7f), {2200, 380}).Position({0, kGroundY, 0}),
               })
      .Order(0);
}

// A band with the portrait and the skill's name crosses the screen. The name's box is what sweeps, so that in a
// mirrored cut-in it keeps the far side from the portrait, as the rest of the picture does, while the mirror is taken
// off the name itself and its letters read as written.
Node Overlay(Shared<Sprite> portrait, Color color, float facing) {
  // Enters from the performer's side, slows at x, drifts 40 units on and leaves at the far side.
  // With facing 1 the name goes from -1350 to 150, then 190, then 2050. With facing -1 each of
  // these changes its sign, because the callers pass an x that is already mirrored.
  const auto sweep = [facing](float x) {
    return AnimationCurve{{0, x - 1500 * facing},
                          {0.2f, x, Ease::OutCubic},
                          {0.95f, x + 40 * facing},
                          {1.1f, x + 1900 * facing, Ease::InCubic}};
  };
  // The band opens within 0.15 seconds and folds up between 0.95 and 1.1, just as the portrait and
  // the name rush out, so everything is gone when the sheet is hidden.
  const AnimationClip clip = AnimationClip(kOverlaySeconds)
                                 .Shown("Sheet", 0, 1.1f)
                                 .ScaleY("Band", {{0, 0}, {0.15f, 1, Ease::OutCubic}, {0.95f, 1}, {1.1f, 0}})
                                 .X("Portrait", sweep(-310 * facing))
                                 .X("SkillNameBox", sweep(kNameX * facing))
                                 // Not in the first pose, which the overlay takes before it plays: a mirrored
                                 // cut-in's name box then stands where the mirroring put it, in the middle.
                                 .Shown("SkillName", 0.01f, 1.1f)
                                 .Event(0.2f, "GabureShort", "", 0, 0.2f);
  const auto edge = [](float y) { return Solid(Palette::Gold).Size(3000, 6).Position({0, y, 0}); };
  // The overlay is a child of CameraBox and its pictures lie kCameraDistance ahead of it, so they
  // keep their size and place on the screen however the camera travels. Sheet and SkillName start
  // hidden and are revealed by the clip's Shown tracks.
  return Group("CutInImage",
               {
                   Group("Sheet",
                         {Solid(Palette::Veil).Size(3200, 1700).Position({}),
                          Group("Band",
                                {Solid(Palette::White).GradientDown(color, Palette::Night).Size(3000, 360).Position({}),
                                 edge(180), edge(-180)})
                              .Rotation(6 * facing),
                          Image(std::move(portrait)).Named("Portrait").Size(760, 900).Position({0, -70, 0})},
                         {0, 0, kCameraDistance})
                       .Hidden(),
                   Group("SkillNameBox", {Title()
                                              .Named("SkillName")
                                              .FontSize(76)
                                              .Outline(Palette::Outline, 7)
                                              .Size(kNameWidth, 110)
                                              .Position({0, 10, kCameraDistance})
                                              .Hidden()}),
               })
      .Order(60)
      .Do(Animating(AnimatorGraph().State("CutinAnime", clip)))
      .With<SkillAnimationCutinController>();
}

Node TargetSlots(float facing) {
  // Index 1 gives "Enemy2" at x -150, or at 150 in a mirrored cut-in. Heights are not mirrored.
  const auto slot = [facing](int index) {
    const Vec2 place = kSlotPlaces[index];
    return Group(Format("Enemy{0}", index + 1), {Group("Spine_Chara")}, {place.x * facing, place.y, 0}).Scale(0.85f);
  };
  // Spine has a single holder and MultiHit has one per slot. BindCutin looks up "Enemy/MultiHit"
  // by path and takes its children as the list of targets, so nothing but slots belongs under it.
  return Group("Enemy",
               {Group("Spine", {Group("Spine_Chara")}), Group("MultiHit", Repeat(seq::Size(kSlotPlaces), slot))},
               {kStandX * facing, kGroundY + 30, 0});
}

// The timeline shared by both cut-in templates. Its horizontal keys are absolute positions, so
// facing must be the one the stage was built with, or the performer would be moved to the targets'
// side.
AnimationClip CutinClip(float facing) {
  // Turns a numeric track into a switch: above 0 the loader's effect appears.
  const auto appear = [](SceneObject& object, float value) {
    object.GetComponent<SkillEffectLoader>()->IsEffectAppear = value > 0;
  };
  // The step holds 0 up to the given time and then jumps to 1, so an effect appears at one moment
  // instead of at the first small value of a ramp.
  const auto from = [](float time) { return AnimationCurve{{0, 0}, {time, 1, Ease::Step}}; };
  const float home = -kStandX * facing;
  // With facing 1 the camera starts over the performer at x -330, eases to -264, is centred by the
  // strike and ends at 99, towards the targets. Meanwhile it backs off from 400 to 650 units. The
  // performer leaves -330 at 0.8 seconds and reaches -115.5 at the hit. The key 0.01 seconds
  // before kFinishTime keeps GabureStrongRate at 0 until then, so it jumps to 0.8 and fades out by
  // the end.
  return AnimationClip(kEndTime)
      .X("CameraBox",
         {{0, home}, {kNameTime, home * 0.8f}, {kStrikeTime, 0, Ease::InOutCubic}, {kFinishTime, -home * 0.3f}})
      .Z("CameraBox", {{0, -400}, {kNameTime, -480}, {kStrikeTime, -kCameraDistance, Ease::InOutCubic}})
      .X("Ally", {{kNameTime + 0.1f, home}, {kHitTime, home * 0.35f, Ease::InOutCubic}})
      .Drive("Charge", from(0.05f), appear)
      .Drive("Slash", from(kHitTime - 0.1f), appear)
      .Drive("Eruptions", from(kHitTime), appear)
      .Drive("Finish", from(kFinishTime), appear)
      .Drive(
          "", {{kFinishTime - 0.01f, 0}, {kFinishTime, 0.8f}, {kEndTime, 0}},
          [](SceneObject& object, float rate) { object.GetComponent<SkillAnimationEvent>()->GabureStrongRate = rate; })
      .Event(0, "PlayAllyAnimation", "Enchant")
      .Event(kNameTime, "PlaySe", "battle_common,se_cutin")
      .Event(kNameTime, "StopAnim", "", 0, kOverlaySeconds)
      .Event(kStrikeTime, "PlayAllyAnimation", "Attack1")
      .Event(kHitTime, "PlayEnemyAnimation", "DamageLoop")
      .Event(kHitTime, "GabureLarge", "", 0, 0.4f)
      .Event(kFinishTime - 0.2f, "PlayAllyAnimation", "Waiting", 1)
      .Event(kFinishTime, "EnemyOnlySilhouette", "#201030")
      .Event(kEndTime, "SkillAnimeEnd");
}

// Connects the event component with the objects of the finished tree. The cut-in controller and
// the events point at each other, so both directions are set here.
void BindCutin(SkillAnimationEvent& events) {
  const SceneObject& base = *events.Object();
  events.skillAnimationCutinController = base.GetComponentInChildren<SkillAnimationCutinController>(true);
  events.skillAnimationCutinController->skillAnimationEvent = &events;
  events.EffectBoxList = {base.Find("effectBoxAlly"), base.Find("effectBoxEnemy")};
  events.NonStopEffectBoxList = events.NonSlowEffectBoxList = {base.Find("effectBoxAlly")};
  events.multiHitRoot = base.Find("Enemy/MultiHit");
  events.multiHitEnemys = events.multiHitRoot->Children();
  // Searched at any depth because the bar sits under the camera, while the boxes above are direct
  // children of the base.
  events.cinemaBar = {base.FindDescendant("CinemaBar")};
}

// A missing side, or one other than "enemy", means the usual direction from left to right.
float FacingOf(const TemplateArgs& args) { return args.contains("side") && args.at("side") == "enemy" ? -1 : 1; }

// Expects the arguments element, bundle and asset, which have no fallback here, and a bundle that
// can be found when the template is built, since the portrait is loaded at once.
Node Cutin(const TemplateArgs& args, const AnimationClip& clip) {
  const UnitAttribute element = EffectLibrary::ElementNamed(args.at("element"));
  const Color color = EffectLibrary::ColorOf(element);
  const float facing = FacingOf(args);
  Node camera =
      Group("SkillCamera", {Solid(Palette::Black).Named("CinemaBar").Size(1, 1).Position({0, 0, kCameraDistance})})
          .With<Camera>([](Camera& lens) {
            lens.orthographic = false;
            lens.nearPlane = 1;
            lens.depth = -0.5f;
            // The camera sees this one layer only, and the whole tree is put on it at the end of
            // this method. The two have to change together.
            lens.layerMask = 1u << SkillAnimationEvent::kLayer;
            lens.background = Color::Black();
          });
  // The orders run from the backdrop at 0 through the performer at 20 and the effect boxes at 30
  // to the overlay at 60. effectBoxEnemy is mirrored by its scale, so its children keep unmirrored
  // positions: Slash at -150 lands at 330 - 150 = 180, or at -180 when mirrored. effectBoxAlly is
  // not scaled, so Charge multiplies its own x by facing.
  Node base = Group(
      "CanStop_base",
      {
          Backdrop(color),
          Group("Ally", {Group("Performer").With<SkeletonAnimation>().Order(20)}, {-kStandX * facing, kGroundY, 0})
              .Scale(facing > 0 ? 1.3f : 1),
          TargetSlots(facing),
          Group("effectBoxAlly",
                {fx::Drift(Shape::Sparkle, color, {1500, 600}, 160, 44, 22),
                 Loader("Charge", EffectLibrary::Casting(element), {-kStandX * facing, kGroundY, 0}, 1.6f)})
              .Order(30),
          Group("effectBoxEnemy",
                {Loader("Slash", EffectLibrary::Slash(element), {-150, 160, 0}, 2),
                 Loader("Eruptions", Eruptions(element), {}, 1.2f),
                 Loader("Finish", Explosion(element), {0, 130, 0}, 1.3f)},
                {kStandX * facing, kGroundY, 0})
              .Scale({facing, 1, 1})
              .Order(30),
          Group("CameraBox",
                {camera, Overlay(AssetBundle::Find(args.at("bundle"))->LoadSprite("portrait"), color, facing)},
                {0, -30, -kCameraDistance}),
      });
  // CutinCast subscribes to the Animator on this object, so Animating comes ahead of it in the
  // chain.
  base.Do(Animating(AnimatorGraph().State("Skill", clip))).With<CutinCast>().With<SkillAnimationEvent>(&BindCutin);
  return Group(args.at("asset"), {base}).Layer(SkillAnimationEvent::kLayer);
}

}  // namespace

Node CutinTemplate(const TemplateArgs& args) { return Cutin(args, CutinClip(FacingOf(args))); }

Node ShowcaseCutinTemplate(const TemplateArgs& args) {
  return Cutin(args, CutinClip(FacingOf(args))
                         .Event(0, "cinemaBarOn")
                         .Event(0, "cinemaBarAddDisplaySide")
                         .Event(0, "SetMaxGabereStrong", "", 20)
                         .Event(0.1f, "AllyOnlySilhouette", "#000000")
                         .Event(0.1f, "GabureShort", "", 0, 0.2f)
                         .Event(0.3f, "AllyOnlySilhouetteReset")
                         .Event(0.3f, "GabureMiddle", "", 0, 5)
                         .Event(0.5f, "GabureReset")
                         .Event(0.5f, "cameraPositionReset")
                         .Event(0.5f, "Pause")
                         .Event(0.5f, "Resume")
                         .Event(0.6f, "cutinAnimeOff")
                         .Event(kNameTime, "cutinAnimeOn")
                         .Event(0.9f, "PlayMovie", args.at("movie"))
                         .Event(kStrikeTime, "ChangeSortingOrderAllySpine", "", 40)
                         .Event(kStrikeTime, "ChangeSortingOrderEnemySpine", "", 5)
                         .Event(kHitTime, "SlowSet", "", 0, 0.3f)
                         .Event(1.5f, "SlowSet", "", 0, 1)
                         .Event(1.6f, "StopEnemyMotion")
                         .Event(1.9f, "StartEnemyMotion")
                         .Event(2.3f, "EnemyOnlySilhouetteReset")
                         .Event(2.3f, "PlayJingle", args.at("jingle")));
}

Node MultiTargetTemplate(const TemplateArgs& args) {
  const UnitAttribute element = EffectLibrary::ElementNamed(args.at("element"));
  // The element is captured by value, so the setup does not depend on how long args lives.
  return Group(args.at("asset")).With<MultiTargetSkillAnimation>([element](MultiTargetSkillAnimation& look) {
    look.SkillAttackEffect = Eruptions(element);
    look.skillEffectPositionType = MultiTargetSkillAnimation::SkillEffectPositionType::BattleStage;
    look.HitEffect = EffectLibrary::Slash(element);
    look.HitEffectPositionObjName = "Body";
    look.MuzzleflashEffect = EffectLibrary::Muzzleflash(element);
    look.ChargeEffect = EffectLibrary::Casting(element);
    look.FinishBigbangEffect = Explosion(element);
    look.MotionName = "MultiAttack";
  });
}

}  // namespace Lumo
