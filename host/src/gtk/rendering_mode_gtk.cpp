#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <string_view>

#include "rendering_mode_gtk.h"

namespace host::detail {

namespace {

// The devices EGL lists, without initialising a display or loading a
// driver: about 2 ms where Mesa serves EGL. None when EGL cannot list them.
std::optional<std::vector<GlDevice>> egl_devices() {
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (client == nullptr ||
      std::string_view(client).find("EGL_EXT_device_enumeration") == std::string_view::npos) {
    return std::nullopt;
  }
  auto query_devices =
      reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
  auto query_string = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(
      eglGetProcAddress("eglQueryDeviceStringEXT"));
  if (query_devices == nullptr || query_string == nullptr) return std::nullopt;
  EGLint count = 0;
  if (!query_devices(0, nullptr, &count)) return std::nullopt;
  std::vector<EGLDeviceEXT> handles(static_cast<std::size_t>(count));
  if (count > 0 && !query_devices(count, handles.data(), &count)) return std::nullopt;
  handles.resize(static_cast<std::size_t>(count));

  std::vector<GlDevice> devices;
  for (EGLDeviceEXT handle : handles) {
    const char* extensions = query_string(handle, EGL_EXTENSIONS);
    // Mesa's software device declares the render-node extension but names no node.
    const bool names_file = query_string(handle, EGL_DRM_DEVICE_FILE_EXT) != nullptr ||
                            query_string(handle, EGL_DRM_RENDER_NODE_FILE_EXT) != nullptr;
    eglGetError();  // a device without the DRM extensions leaves an error behind
    devices.push_back(GlDevice{extensions != nullptr ? extensions : "", names_file});
  }
  return devices;
}

}  // namespace

RenderingMode decide_rendering_mode() {
  return choose_rendering_mode(std::getenv("WEBKIT_DISABLE_COMPOSITING_MODE"),
                               [] { return classify_gl(egl_devices()); });
}

void apply_rendering_mode(WebKitWebView* view, RenderingMode mode) {
  if (mode != RenderingMode::without_compositing) return;
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace host::detail
