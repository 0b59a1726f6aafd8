/*
 * Runs the cut-in as a chain of coroutines over one set of layers. LoadResources fills the song
 * lists and the sprite map ahead of time; Open then prepares the movie, fades in the black cover,
 * plays the thumbnails and lets the movie take over behind a white flash. The steps share the
 * current unit, the movie player and the white cover, so their order in open matters. A missing
 * thumbnail or movie shortens the show but does not stop the chain. The title display is a
 * separate component that moves its text with tweens.
 */
#include "battle/presentation/music_switch_cutin_controller.h"

#include <set>
#include "battle/voice/unit_voice_player.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/unit/general_unit_controller.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "data/master/music_repositories.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "kits/media/movie_player.h"
#include "resource/file_util.h"
#include "resource/loader/image_loader.h"
#include "resource/resource_util.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

using namespace ui;

// The number of songs picked, the equipped one included. That one is then left out, hence the
// kWindow - 1 thumbnails in the layout and the clip.
constexpr int kWindow = 5;
constexpr float kAssumedMovieSeconds = 2;

// This path is also the key of loadedSprites, so loading and showing must both go through here.
std::string ThumbnailOf(const MusicMstRecord& song) { return CommonConst::GetThumbnailMusicImagePath(song.fileName); }

bool HasMovie(const AllyUnitData& ally) { return ally.playMusic && !ally.playMusic->composition.empty(); }

SharedList<MusicMstRecord> OtherSongsOf(const AllyUnitData& ally) {
  const auto songs = MusicMstModelRepository::Instance();
  // The window is picked with the equipped song still in it, as it is the centre, and only then is
  // that song removed. With no equipped song, up to five remain, and playAnimation shows no more
  // than it has images for.
  const auto equipped = ally.playMusic ? songs->GetByMstId(ally.playMusic->musicId) : nullptr;
  return seq::Where(MusicSwitchCutinController::pickMusicMst(songs->GetByCharacterMstId(ally.characterId), equipped),
                    [&](const auto& song) { return song && song != equipped; });
}

// The thumbnails fly in one after another, and gather in the middle.
AnimationClip ThumbnailClip(float seconds) {
  // The names must match those given in Layout. The resting places are -435, -145, 145 and 435,
  // and the starts 0, 0.12, 0.24 and 0.36, so the last thumbnail lands at 0.76, well before they
  // all set off for the middle at 1.1. They are gone at 1.6, when the white cover of playAnimation
  // is at its fullest.
  AnimationClip clip(seconds);
  for (int index = 0; index < kWindow - 1; ++index) {
    const std::string name = Format("Song{0}", index);
    const auto n = static_cast<float>(index);
    const float start = n * 0.12f, x = n * 290 - 435;
    clip.X(name, {{start, x + 700}, {start + 0.4f, x, Ease::OutCubic}, {1.1f, x - 20}, {1.5f, 0, Ease::InBack}})
        .Rotation(name, {{start, 24}, {start + 0.4f, index % 2 ? 6.f : -6.f, Ease::OutCubic}})
        .Alpha(name, {{start, 0}, {start + 0.2f, 1}, {1.45f, 1}, {1.6f, 0}});
  }
  return clip.Rotation("Rays", {{0, 0}, {seconds, 50}}).Alpha("Rays", {{0, 0}, {0.8f, 0.5f}, {1.45f, 0.5f}, {1.6f, 0}});
}

}  // namespace

Node MusicTitleDisplayController::Layout() {
  return Stack({Label().FontSize(TypeSize::Huge).Bold().As(musicTitle).At(Anchor::Left)}).Clip();
}

void MusicTitleDisplayController::SetMusicTitle(const std::string& title) {
  // A scroll still running would go on moving the text after the reset below.
  stopScroll();
  SceneObject& text = *musicTitle->Object();
  text.SetAnchoredPosition({0, text.AnchoredPosition().y});
  musicTitle->SetText(title);
  // Measured after the new text is set, as ScrollFrom derives both its end point and its duration
  // from it.
  titleWidth = musicTitle->PreferredSize(-1).x;
}

// Runs until the text has left on the left side. The duration follows the distance, so the speed
// stays the same: a title 360 wide takes 4 seconds from 0, and 14 seconds from 900.
Tween MusicTitleDisplayController::ScrollFrom(float x) {
  const auto place = [text = musicTitle->Object()](float to) {
    text->SetAnchoredPosition({to, text->AnchoredPosition().y});
  };
  return Tweens::To(this, x, -titleWidth, (titleWidth + x) / ScrollSpeedFactor, Guard(place)).SetEase(Ease::Linear);
}

