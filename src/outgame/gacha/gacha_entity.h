// One gacha of the line-up, with the draws that it offers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/records/gacha_records.h"

namespace Lumo {

struct GachaEntity {
  struct GachaMainImage {
    std::string BgImageName, CharaImageName;
  };
  struct GachaImage {
    std::string BannerName, LogoImageName;
    std::vector<GachaMainImage> MainImages;
  };

  // One way to draw: a number of cards at a price.
  struct GachaAction {
    // Null once the line-up has been dropped.
    Shared<GachaEntity> Entity() const { return gachaEntity.lock(); }
    bool IsPremium() const { return isPremiumGacha(gachaMst); }
    // Both ends of the period are included.
    bool OnSale() const;
    bool HasEnoughInventory() const;
    bool HasEnoughSlot() const;
    bool IsAvailable() const { return OnSale() && HasEnoughInventory() && HasEnoughSlot(); }

    Shared<GachaMstRecord> gachaMst;
    std::weak_ptr<GachaEntity> gachaEntity;
  };

  // One entity for each gacha type, by sort order. A type without a name row is logged and left out.
  static SharedList<GachaEntity> BuildClassifiedEntitieList(const Shared<GachaIndexRes>& res);
  static bool isPremiumGacha(const Shared<GachaMstRecord>& gachaMst);
  static bool isTicketOnlyGacha(const SharedList<GachaMstRecord>& gachaMsts);

  Shared<GachaAction> FindAction(int gachaMstId) const;

  bool IsStepUp() const { return gachaStepUpMst != nullptr; }
  bool IsSelectStepUpGacha() const;
  // The step to be drawn next, counted from 1.
  int StepUpCount() const;
  bool IsLastStep() const { return IsStepUp() && gachaStepUpMst->stepUpNum == StepUpCount(); }
  bool IsDesiredCardRequired() const { return IsLastStep() && DesiredCardMstId() < 1; }
  bool IsOutOfService() const;
  int DesiredCardMstId() const { return setCardMstId; }

  std::string gachaType;
  bool isPremium = false;
  bool isTicketOnly = false;
  int sortOrder = 0;
  std::string tickerText, displayText, bottomText;
  int badgeType = 0;
  DateTime newLimit, startTime, endTime;
  SharedList<GachaAction> gachaActionList;  // By the number of cards.
  std::vector<int> pickupCardMstIdList, windowDisplayCardMstIdList;
  std::vector<std::string> gachaDrawList;  // What the eleven-draw gives.
  GachaImage imageData;
  int objectId = 0;
  Shared<GachaStepUpMstRecord> gachaStepUpMst;
  int stepUpCount = 0;  // Draws made, over all cycles.
  std::string nextGuaranteeImagePath;
  int setCardMstId = 0;
  bool IsDisplayPeriod = false;

 private:
  GachaEntity(const SharedList<GachaData>& rows, const GachaNameMstRecord& name,
              const SharedList<GachaImageMstRecord>& images);
};

}  // namespace Lumo
