/*
 * Builds the templates of battle figures, backgrounds and state icons from their arguments. For a
 * figure, Body lays out the skeleton, shadow and named anchors, and UnitTemplate adds the
 * controller, whose setup binds those anchors and attaches the attack, appear and disappear
 * actions chosen by name. The anchor names are a contract between Body, BindAnchors and AddAttack.
 * Ally and enemy templates differ in controller, facing and default actions, and the ally has two
 * attachments more.
 */
#include "battle/presentation/unit_templates.h"

#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/presentation/disappear_actions.h"
#include "battle/presentation/effect_library.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/presentation/normal_attack_actions.h"
#include "battle/presentation/unit_condition_effect_controller.h"
#include "battle/unit/ally_unit_controller.h"
#include "battle/unit/enemy_unit_controller.h"
#include "battle/unit/unit_attachments.h"
#include "battle/voice/unit_voice_player.h"
#include "kits/media/asset_bundle.h"
#include "kits/skeleton/skeleton_animation.h"
#include "kits/skeleton/skeleton_data_asset.h"
#include "kits/skeleton/skeleton_ghost.h"

namespace Lumo {
namespace {

// For arguments a template may leave out. Those read with at() directly are required.
std::string Option(const TemplateArgs& args, const std::string& name, const std::string& fallback) {
  return args.contains(name) ? args.at(name) : fallback;
}

// The feet are at the origin. `facing` is 1 for a figure that looks right and -1 for one that looks left.
ui::Node Body(const Shared<SkeletonData>& skeleton, float height, float facing) {
  // How far the figure reaches forward, capped for tall ones: a height of 400 gives 160, while 600
  // would give 240 and is held at 200.
  const float reach = std::min(height * 0.4f, 200.f);
  // Callers give the distance forward, and facing turns it into left or right.
  const auto anchor = [&](const char* name, float forward, float up) {
    return ui::Stack().Named(name).Position({forward * facing, up, 0});
  };
  // Small figures keep a shadow of at least 170: a height of 200 would give only 144, while 400
  // gives 288.
  const float shadowWidth = std::max(height * 0.72f, 170.f);
  // Targets stands beside motionBox, not in it, so moving motionBox carries the figure and its
  // shadow but leaves the anchors where they are. MoveEffect starts hidden and is handed to the
  // direct attack by AddAttack.
  return ui::Stack({
      ui::Stack({fx::Still(fx::Shape::Disc, Color::Hex(0x100820, 0.35f), {shadowWidth, shadowWidth * 0.26f})
                     .Named("shadow")
                     .Order(BattleOrder::Shadows),
                 ui::Stack()
                     .Named("Spine_Chara")
                     .Position({})
                     .Order(10)
                     .With<SkeletonGhost>()
                     .Do(Unowned([skeleton](SceneObject& object) {
                       object.AddComponent<SkeletonAnimation>()->Initialize(skeleton);
                     }))})
          .Named("motionBox")
          .Position({}),
      ui::Stack({anchor("DirectAttackTarget", reach, -4), anchor("ShootAttackTarget", 0, height * 0.45f),
                 anchor("HitEffectTarget", 0, height * 0.45f), anchor("PopupPointTarget", 0, height * 0.6f),
                 anchor("StatusPanelTarget", 0, height + 20), anchor("Head", 0, height + 10),
                 anchor("Face", reach * 0.3f, height * 0.68f), anchor("Body", 0, height * 0.42f), anchor("Foot", 0, 0),
                 anchor("Weapon", reach, height * 0.48f), anchor("AttackAllEffectTarget", 0, height * 0.5f)})
          .Named("Targets")
          .Position({}),
      fx::Drift(fx::Shape::Disc, Color::Hex(0xe8dcc0, 0.6f), {90, 10}, 60, 56, 40, 0.25f)
          .Named("MoveEffect")
          .Order(BattleOrder::Shadows)
          .Hidden(),
  });
}

// The paths must match the names given in Body. Head, Face and Body become the anchors on which
// UnitConditionEffectController hangs the effects of states. Weapon and Foot are not bound here,
// as AddAttack and UnitTemplate look them up themselves.
void BindAnchors(GeneralUnitController& unit) {
  const Ref<SceneObject> targets = unit.Object()->Find("Targets");
  unit.skeletonAnimation = unit.Object()->Find("motionBox/Spine_Chara")->GetComponent<SkeletonAnimation>();
  unit.unitShadow = unit.Object()->Find("motionBox/shadow");
  unit.DirectAttackTarget = targets->Find("DirectAttackTarget");
  unit.ShootAttackTarget = targets->Find("ShootAttackTarget");
  unit.HitEffectTarget = targets->Find("HitEffectTarget");
  unit.PopupPointTarget = targets->Find("PopupPointTarget");
  unit.StatusPanelTarget = targets->Find("StatusPanelTarget");
  unit.ConditionEffHeadTarget = targets->Find("Head");
  unit.ConditionEffFaceTarget = targets->Find("Face");
  unit.ConditionEffBodyTarget = targets->Find("Body");
  unit.MultiAttackSkillEffectTarget = targets->Find("AttackAllEffectTarget");
}

// Picks the action by the attack argument. Any kind other than "shoot" or "wide" gives the direct
// attack.
Ref<NormalAttackAction> AddAttack(SceneObject& unit, const std::string& kind, UnitAttribute element) {
  const Ref<SceneObject> weapon = unit.Find("Targets/Weapon");
  if (kind == "shoot") {
    const auto shoot = unit.AddComponent<ShootNormalAttackAction>();
    shoot->ShootStartTarget = {weapon};
    shoot->ShootPrefab = EffectLibrary::Missile(element);
    shoot->EffMuzzleflash = EffectLibrary::Muzzleflash(element);
    shoot->BulletSpeedCoefficient = 0.7f;
    return shoot;
  }
  if (kind == "wide") {
    const auto wide = unit.AddComponent<WideNormalAttackAction>();
    wide->EffectTransform = weapon;
    wide->EffAttacks = {EffectLibrary::Eruption(element)};
    wide->EffMuzzleflash = EffectLibrary::Muzzleflash(element);
    wide->atkEffectPosType = WideNormalAttackAction::AtkEffectPosType::HitTargetGround;
    return wide;
  }
  const auto direct = unit.AddComponent<DirectNormalAttackAction>();
  // The anchor's x is negative on a figure that looks left, so the sign is dropped: at a height of
  // 400 both -160 and 160 give a distance of 160.
  direct->AttackDistance = std::abs(weapon->LocalPosition().x);
  direct->AtkEffect = {EffectLibrary::Slash(element)};
  direct->AtkEffectPutTrg = {weapon};
  direct->moveEffect = unit.Find("MoveEffect");
  return direct;
}

// A word other than "dash" or "fade" is taken as the name of a motion of the skeleton, so a
// misspelt kind turns into a motion name and not into an error here.
Ref<AppearAction> AddAppear(SceneObject& unit, const std::string& kind) {
  if (kind == "dash") return unit.AddComponent<HumanoidAppearAction>();
  if (kind == "fade") return unit.AddComponent<FadeinAppearAction>();
  const auto motion = unit.AddComponent<MotionAppearAction>();
  motion->appearMotionName = kind;
  return motion;
}

// Follows the same rule as AddAppear: a word that is no known kind becomes the motion's name.
Ref<DisappearAction> AddDisappear(SceneObject& unit, const std::string& kind) {
  if (kind == "dissolve") return unit.AddComponent<DissolveDisappearAction>();
  if (kind == "noise") return unit.AddComponent<NoiseDisappearAction>();
  if (kind == "fade") return unit.AddComponent<FadeoutDisappearAction>();
  if (kind == "run") return unit.AddComponent<HumanoidDisappearAction>();
  const auto motion = unit.AddComponent<MotionDisappearAction>();
  motion->disappearMotionName = kind;
  return motion;
}

// A battle figure's pictures stay on the device while their bundle is loaded. The device's cache lets go first of
// what it drew longest ago, and while a cut-in hides the field its large pictures would push the field's figures out:
// those would come back in pieces as the cut-in ends, each picture when a worker had made it again.
Shared<SkeletonData> FigureOf(const TemplateArgs& args) {
  const auto skeleton = SkeletonDataAsset::Load(args.at("bundle"), args.at("skeleton"));
  for (const SkeletonData::Picture& picture : skeleton->pictures) {
    // Pictures without a sprite have no texture to keep and are passed over.
    if (picture.sprite) picture.sprite->texture->StayOnDevice();
  }
  return skeleton;
}

// The names appear and disappear are defaults, used only when the arguments do not give their own.
// UnitConditionEffectController is put on the same object as the controller, which is where it
// looks for its unit.
template <class Controller>
ui::Node UnitTemplate(const TemplateArgs& args, float facing, const std::string& appear, const std::string& disappear) {
  const auto skeleton = FigureOf(args);
  return Body(skeleton, str::ParseFloat(args.at("height")), facing)
      .Named(args.at("asset"))
      .Position({})
      .With<Controller>([=](Controller& unit) {
        const UnitAttribute element = EffectLibrary::ElementNamed(args.at("element"));
        SceneObject& object = *unit.Object();
        BindAnchors(unit);
        unit.normalAttackAction = AddAttack(object, args.at("attack"), element);
        unit.appearAction = AddAppear(object, Option(args, "appear", appear));
        unit.disappearAction = AddDisappear(object, Option(args, "disappear", disappear));
        unit.voicePlayer = MakeShared<UnitVoicePlayer>();  // silent until the battle gives it its voice set
        // The casting effect is tied to an anchor object, whereas the hit effect below gives its
        // place by name.
        unit.motionEffectSpecifications = {{EffectLibrary::Casting(element), object.Find("Targets/Foot")}};
        unit.hitEffectSpecifications = {{EffectLibrary::Muzzleflash(element), "Body"}};
      })
      .template With<UnitConditionEffectController>();
}

// The bundle has to be found at this moment, since the sprite is loaded from it while the template
// is built.
Shared<Sprite> BundledSprite(const TemplateArgs& args, const std::string& name) {
  return AssetBundle::Find(args.at("bundle"))->LoadSprite(name);
}

}  // namespace

// Allies look right, and unless told otherwise they dash in and run off.
ui::Node AllyUnitTemplate(const TemplateArgs& args) {
  return UnitTemplate<AllyUnitController>(args, 1, "dash", "run")
      .With<AlternativeAppealMotionAttachment>(
          [appeal = Option(args, "appeal", "")](AlternativeAppealMotionAttachment& attachment) {
            attachment.motionName = appeal;
          })
      .With<SuperEvolutionEffectAttachment>([](SuperEvolutionEffectAttachment& glow) {
        glow.centerEffectPrefab = fx::Drift(fx::Shape::Sparkle, Color::Hex(0xffe890), {150, 150}, 70, 26, 7);
        glow.leftFootEffectPrefab = glow.rightFootEffectPrefab =
            fx::Drift(fx::Shape::Glow, Color::Hex(0xffd35c, 0.7f), {20, 4}, 50, 40, 6);
      });
}

// Enemies look left, which puts their forward anchors at negative x. By default they fade in and
// dissolve.
ui::Node EnemyUnitTemplate(const TemplateArgs& args) {
  return UnitTemplate<EnemyUnitController>(args, -1, "fade", "dissolve");
}

// Large enough for every shape of screen and every zoom, and far enough back to move a little less than the units.
ui::Node BattleBackgroundTemplate(const TemplateArgs& args) {
  return ui::Stack({ui::Image(BundledSprite(args, "picture")).Size(3400, 1912).Position({0, 130, 300})})
      .Named(args.at("asset"));
}

// The asset's name also selects the picture: an asset called "poison" needs a sprite "poison_icon"
// in its bundle.
ui::Node StateIconTemplate(const TemplateArgs& args) {
  return ui::Image(BundledSprite(args, args.at("asset") + "_icon")).Named(args.at("asset")).Size(28, 28);
}

}  // namespace Lumo
