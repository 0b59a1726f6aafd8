// The contents of the popups that the popup manager keeps for everyone.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

// Declares message contents that build on one another: the OK form holds the comment and one
// button text, and the OK/No form adds a second text and an action. The larger variants change
// only the size they pass to the inherited Layout.
class PopupInnerOk : public Component {
 public:
  ui::Node Layout() { return Layout(720, 320); }
  void SetUI(const std::string& strComment, const std::string& strOk);

 protected:
  ui::Node Layout(float width, float height);

  Ref<UiText> textComment;
  Ref<UiText> textOkButton;
};

class PopupInnerOkBig : public PopupInnerOk {
 public:
  ui::Node Layout() { return PopupInnerOk::Layout(980, 540); }
};

class PopupInnerTimedOut : public PopupInnerOk {};

class PopupInnerOkNo : public PopupInnerOk {
 public:
  // Runs when OK is accepted, before the frame closes.
  Callback<> actionOk;

  // Layout is not virtual, so each class declares its own, and the type that is named decides
  // which one is built.
  ui::Node Layout() { return Layout(720, 320); }
  void SetUI(const std::string& strComment, const std::string& strOk, const std::string& strNo);
  void OnClickOk();

 protected:
  ui::Node Layout(float width, float height);

 private:
  void DelayActionOk();

  Ref<UiText> textNoButton;
};

class PopupInnerOkNoBig : public PopupInnerOkNo {
 public:
  ui::Node Layout() { return PopupInnerOkNo::Layout(980, 540); }
};

ui::Node AttributeHelpPopup();
ui::Node DownloadSizePopup(const std::string& size, const std::string& backgroundNotice);

}  // namespace Lumo
