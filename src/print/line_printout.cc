/*
 * Prints a list of text lines one below another, on as many pages as they need. PrintLines finds
 * the printer and hands PrintAll to RunDocument as the step that draws, so PrintAll deals only
 * with pages and lines, and fetches each line's text just before drawing it.
 */
#include "print/line_printout.h"

#include <optional>

#include "print/print_document.h"
#include "print/print_messages.h"
#include "shell/app_state.h"
#include "shell/progress.h"

namespace lexora::print {
namespace {

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  }
  return text;
}

bool PrintAll(shell::AppState& app, platform::PageSurface& surface, long count,
              const std::function<std::string(long)>& line) {
  platform::PageFont font;
  font.face_name = kLineFontFace;
  font.height = kLineFontHeight;
  const platform::PageRect clip{
      kLineLeftMargin, kLineTopMargin,
      surface.page_width() - kLineLeftMargin - kLineRightMargin,
      surface.page_height() - kLineTopMargin - kLineBottomMargin};
  bool in_page = false;
  int y = clip.y;
  int height = 0;
  bool ok = true;
  shell::BeginProgress(app, shell::kFrameWindow);
  for (long i = 0; i < count; ++i) {
    if (!shell::StepProgress(app, kTextPrinting, {i + 1})) break;
    // On a page 2970 high the clip ends at 2870: with a height of 30, a line at 2830 ends at 2860
    // and fits, while the next would end at 2890 and opens a new page.
    if (!in_page || y + height > clip.bottom()) {
      if (in_page && !surface.EndPage()) {
        ok = false;
        break;
      }
      if (!surface.StartPage()) {
        ok = false;
        break;
      }
      in_page = true;
      surface.SetFont(font);
      // Measured only now, as it depends on the font just set.
      height = surface.LineHeight() + surface.ExternalLeading();
      y = clip.y;
    }
    surface.DrawText(clip.x, y, OneLine(line(i)), clip);
    y += height;
  }
  // Failures leave the loop by break, not return, so that the progress display is ended on every
  // path.
  shell::EndProgress(app);
  return ok && (!in_page || surface.EndPage());
}

}  // namespace

bool PrintLines(shell::AppState& app, long count,
                const std::function<std::string(long)>& line) {
  std::optional<platform::Printer> printer = PrinterForJob(app);
  if (!printer) return false;
  return RunDocument(app, *printer, [&](platform::PageSurface& surface) {
    return PrintAll(app, surface, count, line);
  });
}

void InstallLinePrintout(shell::AppState& app) { app.print_lines = PrintLines; }

}  // namespace lexora::print
