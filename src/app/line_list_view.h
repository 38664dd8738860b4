#ifndef LEXORA_APP_LINE_LIST_VIEW_H_
#define LEXORA_APP_LINE_LIST_VIEW_H_

#include <QString>
#include <QWidget>

namespace lexora::app {

// A list area that draws its own lines, as the overview's and the index
// panel's do: a fixed number of rows, each one line of the font high from
// 2 pixels down, the current line highlighted, a dimmed one grey, a blank
// one empty, all inside a frame. What each line holds, and what keys,
// clicks and the wheel do, is the subclass's.
class LineListView : public QWidget {
 public:
  struct Line {
    bool blank = true;
    bool current = false;
    bool dimmed = false;
    QString text;
  };

  int LineHeight() const;
  // The row under `y`, in this widget's coordinates.
  int RowAt(int y) const;

 protected:
  // Wide enough for `columns` average characters, high enough for `rows`.
  LineListView(int columns, int rows, QWidget* parent);

  virtual Line LineAt(int row) = 0;
  // How many pixels the texts are moved left (a list scrolled sideways).
  virtual int shift() const { return 0; }

  void paintEvent(QPaintEvent* event) override;

 private:
  int rows_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_LINE_LIST_VIEW_H_
