// The names that bind the character renderer to a character's bundle and animator.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Lumo {

// Supplies the suffixes, parameter names and layer names from which the other classes build their
// lookups. The position of a name in LayerNames is its layer index, so the order of that array
// must match the animator's layers. Index 2, for example, gives "__ReservedState_Facial", and
// "Facial" gives 2 again. The two directions treat bad input differently: an unknown name yields
// -1, which must not be passed on as an index, since that throws.
struct RichSpineConst {
  struct LayerName {
    static constexpr const char* Preset = "Preset";
    static constexpr const char* Pose = "Pose";
    static constexpr const char* Facial = "Facial";
    static constexpr const char* Mouth = "Mouth";
  };

  static constexpr const char* ContainerMeshNameSuffix = "_container_mesh.prefab";
  static constexpr const char* ContainerCanvasNameSuffix = "_container_canvas.prefab";
  static constexpr const char* DataAssetNameSuffix = "_data.asset";
  static constexpr const char* LipMoveParameterName = "__IsLipMove";
  static constexpr const char* ReservedStateParameterNamePrefix = "__ReservedState_";
  static constexpr std::array<std::string_view, 4> LayerNames = {LayerName::Preset, LayerName::Pose, LayerName::Facial,
                                                                 LayerName::Mouth};

  // Throws for a layer beyond the four.
  static std::string GetReservedStateParameterName(int layerIndex) {
    return ReservedStateParameterNamePrefix + std::string(LayerNames.at(layerIndex));
  }
  static int GetLayerIndex(std::string_view layerName) {
    const auto found = std::ranges::find(LayerNames, layerName);
    return found == LayerNames.end() ? -1 : static_cast<int>(found - LayerNames.begin());
  }
};

}  // namespace Lumo
