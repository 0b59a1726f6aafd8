// Steps about the files that the client has fetched.
#include "base/format.h"
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "resource/loader/image_loader.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// "expect picture PATH WxH": the picture was loaded with that size, and an image on the screen shows it.
void ExpectPicture(Client& client, Arguments& arguments) {
  const std::string path = arguments.Word();
  const std::string size = arguments.Word();
  client.RunUntil([&] { return static_cast<bool>(ImageLoader::Instance()->GetLoadedSprite(path)); },
                  path + " was not loaded");
  const Shared<Sprite> sprite = ImageLoader::Instance()->GetLoadedSprite(path);
  const std::string loaded = Format("{0}x{1}", RoundToInt(sprite->Size().x), RoundToInt(sprite->Size().y));
  if (loaded != size) throw Failure(path + " is " + loaded);
  if (!seq::Any(Scenes::FindComponents<UiImage>(), [&](const Ref<UiImage>& image) {
        return image->GetSprite() == sprite && image->Object()->IsActiveInHierarchy();
      }))
    throw Failure(path + " is on no image");
}

const Step<Client> kSteps[] = {{"expect picture", ExpectPicture}};

}  // namespace
}  // namespace Lumo::Drive
