// The card browser's previews of the card chosen: its battle avatar with each of its motions, its battle and menu
// voices, and the card as an event shows it with its bonus notes. Each selection stops the routines of the last one.
#pragma once

#include <optional>
#include <string>

#include "base/lifetime.h"
#include "data/master/records/event.h"
#include "data/master/records/voice.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class Camera;
class CardDetailParamEntity;
class DebugCardAllDataStatusViewAvatar;
class DebugCardAllDataStatusViewVoice;
class SkeletonAnimation;
class UiImage;
class UiText;
class UiTextField;
class UiToggle;
class UiToggleGroup;
struct CardDetailData;
struct UnitVoice;
struct UnitVoiceSet;

class DebugCardAllAvatarAnimButton : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& strAnim, DebugCardAllDataStatusViewAvatar& panel);
  void SetUIToggle(const Ref<UiToggleGroup>& group);
  void OnClick(bool isOn);

  Ref<UiToggle> toggle;
  Ref<UiText> label;
  std::string anim;
  Ref<DebugCardAllDataStatusViewAvatar> owner;
};

// The avatar stands on a stage of its own, away from the screen, whose camera draws it into a square picture that the
// panel shows; so it never spills over the panel's other rows.
class DebugCardAllDataStatusViewAvatar : public Component {
 public:
  static constexpr int iAvatarRawImage = 256;  // the side of the picture, in pixels

  ui::Node Layout();
  // Loads the card's avatar and lists its motions; a support card has none.
  void SetCardIconAvater(const CardDetailParamEntity& card, const CardDetailData& detail);
  void SetUIAvatarAnimation();
  void OnClickAnim(const std::string& anim);
  void OnclickStop(bool isOn);
  void OnclickAvatarCapture();

  Ref<SceneObject> transAvaterCover, transAnimGrid;
  Ref<UiImage> rawImage;
  Ref<Camera> avatarCamera;
  Ref<UiText> textAvatarName, textAvatarMaterial;
  Ref<UiTextField> inputTimeScale;
  Ref<UiToggleGroup> toggleGroup;
  Ref<SkeletonAnimation> skeleton;

 protected:
  void OnDestroy() override;

 private:
  void SetUpRenderTarget();
  Routine AnimationPanel();
  float TimeScale();
  RoutineHandle panelRoutine;
  Ref<SceneObject> stage;
};

class DebugCardAllDataVoiceButton : public Component {
 public:
  ui::Node Layout();
  void SetUI(const std::string& text, Callback<> onPlay, const Ref<UiToggleGroup>& group);
  void OnClick(bool isOn);

  Ref<UiToggle> toggle;
  Ref<UiText> label;

 private:
  Callback<> play;
};

class DebugCardAllDataStatusViewVoice : public Component {
 public:
  ui::Node Layout();
  void SetUI(const CardDetailParamEntity& card, const std::string& avatarName);
  void MakeButton(const Ref<SceneObject>& grid, const SharedList<UnitVoice>& voices);
  void MakeButton(const Ref<SceneObject>& grid, const SharedList<VoiceMstRecord>& voices);
  void DeleteButton(const Ref<SceneObject>& grid) { grid->DestroyChildren(); }
  void OnClick(const UnitVoice& voice);
  void OnClick(const VoiceMstRecord& voice);

  Ref<SceneObject> transGroups, objLoadingCover;
  Ref<UiToggleGroup> toggleGroup;
  bool isReady = false;

 private:
  Routine VoicePanel(int characterId, int characterGenerationMstId, std::string avatarName);
  Ref<SceneObject> Group(const std::string& title);
  // A titled list of buttons, whose list is named "Grid".
  static ui::Node GroupLayout(const std::string& title);

  Shared<UnitVoiceSet> voiceSet{nullptr};
  RoutineHandle panelRoutine;
};

class DebugCardAllDataEventCardStatusView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const CardDetailParamEntity& card, const CardDetailData& detail,
             const std::optional<SharedList<EventSpecialEffectMstRecord>>& bonuses);
  void OnClickCapture() {}
  void OnClickCaptureBonus() {}
  void SetUIAvatar() {}
  void SetActiveCapture(bool isActive) { Object()->SetActive(isActive); }

  Ref<UiText> textName, textSkill, textStatus, textSkills, textStars, textBonus;
};

}  // namespace Lumo
