/*
 * Checks that a later start can pass its directory and command line through a socket to the first,
 * and that the socket's path depends on the settings directory.
 */
#include "app/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/temp_dir.h"

namespace lexora::app {
namespace {

TEST(SingleInstance, ALaterStartHandsItsLineToTheFirst) {
  platform::TempDir dir;
  QString path = QString::fromStdString(dir.File("lexora.socket"));
  SingleInstance later(path);
  // Nobody listens yet: the later start goes on by itself.
  EXPECT_FALSE(later.HandOver("/home/ann", "notes cat"));

  SingleInstance first(path);
  QString directory, line;
  ASSERT_TRUE(first.Listen([&](const QString& d, const QString& l) {
    directory = d;
    line = l;
  }));
  EXPECT_TRUE(later.HandOver("/home/ann/Caf\u00e9", "[q] notes caf\u00e9"));
  QElapsedTimer waited;
  waited.start();
  // The callback runs from the event loop, so events are processed until the line arrives. The
  // five-second limit turns a lost message into a failed check instead of a hang.
  while (line.isEmpty() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  EXPECT_EQ(directory, "/home/ann/Caf\u00e9");
  EXPECT_EQ(line, "[q] notes caf\u00e9");
}

TEST(SingleInstance, OneSocketForEachSettingsDirectory) {
  EXPECT_EQ(SingleInstance::SocketPath("/a"), SingleInstance::SocketPath("/a"));
  EXPECT_NE(SingleInstance::SocketPath("/a"), SingleInstance::SocketPath("/b"));
}

}  // namespace
}  // namespace lexora::app
