// The two older draw presentations, which take their cards from their own fields. No screen feeds them any more.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class Animator;

struct CardDrawnInPremiumGacha {
  // The state machine receives these as plain numbers, Bright as 3 for instance, so their order
  // matters.
  enum class Glare { Faint = 1, Clear, Bright, Dazzling, Rainbow };
  enum class Warning { Calm = 1, Stir, Tremor, Storm };

  // Moved into the staging place and switched on when its turn comes. It is used there without a
  // null test, so it has to be set.
  Ref<SceneObject> Image;
  bool IsNew = false;
  int Rarity = 0;
  Glare Scene2 = Glare::Faint;
  Warning Scene3 = Warning::Calm;
  int Relic = 0;  // 1 to 8; 0 for none.
  int Wave = 0;   // 1 to 11; 0 for none.
  std::string VoiceCueSheetName, VoiceCueName, Message;
};

class PremiumGachaController : public Component {
 public:
  std::vector<CardDrawnInPremiumGacha> Parameters;

  ui::Node Layout();
  bool IsActive() const;
  void ApplyNextGachaParameters();
  void SetupCardAppearance();
  void ShowMessage();
  void PlaybackVoice();
  void SkipAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFrame() override;
  Routine StopSoundsWhenReady();
  void JumpToCard();

  Ref<Animator> SceneStateMachine;
  Ref<SceneObject> CardNewIcon, CardStagingPlace, SkipAllButton, TapPendant, ObtainedCard, MessageWindow;
  Ref<UiText> MessageText;
  // The next card to take, so it is one ahead of the card on screen.
  int playingIndex = 0;
  // Kept from the card taken last, because the voice starts later, on "Greet".
  std::string voiceCueSheetName, voiceCueName;
};

// Carries no data; only the number of entries counts.
struct CardDrawnInFriendGacha {};

class FriendGachaController : public Component {
 public:
  std::vector<CardDrawnInFriendGacha> parameters;

  ui::Node Layout();
  void ApplyNextGachaParameters();

 private:
  // Reset on the first frame, not on each enabling as in PremiumGachaController.
  void OnFirstFrame() override { playingIndex = 0; }
  void OnFrame() override;

  Ref<Animator> sceneStateMachine;
  int playingIndex = 0;
};

}  // namespace Lumo
