#include "print/line_printout.h"

#include <memory>
#include <optional>

#include "platform/printers.h"
#include "print/print_messages.h"
#include "print/printer_choice.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/messages.h"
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
      height = surface.LineHeight() + surface.ExternalLeading();
      y = clip.y;
    }
    surface.DrawText(clip.x, y, OneLine(line(i)), clip);
    y += height;
  }
  shell::EndProgress(app);
  return ok && (!in_page || surface.EndPage());
}

}  // namespace

bool PrintLines(shell::AppState& app, long count,
                const std::function<std::string(long)>& line) {
  std::optional<platform::Printer> printer = CurrentPrinter(app);
  if (!printer || app.platform.printers == nullptr) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       kMsgIncompletePrinter);
    return false;
  }
  std::unique_ptr<platform::PageSurface> surface =
      app.platform.printers->Open(*printer);
  bool ok = surface != nullptr && surface->StartDocument(app.program_title);
  if (ok && !PrintAll(app, *surface, count, line)) {
    surface->AbortDocument();
    ok = false;
  } else if (ok) {
    ok = surface->EndDocument();
  }
  if (!ok) {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       kMsgPrinterProblem);
  }
  return ok;
}

void InstallLinePrintout(shell::AppState& app) { app.print_lines = PrintLines; }

}  // namespace lexora::print
