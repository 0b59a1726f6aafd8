// The full-screen cut-in of the music switch: thumbnails of the singer's other songs, then the song's movie.
#pragma once

#include <map>

#include "base/shared.h"
#include "battle/data/unit_list.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Animator;
class MoviePlayer;
class UiImage;
class UiText;
struct AllyUnitData;
struct MusicMstRecord;

// Shows a song's title, and scrolls it through its mask on request.
class MusicTitleDisplayController : public Component {
 public:
  static constexpr float ScrollStartWaitSeconds = 3;
  static constexpr float ScrollSpeedFactor = 90;  // units a second

  ui::Node Layout();
  void SetMusicTitle(const std::string& title);
  void StartScroll();
  void stopScroll();
  bool IsDuringScroll() const { return scrollSeq.IsPlaying() || scrollTween.IsPlaying(); }

 private:
  Tween ScrollFrom(float x);

  Ref<UiText> musicTitle;
  float titleWidth = 0;
  Tween scrollSeq;
  Tween scrollTween;
};

class MusicSwitchCutinController : public Component {
 public:
  ui::Node Layout();
  Routine LoadResources(SharedList<AllyUnitData> allies);
  void Init(const UnitRef& ally) { allyUnit = ally; }
  // Shows what there is of the song, and always ends in `afterAction`.
  void Open(const UnitRef& ally, Callback<> afterAction);
  // Up to five songs in a row, around the equipped one.
  static SharedList<MusicMstRecord> pickMusicMst(const SharedList<MusicMstRecord>& candidates,
                                                 const Shared<MusicMstRecord>& center);

 private:
  static constexpr float blackCoverFadeTime = 1;
  static constexpr float kAnimationSeconds = 2;
  static constexpr float animationExit = 0.8f;  // the share of the animation at which the movie takes over
  static constexpr float movieCrossFadeTime = 0.5f, CrossFadeHalfTime = movieCrossFadeTime * 0.5f;
  static constexpr float movieEndFadeTime = 0.4f, EndFadeHalfTime = movieEndFadeTime * 0.5f;

  Shared<AllyUnitData> allyUnitData() const;
  Routine open(Callback<> afterAction);
  Routine PrepareMovie();
  Routine playAnimation();
  Routine playMovie();
  void SetActiveBlackCover(bool active);
  void PlayBlackCoverFade();
  void PlayFade(float delay, float inTime, float outTime);
  float GetMoviePlayTime() const;

  UnitRef allyUnit;
  std::vector<std::pair<Shared<AllyUnitData>, SharedList<MusicMstRecord>>> allyUnitMusicMsts;  // their other songs
  std::map<std::string, Shared<Sprite>> loadedSprites;                                         // by path
  Ref<Animator> imagesAnimation;
  std::vector<Ref<UiImage>> images;
  Ref<SceneObject> movieRoot;
  Ref<MoviePlayer> manaMovieController;
  Ref<MusicTitleDisplayController> titleDisplay;
  Ref<UiImage> blackCoverImage;
  Ref<UiImage> movieCoverImage;
};

}  // namespace Lumo
