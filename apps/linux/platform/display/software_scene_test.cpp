#include "platform/display/software_scene.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Renderer names as drivers give them: the rasterizers that run on the processor, and drivers that hand the work
// to a graphics card (the host's, for a virtual machine's).
TEST(SoftwareScene, TellsARasterizerOnTheProcessorFromAGraphicsCard) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"SWR (LLVM 12.0.0, 256 bits)", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"SVGA3D; build: RELEASE;  LLVM;", false},
      {"virgl (NVIDIA GeForce RTX 3070)", false},
      {"D3D12 (NVIDIA GeForce RTX 3070)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renderer);
    EXPECT_EQ(isSoftwareRasterizer(c.renderer), c.software);
  }
}

}  // namespace
}  // namespace zendrel::app
