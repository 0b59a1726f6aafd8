/*
 * Sets a picture on an image once it is loaded, with a component on the image's object remembering
 * the path requested last.
 */
#include "screen/show_picture.h"

#include "engine/ui/ui_image.h"
#include "resource/loader/image_loader.h"

namespace Lumo {
namespace {

// The picture that an image was last asked to show.
struct WantedPicture : Component {
  std::string path;
};

}  // namespace

void ShowPicture(const Ref<UiImage>& image, const std::string& path, Callback<> onShown, Callback<> onError) {
  const Ref<WantedPicture> wanted = image->Object()->GetOrAddComponent<WantedPicture>();
  wanted->path = path;
  if (path.empty()) return;
  const Callback<> show = image->Guard([=] {
    // If A is still loading when B is requested, the component holds B, so A's late arrival
    // changes nothing and skips onShown.
    if (wanted->path != path) return;
    image->SetSprite(ImageLoader::Instance()->GetLoadedSprite(path));
    onShown();
  });
  if (ImageLoader::Instance()->IsCached(path)) return show();
  ImageLoader::Instance()->SpriteGetAfterLoad(path, show, onError);
}

}  // namespace Lumo
