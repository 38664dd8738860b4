#ifndef LEXORA_APP_INDEX_PANEL_VIEW_H_
#define LEXORA_APP_INDEX_PANEL_VIEW_H_

#include <QWidget>
#include <functional>

class QScrollBar;

namespace lexora::search {
class IndexPanel;
}

namespace lexora::app {

// The index panel with its scroll bar: draws the panel's eleven lines (the
// current one highlighted, other fields' grey) and hands scrolls to it.
// What a click or a double-click on a line does is the dialog's.
class IndexPanelView : public QWidget {
 public:
  IndexPanelView(search::IndexPanel& panel, QWidget* parent);

  void set_clicked(std::function<void(int row)> clicked) {
    clicked_ = std::move(clicked);
  }
  void set_double_clicked(std::function<void()> double_clicked) {
    double_clicked_ = std::move(double_clicked);
  }
  // Draws the panel as it now is.
  void Refresh();
  int RowAt(int y) const;
  QWidget* lines() const;

 private:
  class Lines;

  search::IndexPanel& panel_;
  Lines* lines_ = nullptr;
  QScrollBar* bar_ = nullptr;
  std::function<void(int)> clicked_;
  std::function<void()> double_clicked_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_INDEX_PANEL_VIEW_H_
