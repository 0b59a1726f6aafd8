// Modules that move the mouth of the OutgameRichSpineView on their object: while a text is typed out, or while a voice
// sounds. Give a view one or the other.
#pragma once

#include <string>

#include "screen/character/outgame_rich_spine_view.h"

namespace Lumo {

class OutgameRichSpineTextLipSync : public IRichSpineViewModule {
 public:
  void Initialize() override { richSpineView = GetComponent<OutgameRichSpineView>(); }
  void SetupText(const std::string& text, float feedSeconds);

 protected:
  void OnCreate() override { SetEnabled(!currentText.empty()); }
  void OnDisable() override;

 private:
  static constexpr std::u32string_view ignoreChars = U" \u3000ん・.…「」\n";

  void OnFrame() override;
  bool IsLipMove() const;
  void FeedChar();

  Ref<OutgameRichSpineView> richSpineView;
  float charFeedTimeSec = 0;
  float currentTimeSec = 0;
  std::u32string currentText;
  size_t currentIndex = 0;
};

class OutgameRichSpineVoiceLipSync : public IRichSpineViewModule {
 public:
  void Initialize() override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;
  void Count();
  static bool IsVoicePlay();

  static inline int lipSyncModuleCount = 0;
  Ref<OutgameRichSpineView> richSpineView;
  bool isCounted = false;
};

}  // namespace Lumo
