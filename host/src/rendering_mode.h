// Whether the web views render with WebKit's GL compositing. Without a GPU,
// GL runs on a software rasteriser: composited pages then paint about a second
// later and the web process holds about 100 MB more, so such machines render
// without compositing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host::detail {

// What serves GL on this machine.
enum class Gl { hardware, software, absent };

// One device as the EGL library lists it.
struct GlDevice {
  std::string extensions;          // space-separated extension names
  bool names_device_file = false;  // it names a DRM device or render node
};

// Hardware when some device is a real DRM device, not Mesa's software one;
// absent without any device. Devices that cannot be listed (an EGL without
// device enumeration) count as hardware: WebKit's default stays.
Gl classify_gl(const std::optional<std::vector<GlDevice>>& devices);

enum class RenderingMode { compositing, without_compositing };

// The user's own WEBKIT_DISABLE_COMPOSITING_MODE (null when unset) wins
// either way, read as WebKit reads it: any value but "0" turns compositing
// off. Only without it is the GL probed.
RenderingMode choose_rendering_mode(const char* user_setting, const std::function<Gl()>& probe_gl);

}  // namespace host::detail
