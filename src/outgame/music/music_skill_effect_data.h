// What the player's memories add outside battle: to the experience of training materials and to sell prices.
#pragma once

#include <string>

namespace Lumo {

class MusicSkillEffectData {
 public:
  struct UpSellPriceData {
    int allPrice = 0;
    int upPrice = 0;  // the memories' share of it
  };

  // Effects do not add up: of several memories with one effect, the last counts.
  void SetData();
  // As fractions.
  float GetUpGearMergeExp() const { return upGearMergeExp / 100; }
  float GetUpGearSellPrice() const { return upGearSellPrice / 100; }
  float GetUpSupportMergeExp() const { return upSupportMergeExp / 100; }
  float GetUpSupportSellPrice() const { return upSupportSellPrice / 100; }

 private:
  void Store(const std::string& effect, float percent);

  float upGearMergeExp = 0;
  float upGearSellPrice = 0;
  float upSupportMergeExp = 0;
  float upSupportSellPrice = 0;
};

}  // namespace Lumo
