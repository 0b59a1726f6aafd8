/*
 * Builds the templates for a painted place, a featured character and a bare voice, each a name, a
 * view type and a node. The painted one hands its file path to a view that loads the sprite in
 * SetupView.
 */
#include "screen/background/background_template.h"

#include "core/constants/common_const.h"
#include "resource/loader/image_loader.h"
#include "screen/background/featured_background_views.h"
#include "theme/theme.h"

namespace Lumo {
namespace {

class PictureBackgroundView : public CommonBackgroundView {
 public:
  std::string path;

  ui::Node Layout() { return ui::Stack({ui::Image().Fitted(Fit::Cover).As(picture), ui::Sparkles()}); }

  Routine SetupView(Shared<ViewData>) override {
    // The path follows from the view's name, so a sprite once set stays right and later set-ups
    // end here.
    if (picture->GetSprite()) co_return;
    co_await ImageLoader::Instance()->SpriteGetCo(path, Method(picture, &UiImage::SetSprite));
  }

 private:
  Ref<UiImage> picture;
};

}  // namespace

BackgroundTemplate BackgroundTemplate::Picture(const std::string& name) {
  return {name, BgViewType::Screen,
          ui::View<PictureBackgroundView>().Named(name).Set<PictureBackgroundView>(
              [name](PictureBackgroundView& view) { view.path = CommonConst::GetBackgroundImagePath(name); })};
}

BackgroundTemplate BackgroundTemplate::Character() {
  return {"Character", BgViewType::Character, ui::View<CommonShowCharacterBgView>()};
}

BackgroundTemplate BackgroundTemplate::VoiceOnly() {
  return {"VoiceOnly", BgViewType::Character, ui::View<CommonShowVoiceOnlyBgView>()};
}

}  // namespace Lumo
