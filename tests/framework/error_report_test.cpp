// The text of the report of an unhandled exception, whole, for each kind of
// exception that can reach it.
#include "framework/error_report.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/exceptions.h"

namespace {

TEST(UnhandledExceptionReport, NamesTheClassTheTextAndWhatWasNil) {
  // Each case pairs an exception_ptr with the whole report text expected for it. The what string
  // only labels the case in the SCOPED_TRACE output.
  struct Case {
    const char* what;
    std::exception_ptr error;
    const char* expected;
  } cases[] = {
      {"nil object", std::make_exception_ptr(fw::NilObjectException("picture r1")),
       "An exception of class fw::NilObjectException was not handled.\n"
       "NilObjectException: picture r1 is nil\n"
       "The nil object: picture r1\n"
       "The application must shut down."},
      {"standard exception", std::make_exception_ptr(std::out_of_range("brick row 7")),
       "An exception of class std::out_of_range was not handled.\n"
       "brick row 7\n"
       "The application must shut down."},
      {"no std::exception", std::make_exception_ptr(42),
       "An exception of class unknown exception was not handled.\n"
       "The application must shut down."},
      {"no exception at all", nullptr,
       "An exception of class unknown exception was not handled.\n"
       "The application must shut down."},
  };
  // The expected texts take three shapes. A NilObjectException adds its message and a line naming
  // the nil object. Any other std::exception adds what() alone. An int and a null exception_ptr
  // both fall back to "unknown exception" with no middle line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fw::UnhandledExceptionReport(c.error), c.expected);
  }
}

}  // namespace
