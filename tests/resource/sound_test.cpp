/*
 * Plays music, effects, voices and movies through their managers and checks them by what the mixer
 * reports, by rendered samples and by elapsed time. A call starts the sound, the client is stepped
 * while files are installed and fades run, and the state is then read back. The entry list has to
 * be loaded before the first sound is requested, which the fixture does in its setup. Tests that
 * provoke errors take them from the log themselves.
 */
#include <filesystem>

#include "base/seq.h"
#include "engine/storage/preferences.h"
#include "kits/media/mixer.h"
#include "kits/media/movie_player.h"
#include "resource/movie/mdw_movie_mng.h"
#include "resource/sound/mdw_sound_object.h"
#include "resource/sound/sound_call_logic.h"
#include "tests/resource/resource_client.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using iType = MdwSoundMng::iType;

class Sound : public ResourceClient {
 protected:
  void SetUp() override {
    ResourceClient::SetUp();
    // These tests publish nothing, so the entry list that comes with publishing has to be loaded
    // here.
    ASSERT_TRUE(ReloadEntryList());
    sound = MdwSoundMng::Instance();
  }

  bool WaitToHear(const std::string& cue) {
    return RunUntil([&] { return seq::Contains(Mixer::Audible(), cue); }, 3);
  }

  // The loudest sample that the speaker would get in the next tenth of a second.
  static float SpeakerPeak() {
    // Left and right samples alternate, so a fifth of the sample rate covers a tenth of a second.
    // At 48,000 per second that is 9,600 values, or 4,800 pairs.
    std::vector<float> stereo(AudioOutput::SampleRate / 5);
    AudioOutput::Render(stereo);  // gains glide during the first block
    AudioOutput::Render(stereo);
    return *std::ranges::max_element(stereo);
  }

  Ref<MdwSoundMng> sound;
};

TEST_F(Sound, TheNewestMusicWinsAndTheOldOneCanComeBack) {
  BgmCallLogic::PlayBgmHome();
  ASSERT_TRUE(WaitToHear("bgm_home_01"));
  RunFor(60);  // beyond its loop
  // Asking for the music that is already playing must not restart it. The play time is in
  // milliseconds and keeps counting across the loop, so it stays above 59,000.
  BgmCallLogic::PlayBgmHome();
  EXPECT_GT(sound->GetBgm()->getCurrentMusicPlayTime(), 59'000);

  BgmCallLogic::PlayBgmGacha();
  ASSERT_TRUE(WaitToHear("bgm_adv_highlight_01"));
  // The two tracks overlap during the change: after 0.3 seconds both are heard, and 0.2 seconds
  // later only the new one.
  RunFor(0.3f);
  EXPECT_THAT(Mixer::Audible(), ElementsAre("bgm_home_01", "bgm_adv_highlight_01"));
  RunFor(0.2f);
  EXPECT_THAT(Mixer::Audible(), ElementsAre("bgm_adv_highlight_01"));

  BgmCallLogic::PlayBgmHome();
  RunFor(0.7f);
  EXPECT_THAT(Mixer::Audible(), ElementsAre("bgm_home_01"));
  sound->StopBgm();
  RunFor(0.6f);
  EXPECT_FALSE(sound->GetBgm());
}

TEST_F(Sound, VolumesReachTheSpeakerAndAreRestoredFromDisk) {
  BgmCallLogic::PlayBgmTitle();
  ASSERT_TRUE(WaitToHear("musicBase"));
  EXPECT_GT(SpeakerPeak(), 0.1f);
  // The peak was above 0.1 at the earlier volume. At 0.05 it must drop below 0.03 but stay above
  // zero, which tells a quiet track from a silent one.
  sound->SetCategoryVolume(iType::Bgm, 0.05f);
  sound->SetCategoryMute(iType::Se, true);
  RunFor(0.1f);
  EXPECT_THAT(SpeakerPeak(), testing::AllOf(testing::Gt(0), testing::Lt(0.03f)));

  sound->PlaySe("battle_common", "se_wave");  // still downloading when the shutdown comes
  ASSERT_TRUE(Run(sound->Shutdown()));
  EXPECT_EQ(SpeakerPeak(), 0);
  // Saving and reloading sends the settings through the disk, so the values read after the second
  // setup are not just those left in memory.
  Preferences::Save();
  Preferences::Reload();
  ASSERT_TRUE(Run(sound->Setup()));
  EXPECT_EQ(Mixer::GetCategory("bgm_01").volume, 0.05f);
  EXPECT_TRUE(Mixer::GetCategory("se_04").muted);
}

TEST_F(Sound, AVoiceTakesItsLengthAndMovesTheLevelMeter) {
  sound->IsVoiceAnalyze = true;
  sound->PlayVoice("cv_luka", "vo_luka_talk_long", "", true);
  // Already true before the voice can be heard, so a caller that waits on it also waits through
  // the loading.
  EXPECT_TRUE(sound->IsVoicePlaying());
  ASSERT_TRUE(WaitToHear("vo_luka_talk_long"));
  const float start = Time::Real();
  float loudest = 0;
  RunUntil([&] {
    // The voice is fetched anew on each step because it may not exist while the loop is still
    // running.
    if (const auto voice = sound->GetVoice()) loudest = std::max(loudest, voice->GetCurrentVoiceVolume());
    return !sound->IsVoicePlaying();
  });
  EXPECT_NEAR(Time::Real() - start, 2.2f, 0.1f);
  EXPECT_GT(loudest, 0.05f);
  RunFor(0.1f);
  EXPECT_FALSE(sound->IsCueSheetRegistered("cv_luka"));
}

TEST_F(Sound, AnUnknownCueOrSheetIsLoggedAndEndsTheWait) {
  // A known sheet without that cue, an unknown sheet, and a name that climbs out of the folder
  // must all end the same way. Other errors may be logged beside the expected one, so the check
  // only looks for it.
  for (const char* sheet : {"cv_luka", "cv_nobody", "../../../../cv"}) {
    sound->PlayVoice(sheet, "vo_unknown");
    EXPECT_TRUE(RunUntil([&] { return !sound->IsVoicePlaying(); }, 2));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Cannot play vo_unknown")));
  }
}

TEST_F(Sound, AMovieTakesItsLengthAndADamagedOneEnds) {
  // The leading slash is deliberate: the installed file is found below under the path without it.
  Run(ResourceUtil::CheckInstallCo("/Asset/Movie/qvquest_00.usm"));
  const std::string file = FileUtil::GetLocalPath("Asset/Movie/qvquest_00.usm");
  const auto player = Keep<MoviePlayer>();
  player->SetFile(file, MoviePlayer::SetMode::Append);
  player->Prepare();
  RunFor(0.5f);
  ASSERT_EQ(player->GetStatus(), MoviePlayer::Status::Ready);
  // Length is frames * D / N seconds. Multiplying out keeps the check in whole numbers: at 30
  // frames per second, with N 30 and D 1, three seconds are 90 frames.
  EXPECT_EQ(player->Info()->totalFrames * player->Info()->framerateD, 3 * player->Info()->framerateN);
  const float start = Time::Real();
  player->Play();
  RunUntil([&] { return player->IsEnd(); });
  EXPECT_NEAR(Time::Real() - start, 3, 0.05f);

  Art::WriteWhole(file, Art::ReadWhole(file).substr(0, 200));
  player->SetFile(file);
  player->Play();
  // The damage is not known right after the call. The player must not count as ended yet, and
  // reaches the error state within the next 0.2 seconds.
  EXPECT_FALSE(player->IsEnd());
  RunFor(0.2f);
  EXPECT_EQ(player->GetStatus(), MoviePlayer::Status::Error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("qvquest_00.usm")));
}

