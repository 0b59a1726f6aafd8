// The layout pieces that the quest screens share.
#pragma once

#include "screen/widgets.h"

namespace Lumo {

class Tweener;

namespace ui {

// A picture that covers a framed card, darkening toward the bottom where its title goes. `.As` binds the picture.
Node Postcard(Ref<UiImage>& picture);
// A postcard with a title and a line below it, and the marks that lie over it.
Node TitledPostcard(Ref<UiImage>& picture, Ref<UiText>& title, Ref<UiText>& explanation, std::vector<Node> marks);
Node ClearMark();
// The way on or back beside a carousel.
Node CarouselArrow(Edge side, Callback<> onTap);
// The mark of one part of a stage: its frame, and the light that shows once the part is played and blinks for the next.
Node PartMark(std::vector<Ref<SceneObject>>& frames, std::vector<Ref<Tweener>>& lights);

}  // namespace ui

// An arrow shows only while there is something on its side of the centre.
void ShowCarouselArrows(const Ref<SceneObject>& left, const Ref<SceneObject>& right, int centerIndex, int count);

}  // namespace Lumo
