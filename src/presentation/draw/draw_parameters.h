// What the gacha screen hands to the draw presentation.
#pragma once

#include <optional>

#include "base/record.h"
#include "presentation/draw/obtained_card_cutin.h"

namespace Lumo {

struct ObtainedCardParameters {
  enum class CutIn { Normal, Special };
  enum class CardType { Unknown, Veltrane, Zederir, Material };
  enum class CardFrame { Unknown, TwoStarred, OneStarred, ThreeStarred, FourStarred, FiveStarred, SixStarred };

  int CardMstId = 0;
  int Serial = 0;
  Ref<SceneObject> CardImage;
  bool IsPlayCardCutIn = false;
  Ref<ObtainedCardCutinController> CardCutInController;
  Shared<ObtainedCardCutinView::Data> CutInViewData;
  CutIn CutInType = CutIn::Normal;
  Shared<Sprite> characterDetailSprite;
  CardType Type = CardType::Unknown;
  int Rarity = 0;
  std::string Name;  // Shown under a single drawn card, which no cut-in may have named.
  bool IsNew = false, HasStory = false, HasDress = false;
  CardFrame Frame = CardFrame::Unknown;
  std::string VoiceCueSheetName, VoiceCueName;
  std::string Message;
  bool IsOpenAutomatically = false;
  bool IsPickUp = false;
};

// The bundles that a card's song cuts need.
struct SongCutSetting {
  int serial = 0;
  std::vector<std::string> assetBundleNames;
};
LUMO_RECORD(SongCutSetting, void, serial, assetBundleNames);

// In the presentation's bundle it is a JSON text.
struct GachaSettings {
  using SongCutSetting = Lumo::SongCutSetting;

  // Each name once, in order.
  std::vector<std::string> GetSongCutAssetBundleNames() const;
  Shared<SongCutSetting> GetSongCutSettings(int serial) const;

  SharedList<SongCutSetting> songCutSettings;
};
LUMO_RECORD(GachaSettings, void, songCutSettings);

struct VersatileGachaParameters {
  LUMO_NESTED_ENUM(BranchCharacter, Normal = 1, Rare = 2);
  enum class BranchTapImage { Normal = 10, Rare = 20, Pickup = 30 };
  enum class BranchEffect { Normal = 10, Rare = 20, Pickup = 30, PickupMovie = 40 };

  BranchCharacter Character = BranchCharacter::Normal;
  BranchTapImage TapImage = BranchTapImage::Normal;
  BranchEffect Effect = BranchEffect::Normal;
  SharedList<ObtainedCardParameters> ObtainedCardParametersList;
  Shared<GachaSettings::SongCutSetting> songCutSetting;
};

}  // namespace Lumo
