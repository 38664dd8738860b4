// The view tests run on Qt's offscreen platform: no display is needed.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QEvent>

namespace {

// Windows closed during a test go once control is back in the event loop;
// between tests they go at once, so that no test meets another's windows
// (whose models are gone with that test).
class DeleteClosedWindows : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

// Read by LeakSanitizer in sanitized builds. Qt Multimedia's sound service
// keeps the sound server's client context for the whole run, also after it
// failed to connect (as on a machine without sound); it goes with the
// process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpulse.so\n";
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(
      new DeleteClosedWindows);
  return RUN_ALL_TESTS();
}
