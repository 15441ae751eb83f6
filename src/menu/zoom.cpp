/*
 * Turns a step into the next factor, so 1.95 stepped in gives about 2.05 and the clamp makes it
 * 2.0, then stores and sends that under the factor's lock.
 */
#include "menu/zoom.h"

#include <algorithm>

namespace vqn_app_lib::menu {

double next_zoom(double stored, ZoomStep step) {
  if (step == ZoomStep::reset) return 1.0;
  const double base = stored == 0.0 ? 1.0 : stored;
  const double change = step == ZoomStep::in ? zoom_change : -zoom_change;
  return std::clamp(base + change, min_zoom, max_zoom);
}

void step_zoom(Zoom& zoom, ZoomStep step, const std::function<void(double)>& send) {
  auto factor = zoom.lock();
  *factor = next_zoom(*factor, step);
  send(*factor);
}

}  // namespace vqn_app_lib::menu