void MusicTitleDisplayController::StartScroll() {
  stopScroll();
  // The first pass starts from the resting place after a pause. The endless passes that follow
  // enter from the right edge of the mask, so they need a tween of their own, made only when the
  // first has ended.
  scrollSeq =
      Tweens::Sequence(this).AppendInterval(ScrollStartWaitSeconds).Append(ScrollFrom(0)).OnComplete(Guard([this] {
        scrollTween = ScrollFrom(Object()->Size().x).SetLoops(Tween::kEndless);
      }));
}

void MusicTitleDisplayController::stopScroll() {
  scrollSeq.Kill();
  scrollTween.Kill();
}

Node MusicSwitchCutinController::Layout() {
  // The thumbnails start transparent because the later ones have to wait for their first key.
  // `images` collects them in the order of their index, which playAnimation matches to the songs.
  const auto thumbnail = [this](int index) {
    return Stack({Image(Art::Highlight()).Tint(Palette::Pink).Inset(-12), Image().As(images)})
        .Named(Format("Song{0}", index))
        .Size(240, 240)
        .At(Anchor::Center, 0, index % 2 ? 40 : -40)
        .Opacity(0);
  };
  return Stack({
                   Solid(Palette::Black).Blocking().As(blackCoverImage).Hidden(),
                   Stack().Named("Movie").As(movieRoot),
                   Stack({Picture(Art::Rays(), 1500, 1500).Named("Rays").Tint(Palette::Violet.WithAlpha(0))})
                       .Add(Repeat(kWindow - 1, thumbnail))
                       .Do(Animating(AnimatorGraph().State("Play", ThumbnailClip(kAnimationSeconds))))
                       .As(imagesAnimation)
                       .Hidden(),
                   View<MusicTitleDisplayController>()
                       .Size(900, 80)
                       .At(Anchor::BottomLeft, 80, 70)
                       .As(titleDisplay)
                       .Hidden(),
                   Solid(Palette::White.WithAlpha(0)).As(movieCoverImage),
               })
      .OnScreen(HudOrder::kCutin);
}

SharedList<MusicMstRecord> MusicSwitchCutinController::pickMusicMst(const SharedList<MusicMstRecord>& candidates,
                                                                    const Shared<MusicMstRecord>& center) {
  const int count = seq::Size(candidates);
  if (count <= kWindow) return candidates;
  // The clamp keeps the window full at both ends of the list. Of 12 songs, a centre at index 10
  // would start at 8 but is held at 7, giving 7 to 11; a centre at index 1 gives 0 to 4. The early
  // return above keeps the upper bound from going below 0.
  const int first = Clamp(seq::IndexOf(candidates, center) - kWindow / 2, 0, count - kWindow);
  return {candidates.begin() + first, candidates.begin() + first + kWindow};
}

// The thumbnails and the movies' installs are fetched all at once: one after another, each took frames of its own.
Routine MusicSwitchCutinController::LoadResources(SharedList<AllyUnitData> allies) {
  // The loops below dereference each ally.
  std::erase(allies, nullptr);
  std::vector<RoutineHandle> loads;
  // Allies can share songs, so each path is requested once per call; sprites from an earlier call
  // are skipped as well.
  std::set<std::string> fetched;
  for (const auto& ally : allies) {
    const SharedList<MusicMstRecord> songs = OtherSongsOf(*ally);
    allyUnitMusicMsts.emplace_back(ally, songs);
    for (const auto& song : songs) {
      const std::string path = ThumbnailOf(*song);
      if (loadedSprites.contains(path) || !fetched.insert(path).second) continue;
      loads.push_back(StartRoutine(ImageLoader::Instance()->SpriteGetCo(
          path, Guard([this, path](const Shared<Sprite>& sprite) { loadedSprites[path] = sprite; }))));
    }
  }
  for (const auto& ally : allies) {
    if (HasMovie(*ally) && fetched.insert(ally->playMusic->moviePath()).second)
      loads.push_back(StartRoutine(ResourceUtil::CheckInstallCo(ally->playMusic->moviePath())));
  }
  // Waits only for the loads to stop running, not for their success. A thumbnail that did not
  // arrive has no entry in loadedSprites, and playAnimation hides its place.
  co_await While([&] { return seq::Any(loads, [](const RoutineHandle& load) { return load.IsRunning(); }); });
}

Shared<AllyUnitData> MusicSwitchCutinController::allyUnitData() const { return allyUnit->unitData.As<AllyUnitData>(); }

void MusicSwitchCutinController::Open(const UnitRef& ally, Callback<> afterAction) {
  // The unit must be set before the routine starts, since its steps read the song through
  // allyUnit.
  Init(ally);
  TelmoCoroutine::Process(Object(), open(std::move(afterAction)));
}

// The fade of the black cover is not awaited, so it runs on beneath the thumbnails. The cover
// stays until the movie is over, and `afterAction` comes last, when the screen is free again.
Routine MusicSwitchCutinController::open(Callback<> afterAction) {
  co_await PrepareMovie();
  SetActiveBlackCover(true);
  PlayBlackCoverFade();
  co_await playAnimation();
  co_await playMovie();
  SetActiveBlackCover(false);
  afterAction();
}

