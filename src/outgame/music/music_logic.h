// Rules of memories that several screens share.
#pragma once

#include <string>
#include <vector>

#include "api/callbacks.h"
#include "api/records/music_records.h"
#include "base/callback.h"
#include "data/player/records/music_data_record.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/music_popup_enhance.h"

namespace Lumo {

struct MusicLogic {
  static constexpr int EnhanceContinueCount = 5;
  static constexpr float EnhanceEffectTime = 1.1f;
  static constexpr float EnhanceResultTapWaitTime = 1;
  static constexpr char MUSIC_EFFECT_TYPE_PARAMETER[] = "パラメータ上昇系";
  static constexpr char MUSIC_EFFECT_TYPE_CONDITION[] = "状態異常系";
  static constexpr char MUSIC_EFFECT_TYPE_ETC[] = "その他";

  // Has the server grant the default memory of each card's character where it is missing. After a refusal the spinner
  // is hidden and `onError` runs in place of `callback`.
  static void GetMusicDataFromServer(Callback<> callback, OnError onError = nullptr);
  static void GetDefaultMusicFromServer(const std::vector<int>& cardMstIdList, Callback<> callback,
                                        OnError onError = nullptr);

  static std::string GetMusicEffectTypeText(int type);
  // A skill's note with the percentage in place of its placeholder.
  static std::string FillNote(const std::string& note, double value);
  // A float value prints as the float it is: 1.1, not 1.10000002384186.
  static std::string FillNote(const std::string& note, float value);
  // The enhance popup's record of an owned memory; `result` asks for the heading of a result.
  static MusicPopupEnhance::ClassData ConvertToEnhanceData(const MusicDataRecord& record, bool result);
  static void SetColorHaveMoneyText(const Ref<UiText>& text, int currentMoney, int baseMoney);
  static void updateButtonAlpha(const Ref<UiImage>& buttonImage, bool apply);
};

// What the memory box and its enhancement share for the whole run.
struct MusicShareVariable {
  static inline Shared<MusicDataRecord> BaseMusicData = MakeShared<MusicDataRecord>();
  static inline Shared<MusicDataRecord> ResultMusicData = MakeShared<MusicDataRecord>();
  static inline Shared<Lumo::MusicEnhanceListRes> MusicEnhanceListRes = MakeShared<Lumo::MusicEnhanceListRes>();
};

}  // namespace Lumo