// The manager installs a movie for any object. Its wait lasts while the movie plays, and so ends at once for a movie
// that has not been prepared.
TEST_F(Sound, TheMovieManagerReadiesAMovieOnAnyObjectAndWaitsWhileItPlays) {
  const auto movies = Keep<MdwMovieMng>();
  const Ref<SceneObject> screen = SceneObject::Create("Screen");
  ASSERT_TRUE(Run(movies->StandbyCo(screen, "Asset/Movie/qvquest_00.usm")));
  const auto player = screen->GetComponent<MoviePlayer>();
  ASSERT_TRUE(player);
  EXPECT_EQ(player->moviePath, FileUtil::GetLocalPath("Asset/Movie/qvquest_00.usm"));
  EXPECT_TRUE(std::filesystem::exists(player->moviePath));

  const auto timePlay = [&] {
    const float start = Time::Real();
    EXPECT_TRUE(Run(movies->PlayCo(screen)));
    return Time::Real() - start;
  };
  // The wait returns early, but the movie goes on to its end. That end must be reached before the
  // movie is prepared again for the timed run.
  EXPECT_LT(timePlay(), 0.1f);
  EXPECT_TRUE(RunUntil([&] { return player->GetStatus() == MoviePlayer::Status::PlayEnd; }));
  player->Prepare();
  ASSERT_TRUE(RunUntil([&] { return player->GetStatus() == MoviePlayer::Status::Ready; }));
  EXPECT_NEAR(timePlay(), 3, 0.1f);
  EXPECT_EQ(player->GetStatus(), MoviePlayer::Status::PlayEnd);

  const Ref<SceneObject> blank = SceneObject::Create("Blank");
  // This player was given no file, so the wait must end by itself and leave the player stopped.
  const auto idle = blank->AddComponent<MoviePlayer>();
  EXPECT_TRUE(Run(movies->PlayCo(blank)));
  EXPECT_EQ(idle->GetStatus(), MoviePlayer::Status::Stop);
}

}  // namespace
}  // namespace Lumo