// A reserve unit's movie was not fetched before the battle.
Routine MusicSwitchCutinController::PrepareMovie() {
  // Without a movie the player is not created here, and playMovie stops after the voice.
  if (!HasMovie(*allyUnitData())) co_return;
  const std::string path = allyUnitData()->playMusic->moviePath();
  co_await ResourceUtil::CheckInstallCo(path);
  manaMovieController = Instantiate<MoviePlayer>(View<MoviePlayer>(), movieRoot);
  // The player exists from before the thumbnails on, to have time to prepare, but must stay unseen
  // until playMovie enables it.
  manaMovieController->display->SetEnabled(false);
  // The song's movie fills the screen of any shape, as the battle behind it does, rather than leaving black bars.
  manaMovieController->display->fit = Fit::Cover;
  manaMovieController->SetFile(FileUtil::GetLocalPath(path), MoviePlayer::SetMode::Append);
  manaMovieController->Prepare();
}

void MusicSwitchCutinController::SetActiveBlackCover(bool active) { blackCoverImage->SetActive(active); }

void MusicSwitchCutinController::PlayBlackCoverFade() {
  blackCoverImage->SetAlpha(0);
  Tweens::Fade(blackCoverImage->Object(), 1, blackCoverFadeTime);
}

Routine MusicSwitchCutinController::playAnimation() {
  const auto songs =
      seq::Find(allyUnitMusicMsts, [this](const auto& entry) { return entry.first == allyUnitData(); }).second;
  // Goes by the images, not the songs, so surplus songs are ignored. An image without a song or a
  // sprite is switched off through its parent, which takes the pink frame away with it.
  for (size_t i = 0; i < images.size(); ++i) {
    const auto thumbnail = i < songs.size() ? loadedSprites.find(ThumbnailOf(*songs[i])) : loadedSprites.end();
    images[i]->Object()->Parent()->SetActive(thumbnail != loadedSprites.end());
    if (thumbnail != loadedSprites.end()) images[i]->SetSprite(thumbnail->second);
  }
  imagesAnimation->SetActive(true);
  CallAfter(kAnimationSeconds, Guard([this] { imagesAnimation->SetActive(false); }));
  // 2 * 0.8 - 0.25 gives 1.35 seconds. The routine returns then, as the cover starts to whiten; it
  // is full at 1.6 and clear at 1.85. The movie thus starts under the flash while the thumbnails
  // finish on the timer above.
  const float exitTime = kAnimationSeconds * animationExit - CrossFadeHalfTime;
  PlayFade(exitTime, CrossFadeHalfTime, CrossFadeHalfTime);
  co_await Seconds(exitTime);
}

Routine MusicSwitchCutinController::playMovie() {
  allyUnit->voicePlayer->PlayChangeMusicVoice();
  if (!manaMovieController) co_return;
  manaMovieController->display->SetEnabled(true);
  manaMovieController->Play();
  titleDisplay->SetMusicTitle(allyUnitData()->playMusic->title);
  titleDisplay->SetActive(true);
  // The cover is white exactly at the movie's end: for 10 seconds of film it starts at 9.8 and is
  // clear at 10.2.
  PlayFade(GetMoviePlayTime() - EndFadeHalfTime, EndFadeHalfTime, EndFadeHalfTime);
  co_await Until([this] { return manaMovieController->IsEnd(); });
  titleDisplay->SetActive(false);
  manaMovieController->Object()->Destroy();
}

// An earlier sequence on the cover is not stopped. When the movie starts, the cross-fade still has
// its 0.5 seconds to run, so the new delay has to outlast that.
void MusicSwitchCutinController::PlayFade(float delay, float inTime, float outTime) {
  const Ref<SceneObject> cover = movieCoverImage->Object();
  movieCoverImage->SetAlpha(0);
  Tweens::Sequence(this)
      .AppendInterval(delay)
      .Append(Tweens::Fade(cover, 1, inTime))
      .Append(Tweens::Fade(cover, 0, outTime));
}

// The frame rate is a fraction: 300 frames at 30000/1001 last 300 * 1001 / 30000 = 10.01 seconds.
// Without usable info the assumed length only places the closing fade; playMovie still waits for
// the player's own end.
float MusicSwitchCutinController::GetMoviePlayTime() const {
  const auto& info = manaMovieController->Info();
  if (info && info->framerateN > 0)
    return static_cast<float>(info->totalFrames) * static_cast<float>(info->framerateD) /
           static_cast<float>(info->framerateN);
  Debug::LogError(
      Format("動画再生時間を取得できませんでした\n再生時間を仮の {0} 秒に設定します", kAssumedMovieSeconds));
  return kAssumedMovieSeconds;
}

}  // namespace Lumo
