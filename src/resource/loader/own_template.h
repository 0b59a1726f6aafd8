// Loads a template that has a bundle to itself, named like it but without the extension.
#pragma once

#include "engine/ui/node.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

// Leaves `loaded` empty after a failure, which is logged.
Routine LoadOwnTemplate(std::string assetName, AssetBundleLoader::BundleDataType type, ui::Node* loaded);

}  // namespace Lumo
