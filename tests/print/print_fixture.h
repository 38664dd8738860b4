#ifndef LEXORA_TESTS_PRINT_PRINT_FIXTURE_H_
#define LEXORA_TESTS_PRINT_PRINT_FIXTURE_H_

#include <string>
#include <vector>

#include "engine/record_file.h"
#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/headless/recording_printers.h"
#include "print/print_job.h"
#include "records/index_fixture.h"

namespace lexora::print {

using platform::PageOp;
using platform::PageRect;

// A database of books on the recording printers, a default printer set.
class PrintTest : public records::IndexTest {
 protected:
  PrintTest() {
    CreateDatabase();
    app_.active_database = &db_;
    printers().default_printer = platform::Printer{"Recorder", "rec", "rec"};
    format_path_ = dir_.File("f.prn");
  }

  platform::RecordingPrinters& printers() { return platform_.printers; }

  void AddBook(const std::string& author, const std::string& title,
               const std::string& type = "Book") {
    NewRecord(type);
    AddField("Author", author);
    AddField("Title", title);
    ASSERT_GE(Store(), 0);
  }
  // Every record in the hit list, the first one current.
  void ListAll() {
    db_.hit_list.list.clear();
    for (uint32_t i = 0; i < engine::ListRecords(db_.offsets).size(); ++i) {
      db_.hit_list.list.push_back(i);
    }
    db_.hit_list.position = 0;
    ASSERT_TRUE(engine::LoadRecord(app_, db_, 0));
  }

  void WriteFormat(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_TRUE(platform::WriteWholeFile(files(), format_path_, text));
  }
  bool Print(int what, const std::string& format, long from = 1,
             long to = 16300) {
    return RunPrint(app_, PrintRequest{what, from, to, format});
  }

  int Pages() {
    return static_cast<int>(printers().Ops(PageOp::Kind::kStartPage).size());
  }
  std::vector<std::string> TextsOn(int page) {
    std::vector<std::string> texts;
    for (const PageOp& op : printers().TextsOnPage(page)) {
      texts.push_back(op.text);
    }
    return texts;
  }

  std::string format_path_;
};

}  // namespace lexora::print

#endif  // LEXORA_TESTS_PRINT_PRINT_FIXTURE_H_
