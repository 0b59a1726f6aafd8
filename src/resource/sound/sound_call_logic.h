// Which music each family of screens plays. Music that is already playing is not restarted.
#pragma once

#include <string>
#include <vector>

namespace Lumo {

// Cue sheet names for the background music, which BgmCallLogic passes to PlayBgm. The constant and
// its value need not resemble each other: Arena is "bgm_castle" and CardMenu is "bgm_henseiTOP",
// so go by the value when looking for a sheet.
struct SoundNameConst {
  struct Bgm {
    static constexpr const char* Home = "bgm_home_01";
    static constexpr const char* CardMenu = "bgm_henseiTOP";
    static constexpr const char* CharacterRoom = "bgm_kiokuTOP";
    static constexpr const char* Mission = "bgm_missionTOP";
    static constexpr const char* Shop = "bgm_shopTOP";
    static constexpr const char* Story = "bgm_storyTOP";
    static constexpr const char* Battle = "bgm_battleTOP";
    static constexpr const char* Arena = "bgm_castle";
    static constexpr const char* Guild = "bgm_guildTOP";
    static constexpr const char* BattleResult = "bgm_result";
    static constexpr const char* GachaTop = "bgm_adv_highlight_01";
    static constexpr const char* TreasureBox = "bgm_adv_tension_02";

    // This list is kept by hand. A constant added above has to be added here as well, or whoever
    // walks all the names will miss it. The vector is built anew on each call, so the caller may
    // change its copy.
    static std::vector<std::string> GetAllNames() {
      return {Home,   CardMenu, CharacterRoom, Mission,      Shop,     Story,
              Battle, Arena,    Guild,         BattleResult, GachaTop, TreasureBox};
    }
  };
};

// The calls for single screens are thin wrappers that tie a screen to one constant and hand it to
// PlayBgm. To give a screen other music, change the constant's value; to let two screens share
// music, point both wrappers at one constant.
struct BgmCallLogic {
  static void PlayBgm(const std::string& cueSheet);
  // From the package, so that it plays before any download.
  static void PlayBgmTitle();
  static void PlayBgmHome() { PlayBgm(SoundNameConst::Bgm::Home); }
  static void PlayBgmStorySelect() { PlayBgm(SoundNameConst::Bgm::Story); }
  static void PlayBgmBattleSelect() { PlayBgm(SoundNameConst::Bgm::Battle); }
  static void PlayBgmArenaSelect() { PlayBgm(SoundNameConst::Bgm::Arena); }
  static void PlayBgmGuildSelect() { PlayBgm(SoundNameConst::Bgm::Guild); }
  static void PlayBgmCardMenu() { PlayBgm(SoundNameConst::Bgm::CardMenu); }
  static void PlayBgmBattleResult() { PlayBgm(SoundNameConst::Bgm::BattleResult); }
  static void PlayBgmCharacterRoom() { PlayBgm(SoundNameConst::Bgm::CharacterRoom); }
  static void PlayBgmMission() { PlayBgm(SoundNameConst::Bgm::Mission); }
  static void PlayBgmShop() { PlayBgm(SoundNameConst::Bgm::Shop); }
  static void PlayBgmGacha() { PlayBgm(SoundNameConst::Bgm::GachaTop); }
  static void PlayBgmTreasureBox() { PlayBgm(SoundNameConst::Bgm::TreasureBox); }
  static void PlayQuestSceneBgm(int questType);
  static void PlayUnitSelectBgm(const std::string& returnSceneName);
};

struct SeCallLogic {
  static void PlaySeCommonConfirm();
};

}  // namespace Lumo
