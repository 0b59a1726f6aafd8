// What every growth request does around its call, from the confirm tap to the answer.
#pragma once

namespace Lumo::GrowthRequest {

// The spinner shows, the back key stops and the master data may not be reloaded, so that nothing leaves the screen
// while the operation is on its way.
void Begin();
// After a refusal: the filter and the spinner go, the back key and reloads come back, and the confirmation stays open.
void Refused();

}  // namespace Lumo::GrowthRequest
