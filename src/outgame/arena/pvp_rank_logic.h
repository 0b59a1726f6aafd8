// The rank scale that the three arena modes share: rank texts such as "S1" and "M1", the limited arena's symbols that
// stand in for them, and the icons that show them. PvPRankEntity holds one picture set per rank letter and symbol;
// PvpRankParts shows a rank's whole icon by its name.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class UiImage;
class UiText;
struct ChallengeCupUserSeasonDataRecord;

namespace PvpUtility {

enum class LimitedArenaSymbolType { None = 0, GrandMaster = 1, SS = 2 };

inline constexpr int limitedArenaSSRankNo = 12;
inline constexpr int limitedArenaSSRankImageNo = 0;
inline constexpr int limitedArenaGMRankNo = 13;
inline constexpr char LimitedArenaGMImageName[] = "GM1";
inline constexpr char LimitedArenaSSImageName[] = "SS";

}  // namespace PvpUtility

class PvpRankLogic {
 public:
  // The symbol's name for a limited-arena title holder, else the rank text.
  static std::string GetRankName(const std::string& rank, int limitedArenaSymbolType);
  static std::string GetRankName(const ChallengeCupUserSeasonDataRecord& season);
  // A's view order minus B's: below 0 when A stands higher. A rank the master lacks counts as view order 0.
  static int GetRankDifference(const std::string& rankA, const std::string& rankB);
};

class PvPRankEntity : public Component {
 public:
  enum class EnumRankType { S, A, B, C, D, E, F, G, H, I, J, M };
  static constexpr int kRankLetters = 12;
  static constexpr int kEntries = 14;  // the letters, then the SS and grand-master symbols

  // One entry of the icon table: a background and its number pictures by the rank digit.
  struct ClassRank {
    std::string spriteBg;
    std::string spriteNo(int digit) const;
    int index = 0;
  };

  // The first rank letter, in table order, that occurs anywhere in the text; S when none does.
  static EnumRankType GetRankImage(const std::string& rank);
  static int RankNo(const std::string& rank);
  static const ClassRank& Entry(int index);

  // The rank icon rule: a symbol wins over the rank; "M1" and the grand master show no number.
  static void ShowRank(const Ref<UiImage>& background, const Ref<UiImage>& number, const std::string& rank,
                       int limitedArenaSymbolType);
  static void ShowEntry(const Ref<UiImage>& background, const Ref<UiImage>& number, int entry, int digit);
};

class PvpRankParts : public Component {
 public:
  struct ViewData {
    std::string RankName;
  };

  ui::Node Layout();
  void SetUI(const ViewData& data);
  void SetIcon(const std::string& rankName);
  void SetName(const std::string& rankName);

  Ref<UiImage> rankIcon;
  Ref<UiText> rankLabel;

 private:
  void LoadIcon(const std::string& path);
};

}  // namespace Lumo
