// The scene "FAQTop": the player's id to copy, the questions page and a mail to the support desk.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class FAQTopController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  static void MoveFAQ();
  void CopyId();
  static void MoveMail();

 private:
  Ref<UiText> userIdText;
};

}  // namespace Lumo
