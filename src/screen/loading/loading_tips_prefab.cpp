/*
 * Fills the loading overlay, either with a tip or with the spinner alone. SetAtRandom picks a
 * title and comment and passes them to SetUI, while SetAccessUI hides the tip's parts instead.
 * Both ways start the spinner, which LoadingDisplayOff stops and DestroyTips stops before removing
 * the whole object.
 */
#include "screen/loading/loading_tips_prefab.h"

#include "core/constants/loading_tips_message.h"
#include "core/localize/localize_manager.h"
#include "resource/tips_data.h"
#include "screen/format/list_tool.h"
#include "screen/overlay/popup_mini_loading.h"

namespace Lumo {

void LoadingTipsPrefab::SetAtRandom() {
  using Tips = LoadingTipsMessage;
  // Each row pairs a title with one comment, so a subject with several comments repeats its title.
  // That also weights the draw: 10 of the 29 rows are about attributes, so an even pick shows that
  // title about one time in three. The strings go through Localize in SetUI and are not translated
  // here.
  const std::vector<TipsData> tipsArray = {
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_FIRE_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_WATER_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_SOIL_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_WIND_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_MAGIC_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_HOLY_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_STYLE_A_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_STYLE_B_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_STYLE_C_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_ATTRIBUTE_TITLE, Tips::LOADING_TIPS_FREE_STYLE_ATTRIBUTE_COMMENT},
      {Tips::LOADING_TIPS_SPECIAL_MOVE_TITLE, Tips::LOADING_TIPS_RESERVE_SPECIAL_MOVE_COMMENT},
      {Tips::LOADING_TIPS_SPECIAL_MOVE_TITLE, Tips::LOADING_TIPS_RECAST_SPECIAL_MOVE_COMMENT},
      {Tips::LOADING_TIPS_SPECIAL_MOVE_TITLE, Tips::LOADING_TIPS_COOL_TIME_SPECIAL_MOVE_COMMENT},
      {Tips::LOADING_TIPS_MEMORY_TITLE, Tips::LOADING_TIPS_EFFECT_MEMORY_COMMENT},
      {Tips::LOADING_TIPS_MEMORY_TITLE, Tips::LOADING_TIPS_GET_MEMORY_COMMENT},
      {Tips::LOADING_TIPS_ACTIVATE_MEMORY_TITLE, Tips::LOADING_TIPS_ACTIVATE_MEMORY_COMMENT},
      {Tips::LOADING_TIPS_TRIBE_TITLE, Tips::LOADING_TIPS_TRIBE_COMMENT},
      {Tips::LOADING_TIPS_NORMAL_ATTACK_TITLE, Tips::LOADING_TIPS_NORMAL_ATTACK_COMMENT},
      {Tips::LOADING_TIPS_TURN_TITLE, Tips::LOADING_TIPS_TURN_COMMENT},
      {Tips::LOADING_TIPS_DAMAGE_KIND_TITLE, Tips::LOADING_TIPS_DAMAGE_KIND_COMMENT},
      {Tips::LOADING_TIPS_FRIEND_SELECT_TITLE, Tips::LOADING_TIPS_FRIEND_SELECT_COMMENT},
      {Tips::LOADING_TIPS_SPEED_CONTROLL_TITLE, Tips::LOADING_TIPS_SPEED_CONTROLL_COMMENT},
      {Tips::LOADING_TIPS_AUTO_TITLE, Tips::LOADING_TIPS_AUTO_COMMENT},
      {Tips::LOADING_TIPS_AWAKENING_TITLE, Tips::LOADING_TIPS_AWAKENING_COMMENT},
      {Tips::LOADING_TIPS_LIMIT_BREAK_TITLE, Tips::LOADING_TIPS_LIMIT_BREAK_COMMENT},
      {Tips::LOADING_TIPS_RARITY_UP_TITLE, Tips::LOADING_TIPS_RARITY_UP_COMMENT},
      {Tips::LOADING_TIPS_ORIGINAL_STORY_TITLE, Tips::LOADING_TIPS_ORIGINAL_STORY_COMMENT},
      {Tips::LOADING_TIPS_TRAINING_BATTLE_TITLE, Tips::LOADING_TIPS_TRAINING_BATTLE_COMMENT},
      {Tips::LOADING_TIPS_BATTLE_SKILL_SKIP_TITLE, Tips::LOADING_TIPS_BATTLE_SKILL_SKIP_COMMENT},
  };
  const TipsData tip = ListTool::GetRandom(tipsArray);
  SetUI(tip.title, tip.comment);
}

// The brackets are added after the lookup, so that Localize gets the bare title; a title that
// reads X is shown as 【X】.
void LoadingTipsPrefab::SetUI(const std::string& strTitle, const std::string& strComment) {
  textTitle->SetText("【" + Localize(strTitle) + "】");
  textComment->SetText(Localize(strComment));
  loading->SetActiveMiniLoading(true);
}

// For a wait without a tip. SetUI does not switch these three parts on again, so a tip set on the
// same object afterwards would stay hidden.
void LoadingTipsPrefab::SetAccessUI() {
  for (const Ref<SceneObject>& part : {TipImage, TipBgImage, MaskImage}) part->SetActive(false);
  loading->SetActiveMiniLoading(true);
}

// Stops the spinner only; a tip that is showing stays on screen.
void LoadingTipsPrefab::LoadingDisplayOff() { loading->SetActiveMiniLoading(false); }

void LoadingTipsPrefab::DestroyTips() {
  // Has to come before DestroyNow, since the spinner belongs to the object being destroyed.
  // Nothing of this component may be used after that call.
  LoadingDisplayOff();
  Object()->DestroyNow();
}

}  // namespace Lumo
