#include "app/file_dialog_view.h"

#include <gtest/gtest.h>

namespace lexora::app {
namespace {

TEST(QtNameFilters, ThePairsOfTheStringTableBecomeQtFilters) {
  EXPECT_EQ(QtNameFilters("Lexora Databases (.tex)|*.tex|"),
            QStringList{"Lexora Databases (*.tex)"});
  EXPECT_EQ(QtNameFilters("Text Only (.txt)|*.txt;*.tx_|All Files (*.*)|*.*|"),
            (QStringList{"Text Only (*.txt *.tx_)", "All Files (*.*)"}));
  // Without its last bar, and without a name: what can be read is kept.
  EXPECT_EQ(QtNameFilters("Hit List|*.hit"), QStringList{"Hit List (*.hit)"});
  EXPECT_EQ(QtNameFilters("|*.x|"), QStringList{});
  EXPECT_EQ(QtNameFilters(""), QStringList{});
}

}  // namespace
}  // namespace lexora::app
