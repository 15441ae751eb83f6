#include "rendering_mode.h"

#include <gtest/gtest.h>

namespace host::detail {
namespace {

TEST(ClassifyGl, OnlyARealDeviceCountsAsHardware) {
  const GlDevice mesa_software{"EGL_MESA_device_software EGL_EXT_device_drm_render_node", false};
  const GlDevice gpu{"EGL_EXT_device_drm EGL_EXT_device_drm_render_node", true};
  const GlDevice nvidia{"EGL_NV_device_cuda EGL_EXT_device_drm", true};
  // A software device that names a node all the same is still software.
  const GlDevice software_with_node{"EGL_MESA_device_software EGL_EXT_device_drm", true};
  const GlDevice nameless{"EGL_EXT_device_drm", false};
  struct Case {
    std::optional<std::vector<GlDevice>> devices;
    Gl expected;
  };
  const Case cases[] = {
      {std::vector<GlDevice>{mesa_software}, Gl::software},
      {std::vector<GlDevice>{mesa_software, gpu}, Gl::hardware},
      {std::vector<GlDevice>{nvidia}, Gl::hardware},
      {std::vector<GlDevice>{software_with_node}, Gl::software},
      {std::vector<GlDevice>{nameless}, Gl::software},
      {std::vector<GlDevice>{}, Gl::absent},
      {std::nullopt, Gl::hardware},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classify_gl(c.devices), c.expected)
        << (c.devices && !c.devices->empty() ? c.devices->front().extensions : "no devices");
  }
}

TEST(ChooseRenderingMode, TheUsersSettingWinsWithoutProbing) {
  const auto must_not_probe = []() -> Gl {
    ADD_FAILURE() << "probed despite the user's setting";
    return Gl::software;
  };
  struct Case {
    const char* setting;
    RenderingMode expected;
  };
  const Case cases[] = {
      {"0", RenderingMode::compositing},
      {"1", RenderingMode::without_compositing},
      {"", RenderingMode::without_compositing},
      {"yes", RenderingMode::without_compositing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choose_rendering_mode(c.setting, must_not_probe), c.expected) << c.setting;
  }
}

TEST(ChooseRenderingMode, WithoutTheUsersSettingOnlyHardwareGlComposites) {
  EXPECT_EQ(choose_rendering_mode(nullptr, [] { return Gl::hardware; }),
            RenderingMode::compositing);
  EXPECT_EQ(choose_rendering_mode(nullptr, [] { return Gl::software; }),
            RenderingMode::without_compositing);
  EXPECT_EQ(choose_rendering_mode(nullptr, [] { return Gl::absent; }),
            RenderingMode::without_compositing);
}

}  // namespace
}  // namespace host::detail
