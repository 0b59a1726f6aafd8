// The share button: it reports the share to the server, which answers with the words to share, and then opens the
// share sheet. It shows only within the sharing period.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Lumo {

class SnsController : public Component {
 public:
  static bool isSns();
  void onClickSnsButton();
  static void share(const std::string& tweetWords);

 protected:
  void OnCreate() override;

 private:
  static Routine Share(Ref<SnsController> host);

  Ref<SceneObject> buttonSns;
};

}  // namespace Lumo
