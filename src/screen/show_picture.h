// Puts pictures of the content network on images.
#pragma once

#include <string>

#include "base/callback.h"

namespace Lumo {

class UiImage;

// At once when the image loader holds the picture, else when it has arrived (cached for the scene). Only the last
// request for an image counts, so recycled rows are safe. An empty path only cancels the one before.
void ShowPicture(const Ref<UiImage>& image, const std::string& path, Callback<> onShown = nullptr,
                 Callback<> onError = nullptr);

}  // namespace Lumo
