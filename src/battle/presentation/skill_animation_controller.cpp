/*
 * Runs a special attack's cut-in, from loading its template to giving the field back. SkillStart
 * creates the template hidden, mirrors it if needed, points the canvas and the popups at its
 * camera and hands over to the template's SkillAnimationEvent, which calls EndSkillAnime when its
 * clip is done. EndSkillAnime brings the battle cameras back under a white screen, then destroys
 * the cut-in and calls the caller's callback. ForceEndSkillAnime clears at once, without the wait,
 * the shake or the callback.
 */
#include "battle/presentation/skill_animation_controller.h"

#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/data/game_speed_container.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/presentation/skill_animation_event.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_loader.h"
#include "core/constants/common_const.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "kits/media/movie_player.h"
#include "resource/file_util.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

ui::Node SkillAnimationController::Layout() {
  using namespace ui;
  // With equal ends the alpha stands still: fade(0.2f, 1, 1) is full white for 0.2 seconds.
  const auto fade = [](float seconds, float from, float to) {
    return AnimationClip(seconds).Alpha("", {{0, from}, {seconds, to}});
  };
  return Stack({
                   Stack().Named("Movie").OnScreen(HudOrder::kCutin).As(trgCanvas).As(movieRoot),
                   Stack({Solid(Color::Clear())
                              .Do(Animating(AnimatorGraph().State("FadeoutBlack", fade(0.6f, 0, 1))))
                              .As(FadeoutBlackBigEnemy)
                              .Hidden(),
                          Solid(Color::White())
                              .Do(Animating(AnimatorGraph()
                                                .State("FadeoutWhite_stop", fade(0.2f, 1, 1))
                                                .State("FadeoutWhite", fade(0.4f, 1, 0))))
                              .As(fadeoutWhiteObj)
                              .Hidden()})
                       .Named("Fades")
                       .OnScreen(HudOrder::kCutin + 1),
               })
      .Position({});
}

void SkillAnimationController::SkillStart(const Ref<SpecialAttack>& specialAttack, const UnitList& targets,
                                          Callback<> ended) {
  if (!specialAttack) return;
  cutinEnded = std::move(ended);
  const std::string& name = specialAttack->cutinPrefabName;
  if (ui::Node cutin = UnitLoader::LoadObject(name, name, UnitLoader::BundleKind::Skill))
    nowPlaySkillAnimeObj = Instantiate(cutin.Position({}).Hidden(), Object());
  const auto base = nowPlaySkillAnimeObj ? nowPlaySkillAnimeObj->Find("CanStop_base") : nullptr;
  const auto events = base ? base->GetComponent<SkillAnimationEvent>() : nullptr;
  const Callback<> end = Method(this, &SkillAnimationController::EndSkillAnime);
  // Without a SkillAnimationEvent nothing would report the end, so the controller calls it itself;
  // an object created above stays hidden until then.
  if (!events) return CallAfter(0.01f, end);

  const bool facesRight = skillManager->skillUser->IsAllyController();
  // Must come before events->SkillStart, which reads this scale: the template's parts test for an
  // x of exactly -1.
  if (facesRight && skillManager->skillUseTeam == BattleSkillManager::SkillUseTeam::Enemy)
    nowPlaySkillAnimeObj->SetLocalScale({-1, 1, 1});
  if (const auto camera = base->GetComponentInChildren<Camera>(true)) {
    trgCanvas->camera = camera;
    PopupManager::Instance()->SetCamera(camera);
    PopupManager::Instance()->SetTransOverFilterCanvasLayer(SkillAnimationEvent::kLayer);
  }
  nowPlaySkillAnimeObj->SetActive(true);
  events->SkillStart(targets, end, Method(this, &SkillAnimationController::PlayMovie), facesRight);
}

void SkillAnimationController::EndSkillAnime() {
  fadeoutWhiteObj->SetActive(true);
  fadeoutWhiteObj->Play("FadeoutWhite_stop");
  ReturnToField();
  // The camera's way home takes the same 0.2 seconds, so the white hides the whole move, and the
  // cut-in goes only when it is over. The callback comes last, with the fade already started.
  Tweens::DelayedCall(0.2f, Guard([this] {
                        ClearStage();
                        BattleCameraController::Instance()->CameraShake(1);
                        if (cutinEnded) cutinEnded();
                      }),
                      true);
}

void SkillAnimationController::ForceEndSkillAnime() {
  ReturnToField();
  ClearStage();
}

void SkillAnimationController::ReturnToField() {
  BattleCameraActivate(true);
  BattleCameraController::Instance()->CameraMoveDefaultPos(0.2f);
}

void SkillAnimationController::BattleCameraActivate(bool active) {
  skillManager->battleManager->BattleCamera->SetEnabled(active);
  skillManager->battleManager->MainCamera->SetEnabled(active);
}

void SkillAnimationController::ClearStage() {
  // ForceEndSkillAnime gets here without EndSkillAnime having shown the white, so it is shown here
  // too.
  fadeoutWhiteObj->SetActive(true);
  // The fade keeps pace with the battle: its 0.4 seconds take 0.2 at a ratio of 2.
  fadeoutWhiteObj->speed = GameSpeedContainer::Instance()->speedRatio;
  fadeoutWhiteObj->Play("FadeoutWhite");
  if (nowPlaySkillAnimeObj) nowPlaySkillAnimeObj->Destroy();
}

// The black object stays active after its 0.6 seconds, until FadeOutBlackOff.
void SkillAnimationController::FadeOutBlackStart() {
  FadeoutBlackBigEnemy->SetActive(true);
  FadeoutBlackBigEnemy->Play("FadeoutBlack");
}

void SkillAnimationController::FadeOutBlackOff() { FadeoutBlackBigEnemy->SetActive(false); }

// Finishes only when the movie has ended; SkillAnimationEvent waits for that before it lets the
// clip run on. Each call has a player of its own, which it destroys.
Routine SkillAnimationController::PlayMovie(std::string fileName) {
  const auto player = Instantiate<MoviePlayer>(ui::View<MoviePlayer>(), movieRoot);
  player->SetFile(FileUtil::GetLocalPath(CommonConst::GetSkillMoviePath(fileName)), MoviePlayer::SetMode::Append);
  player->Play();
  co_await Until([&] { return player->IsEnd(); });
  player->Object()->Destroy();
}

}  // namespace Lumo
