// The zoom factor of the main web view, one for all installations.
#pragma once

#include <functional>

#include "host/poison_mutex.h"

namespace vqn_app_lib::menu {

// 0.0 until a zoom item is first chosen, which counts as 1.0.
struct Zoom : host::PoisonMutex<double> {};

enum class ZoomStep { in, out, reset };

inline constexpr double zoom_change = 0.1;
inline constexpr double min_zoom = 0.5;
inline constexpr double max_zoom = 2.0;

// The factor after a step: ±0.1 on the stored one, kept in [0.5, 2.0]; the
// floating-point error of repeated steps is kept, not rounded away.
double next_zoom(double stored, ZoomStep step);

// Stores the next factor and sends it, even when it did not change. The lock
// is held while sending, and a poisoned one is used all the same.
void step_zoom(Zoom& zoom, ZoomStep step, const std::function<void(double)>& send);

}  // namespace vqn_app_lib::menu
