/*
 * Decides whether web views composite, first from the user's environment value and otherwise by
 * classifying the EGL devices the probe lists.
 */
#include "rendering_mode.h"

#include <sstream>
#include <string_view>

namespace host::detail {

namespace {

bool has_extension(const std::string& extensions, std::string_view name) {
  std::istringstream words(extensions);
  std::string word;
  // Splits on whitespace and compares whole words, so a longer extension name that starts with the
  // same text does not match.
  while (words >> word) {
    if (word == name) return true;
  }
  return false;
}

}  // namespace

Gl classify_gl(const std::optional<std::vector<GlDevice>>& devices) {
  if (!devices) return Gl::hardware;
  if (devices->empty()) return Gl::absent;
  for (const GlDevice& device : *devices) {
    // The first device that names a device file and lacks the software extension decides hardware;
    // when every device fails that test, the result is software.
    if (device.names_device_file && !has_extension(device.extensions, "EGL_MESA_device_software"))
      return Gl::hardware;
  }
  return Gl::software;
}

RenderingMode choose_rendering_mode(const char* user_setting, const std::function<Gl()>& probe_gl) {
  if (user_setting != nullptr) {
    // Only the exact string "0" keeps compositing; every other value turns it off.
    return std::string_view(user_setting) == "0" ? RenderingMode::compositing
                                                 : RenderingMode::without_compositing;
  }
  // probe_gl runs only when the user gave no setting.
  return probe_gl() == Gl::hardware ? RenderingMode::compositing
                                    : RenderingMode::without_compositing;
}

}  // namespace host::detail
