// The program's frame in both editions: start-up, the one main window and its
// accessor, the application object, the end through the window's close box
// and through the exception report, and what the finalisation releases.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/app.h"
#include "editions/edition.h"
#include "framework/framework.h"
#include "harness/harness.h"
#include "resources/pictures.h"

namespace {

using quarrix::Edition;
using quarrix::test::BundleOptions;
using quarrix::test::Event;
using quarrix::test::Harness;
using quarrix::test::RunProgram;
using quarrix::test::TestBundle;

// A bundle without the picture of the reserve balls, which the window needs
// while it is built.
BundleOptions WithoutBall() {
  BundleOptions o;
  if constexpr (Edition.kPicturesFromResourceFile) {
    o.omit_pictures = {168};
  } else {
    o.omit_files = {"ball2.bmp"};
  }
  return o;
}

TEST(Startup, OpensExactlyOneWindowWithNoGameAndTheTimerOff) {
  Harness h;
  EXPECT_EQ(h.Runtime().Windows().size(), 1u);
  EXPECT_EQ(h.Backend().OpenWindowCount(), 1);
  EXPECT_TRUE(h.W().IsOpen());
  EXPECT_EQ(h.W().start, 0);
  EXPECT_FALSE(h.W().FindAs<fw::Timer>("Timer1").Enabled());
}

TEST(Startup, TheWindowAccessorKeepsReturningTheOneWindowAndNeverOpensAnother) {
  Harness h;
  quarrix::Fenster1* first = ::Fenster1();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(::Fenster1(), first);
  EXPECT_EQ(h.Runtime().ImplicitWindow("Fenster1.Fenster1"), first);
  EXPECT_EQ(h.Runtime().Windows().size(), 1u);
  EXPECT_EQ(h.Backend().OpenWindowCount(), 1);
  // The compact Open handler reads the height through the accessor while the
  // window is being opened; it got this very window.
  EXPECT_EQ(first->mausy, Edition.kPaddleLine);
}

TEST(Startup, AppReturnsTheRegisteredApplicationObject) {
  Harness h;
  quarrix::App* app = ::App();
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(static_cast<fw::Application*>(app), fw::App());
  EXPECT_EQ(::App(), app);
}

TEST(Startup, AppIsNilWhenTheRegisteredObjectIsNotTheGamesApplication) {
  Harness h;
  h.Runtime().RegisterApplication(std::make_unique<fw::Application>());
  EXPECT_EQ(::App(), nullptr);
}

TEST(Startup, AWindowObjectStartsWithFiveBrickRowsOfSixEmptySlots) {
  quarrix::Fenster1 fresh;
  for (const auto* row : {&fresh.rt, &fresh.gn, &fresh.bl, &fresh.ge, &fresh.li}) {
    ASSERT_EQ(row->size(), 6u);
    for (std::int32_t slot : *row) EXPECT_EQ(slot, 0);
  }
  EXPECT_EQ(fresh.p, nullptr);
  EXPECT_EQ(fresh.start, 0);
  EXPECT_EQ(fresh.qq, 0);
}

TEST(Startup, SlotFiveOfEveryBrickRowStaysEmptyThroughAGame) {
  Harness h;
  h.ClickAt(761 + 50, Edition.kNeuTop + 20);  // NEU
  h.MoveTo(300, 500);
  h.Press();
  h.Release();
  h.Advance(2000);
  auto& w = h.W();
  for (const auto* row : {&w.rt, &w.gn, &w.bl, &w.ge, &w.li}) {
    ASSERT_EQ(row->size(), 6u);
    EXPECT_EQ((*row)[5], 0);
  }
}

TEST(Startup, AGameThatNeverReachesLevelOneNeverReadsTheObstaclePicture) {
  BundleOptions o;
  if constexpr (Edition.kPicturesFromResourceFile) {
    o.omit_pictures = {171};
  } else {
    o.omit_files = {"hinternis.bmp"};
  }
  TestBundle bundle(o);
  Harness h(bundle);
  h.ClickAt(761 + 50, Edition.kNeuTop + 20);  // NEU rebuilds the field at level 0
  h.MoveTo(300, 500);
  h.Advance(100);
  EXPECT_EQ(h.W().level, 0);
  // The obstacle picture is really missing: reading it now fails (compact)
  // or finds nothing (full).
  if constexpr (Edition.kPicturesFromResourceFile) {
    EXPECT_THROW(hinternis(), fw::NilObjectException);
  } else {
    EXPECT_EQ(hinternis(), nullptr);
  }
}

TEST(Program, ClosingTheWindowEndsTheProgramWithQuitCodeZero) {
  TestBundle bundle;
  fw::HeadlessBackend backend;
  backend.Queue(Event(fw::InputEvent::Kind::CloseWindow));
  EXPECT_EQ(RunProgram(backend, bundle), 0);
  EXPECT_TRUE(backend.Errors().empty());
  EXPECT_EQ(backend.OpenWindowCount(), 0);
}

TEST(Program, TheFinalisationReleasesTheCursorAndTheCompactEditionsPictures) {
  TestBundle bundle;
  fw::HeadlessBackend backend;
  // The pointer enters the field, which loads the blank cursor; then close.
  backend.Queue(Event(fw::InputEvent::Kind::MouseMove, 300, 300));
  backend.Queue(Event(fw::InputEvent::Kind::CloseWindow));
  ASSERT_EQ(RunProgram(backend, bundle), 0);
  ASSERT_NE(backend.CurrentCursor(), nullptr);

  // A later run whose resource file has no cursor and no pictures: whatever
  // the slots still held would come back from the accessors unchanged.
  BundleOptions bare;
  bare.cursor = false;
  bare.omit_pictures = {168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178};
  bare.omit_files = {"ball2.bmp"};
  TestBundle later(bare);
  auto next = std::make_unique<fw::HeadlessBackend>();
  next->SetExecutablePath(later.Executable());
  fw::Runtime runtime(std::move(next));
  runtime.RegisterApplication(std::make_unique<quarrix::App>());
  EXPECT_EQ(leerCursor(), nullptr) << "the blank cursor was still kept after the program ended";
  if constexpr (Edition.kPicturesFromResourceFile) {
    EXPECT_THROW(ball2(), fw::NilObjectException) << "ball2 was still kept";
  } else {
    // The full edition keeps its pictures until the process ends.
    EXPECT_NE(ball2(), nullptr);
  }
  quarrix::ReleasePictureSlots();
}

TEST(Program, AnExceptionWhileTheWindowIsBuiltEndsTheProgramThroughTheReport) {
  // Compact: picture 168 is missing, and ball2 sets Transparent on nothing.
  // Full: "Resources" is a file, so no picture file can be looked up in it.
  BundleOptions o = WithoutBall();
  if constexpr (!Edition.kPicturesFromResourceFile) {
    o = BundleOptions{};
    o.resources_folder = false;
  }
  TestBundle bundle(o);
  if constexpr (!Edition.kPicturesFromResourceFile) {
    std::ofstream(bundle.Resources()) << "not a folder";
  }
  fw::HeadlessBackend backend;
  backend.Queue(Event(fw::InputEvent::Kind::CloseWindow));
  ::testing::internal::CaptureStderr();
  const int status = RunProgram(backend, bundle);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  ASSERT_EQ(backend.Errors().size(), 1u);
  EXPECT_NE(backend.Errors()[0].find("NilObjectException"), std::string::npos)
      << backend.Errors()[0];
  EXPECT_NE(err.find("NilObjectException"), std::string::npos) << err;
  // The event loop never took an event, and no window stayed open.
  EXPECT_TRUE(backend.HasQueued());
  EXPECT_EQ(backend.OpenWindowCount(), 0);
}

}  // namespace
