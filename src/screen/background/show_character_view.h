// Plays a screen's featured character: a pose, a line in a bubble and a voice, all from one row drawn at random.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class OutgameRichSpineView;
class ShowCharaDataEntity;
class SpeechBubble;
struct ShowCharaDetailMstRecord;
struct VoiceMstRecord;

struct ShowCharacterOption {
  bool IsAutoShow = true;
  bool IsSceneChangeRemove = true;
  bool IsCacheRichSpine = false;
  bool IsAutoCloseSpeechBubble = true;
};

class ShowCharacterView : public Component {
 public:
  using Option = ShowCharacterOption;
  static constexpr float kFadeSeconds = 0.15f;

  Option ViewOption;
  Ref<SpeechBubble> speechBubble;  // Optional.

  // 480x680, to stand on the bottom edge of the screen.
  ui::Node Layout();
  // Until this has ended with an entity of the character type, the calls below do nothing.
  Routine SetupView(Shared<ShowCharaDataEntity> entity, Option option = {});
  void ShowCharacter();
  // Keeps the model, and lets the voice go on.
  void HideCharacter();
  void RemoveCharacter() { Remove(true); }
  void RemoveCharacterImmediate() { Remove(false); }
  // Once per set-up.
  void PlayVoice();
  Shared<VoiceMstRecord> GetSpeechVoice() const { return VoiceOf(showDetail); }
  void SetupSpeechBubble(const std::string& text);
  void CloseSpeechBubble();

  // Plays the row's voice, if it has one, and records it as heard.
  static void Speak(const Shared<ShowCharaDetailMstRecord>& detail);
  static void StopVoice();

 private:
  static Shared<VoiceMstRecord> VoiceOf(const Shared<ShowCharaDetailMstRecord>& detail);
  Routine SetupCharacter(std::string asset);
  void Remove(bool fades);

  Ref<OutgameRichSpineView> richSpineView;
  bool isVoiceOnly = false;
  bool isShowSpeechBuddle = false;
  bool isSetupCompleted = false;
  bool isPlayedVoice = false;
  Shared<ShowCharaDetailMstRecord> showDetail;
  std::string loadedCharacterAsset;
};

// Shows the picture of an entity of the background type.
class ShowBackgroundView : public Component {
 public:
  ui::Node Layout() { return ui::Image().Fitted(Fit::Cover).As(imageBg); }
  Routine SetupView(Shared<ShowCharaDataEntity> entity);

 private:
  Ref<UiImage> imageBg;
};

}  // namespace Lumo
