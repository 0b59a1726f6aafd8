// Operations with which a developer tries out sounds and resources by hand. The game calls none of them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

// The public fields are the inputs of the operations, so set a field first and then call the
// method that reads it. Nothing checks the names before they reach the managers.
class AppTestBench : public Component {
 public:
  std::string filename = "bgm_boss_01";
  std::string crossFadefilename = "bgm_shopTOP";
  int skipTime = 3;  // seconds; the other times are milliseconds
  int nowTime = 0;
  int crossFadeStartTime = 1000;
  float crossFadeSpan = 0;
  std::string cueName = "common";
  std::string secueName = "common";
  // While empty, CueSheetCheck and SeCueSheetCheck use their own root folders; otherwise this
  // folder serves both.
  std::string pathName;
  std::string VoiceCheck_CueSheetName = "cv01_battle";
  std::string VoiceCheck_CueName = "start";
  std::string VoiceCheck_Folder;
  std::string SeCheck_CueSheetName = "common";
  std::string SeCheck_CueName = "se_confirm";

  void CacheClear();
  void ClearAll();
  void PrefStoreDeleteKey();
  void TutorialClear();
  Routine Test();
  Routine LoadTexture();
  void LoadResource();

  void SoundBgm();
  void PlayBgm();
  void crossFadeBgm();
  void SkipBgmL() { SkipBgm(-skipTime); }
  void SkipBgmR() { SkipBgm(skipTime); }
  void SetBgmTime();
  void PauseBgm();
  void SoundSe();
  void SoundSe3();
  void SoundRandom();
  void VoiceCheck();
  void SeCheck();
  void RemoveQueSheet();
  Routine CueSheetCheck();
  Routine SeCueSheetCheck();

 private:
  void SkipBgm(int seconds);
  Routine CheckSheet(std::string sheet, std::string defaultFolder);

  // Flipped by PauseBgm before it is passed on, so the first call pauses.
  bool isPause = false;
  // The number SoundSe plays next; it stays within 1 to 3.
  int seid = 1;
};

}  // namespace Lumo
