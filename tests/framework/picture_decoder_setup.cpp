// A program gets its picture decoder from its backend. Several framework tests
// read picture files and resource files with no backend at all, so the
// backends' decoder is registered for the whole run here, before any test.
#include <gtest/gtest.h>

#include "framework/backends/decoder/sdl_image_decoder.h"
#include "framework/picture_decoder.h"

namespace {

class BackendsDecoder : public ::testing::Environment {
 public:
  void SetUp() override { fw::SetPictureDecoder(fw::DecodeWithSdlImage); }
};

// The test framework takes the environment over.
::testing::Environment* const kBackendsDecoder =
    ::testing::AddGlobalTestEnvironment(new BackendsDecoder);

}  // namespace
