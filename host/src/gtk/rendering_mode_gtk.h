// The rendering mode on WebKitGTK: decided once, before the first web view,
// and applied to each web view. The benchmark's bare window uses it too.
#pragma once

#include <webkit2/webkit2.h>

#include "rendering_mode.h"

namespace host::detail {

RenderingMode decide_rendering_mode();
void apply_rendering_mode(WebKitWebView* view, RenderingMode mode);

}  // namespace host::detail
