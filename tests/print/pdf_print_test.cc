// lexora-cli prints a database of a few hundred records to a PDF file,
// which poppler's tools read back: the pages the format implies, and the
// texts on the pages where the format puts them, in order.

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "gtest/gtest.h"
#include "platform/files.h"
#include "platform/posix/posix_files.h"
#include "records/cli_process.h"

namespace lexora::print {
namespace {

constexpr int kRecords = 300;
constexpr int kPerPage = 8;  // 4 rows of 2

// The standard output of a command line of our own making.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  // When the command cannot be started the result is empty, so the caller's search for a text
  // fails with an ordinary test failure.
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  // A short read does not end the loop; it goes on until nothing more arrives, so output longer
  // than the buffer is gathered whole.
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
    out.append(buffer, n);
  }
  ::pclose(pipe);
  return out;
}

// Padding to four digits keeps a search for N0001 from matching inside N0010. Four is a minimum
// width, so 16300 becomes N16300.
std::string Number(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "N%04d", i);
  return text;
}

class PdfPrintTest : public ::testing::Test {
 protected:
  PdfPrintTest() {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/lexora-pdf-XXXXXX";
    if (::mkdtemp(name) != nullptr) dir_ = name;
  }
  ~PdfPrintTest() override {
    std::error_code ignored;
    // When no directory was made dir_ is empty and nothing is removed. The error_code form keeps a
    // failed removal from throwing out of the destructor.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  // A failed ASSERT leaves only this helper; the test that called it goes on.
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::WriteWholeFile(files_, dir_ + "/" + name, text));
  }
  // The program works inside dir_, which is why the commands can name their files without a path.
  // What it prints goes to output.txt for RunOutput to show when a check fails.
  int Run(const std::vector<std::string>& args) {
    return records::RunProgram(dir_, args, dir_ + "/output.txt");
  }
  std::string RunOutput() {
    std::string text;
    platform::ReadWholeFile(files_, dir_ + "/output.txt", &text);
    return text;
  }

  // Writes the field definitions and a tab-separated table, then has the program create the
  // database and import the table. Both files must exist before the run, because its commands read
  // them.
  void MakeBooks(int records = kRecords) {
    Write("books.def",
          "[records]\r\nDefault=Text\r\nBook Number Author Title Notes\r\n"
          "\r\n[fields]\r\nText Type=\"Text\"\r\n"
          "Number Type=\"Line of text\"\r\nAuthor Type=\"Line of text\"\r\n"
          "Title Type=\"Line of text\"\r\nNotes Type=\"Wrapped text\"\r\n");
    std::string rows = "Number\tAuthor\tTitle\tNotes\r\n";
    // Numbering from 1 in import order makes a record's number equal to its position, which the
    // page and range checks rely on.
    for (int i = 1; i <= records; ++i) {
      rows += Number(i) + "\tAuthor " + std::to_string(i) + "\tTitle of book " +
              std::to_string(i) + "\tNotes on book " + std::to_string(i) +
              " that run on over more than one line of their cell.\r\n";
    }
    Write("books.tab", rows);
    ASSERT_EQ(
        Run({"-c", "FileNew(books) Import(8, books.tab, , Book, , 0x200)"}), 0)
        << RunOutput();
  }

  platform::PosixFiles files_;
  std::string dir_;
};

TEST_F(PdfPrintTest, PagesAndTextsWhereTheFormatPutsThem) {
  if (!std::filesystem::exists("/usr/bin/pdftotext") ||
      !std::filesystem::exists("/usr/bin/pdfinfo")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  MakeBooks();
  // Four rows take 4 * 60 + 3 * 5 = 255 mm and two columns 2 * 85 + 5 = 175 mm, which gives the 8
  // records a page of kPerPage.
  Write("books.prn",
        " Rows=4\r\n Columns=2\r\n LeftMargin=15\r\n TopMargin=20\r\n"
        " BottomMargin=15\r\n Header=\"Book list\"\r\n"
        " Footer=\"Page {@Page}\"\r\n"
        ":Book\t85 60 5 5 Border\r\n{Number}\t2 2 30 6\r\n"
        "{Author}\t2 10 80 7\r\n{Notes}\t2 20 80 30\r\n");
  ASSERT_EQ(
      Run({"books", "-c",
           "PrinterSetup(PDF, pdf, books.pdf) Print(3, 1, 1, books.prn)"}),
      0)
      << RunOutput();
  std::string pdf = dir_ + "/books.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << RunOutput();

  // Rounded up: 307 / 8 gives 38 pages, the last with records 297 to 300.
  int pages = (kRecords + kPerPage - 1) / kPerPage;
  std::string info = Output("pdfinfo " + pdf);
  // The blanks follow pdfinfo's column layout, and the line end keeps 38 from matching the start
  // of a longer number.
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("Title:           Quendle Lexora"), std::string::npos);

  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    // With -raw the texts come in the order they were drawn, so the searches below check the
    // drawing order too. Equal -f and -l pick out a single page.
    std::string text = Output("pdftotext -raw -f " + std::to_string(page) +
                              " -l " + std::to_string(page) + " " + pdf + " -");
    // The header first, the page's records in order, the footer last.
    size_t at = text.find("Book list");
    ASSERT_NE(at, std::string::npos) << text;
    for (int i = (page - 1) * kPerPage + 1;
         i <= std::min(page * kPerPage, kRecords); ++i) {
      // The search starts at the previous record's number, so a record printed out of order is not
      // found.
      size_t next = text.find(Number(i), at);
      ASSERT_NE(next, std::string::npos) << Number(i) << "\n" << text;
      // The line end keeps "Author 1" from matching "Author 10".
      EXPECT_NE(text.find("Author " + std::to_string(i) + "\n", next),
                std::string::npos);
      at = next;
    }
    // The first record of the next page must not appear here already.
    EXPECT_EQ(text.find(Number(page * kPerPage + 1)), std::string::npos);
    EXPECT_NE(text.find("Page " + std::to_string(page), at), std::string::npos);
  }
}

// Ctrl-C stops a job as Stop does: the document ends normally after the
// record being printed, its last page with its footer.
TEST_F(PdfPrintTest, AJobOfAWholeDatabaseCanBeStopped) {
  if (!std::filesystem::exists("/usr/bin/pdftotext") ||
      !std::filesystem::exists("/usr/bin/pdfinfo")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  // 16300 records would fill 2038 pages, long enough for the job to be still running when the
  // signal arrives.
  constexpr int kAll = 16300;
  MakeBooks(kAll);
  Write("books.prn",
        " Rows=4\r\n Columns=2\r\n TopMargin=10\r\n BottomMargin=10\r\n"
        " Footer=\"Page {@Page}\"\r\n:Book\t85 60 5 5\r\n{Number}\t2 2 30 6\r\n"
        "{Notes}\t2 20 80 30\r\n");
  std::string pdf = dir_ + "/all.pdf";
  // Returns while the program is still running, so the test can watch the file grow and interrupt
  // the job.
  pid_t pid = records::StartProgram(
      dir_,
      {"books", "-c",
       "PrinterSetup(PDF, pdf, all.pdf) Print(3, 1, 1, books.prn)"},
      dir_ + "/output.txt");
  // A pid of 0 or below would make kill signal a whole group of processes, the test's own among
  // them for 0.
  ASSERT_GT(pid, 0);
  // Once some pages are out, the job is under way.
  auto started = [&] {
    std::error_code error;
    // The file may not exist yet. The error_code form reports that instead of throwing, and it
    // counts as not started.
    uintmax_t size = std::filesystem::file_size(pdf, error);
    return !error && size >= 20000;
  };
  // Waits at most 6000 times 10 ms, about a minute, so a job that never writes cannot hang the
  // loop.
  for (int i = 0; i < 6000 && !started(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGINT);
  // An interrupted job still ends with status 0. The PDF is read only after this wait, when the
  // program has finished writing it.
  EXPECT_EQ(records::WaitFor(pid), 0) << RunOutput();

  std::string info = Output("pdfinfo " + pdf);
  size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  // Skips the six characters of "Pages:"; stoi passes over the blanks and stops after the digits.
  int pages = std::stoi(info.substr(at + 6));
  EXPECT_GT(pages, 0);
  // Fewer pages than the whole database needs shows that the job really was cut short.
  EXPECT_LT(pages, (kAll + kPerPage - 1) / kPerPage);
  std::string last = Output("pdftotext -raw -f " + std::to_string(pages) +
                            " -l " + std::to_string(pages) + " " + pdf + " -");
  EXPECT_NE(last.find("Page " + std::to_string(pages)), std::string::npos)
      << last;
}

TEST_F(PdfPrintTest, WithoutAFormatEachRecordHasAPage) {
  if (!std::filesystem::exists("/usr/bin/pdfinfo")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  MakeBooks();
  // The range 11 to 20 is ten records, hence ten pages, and the first of them shows N0011.
  ASSERT_EQ(Run({"books", "-c",
                 "PrinterSetup(PDF, pdf, plain.pdf) Print(4, 11, 20, \"\")"}),
            0);
  std::string info = Output("pdfinfo " + dir_ + "/plain.pdf");
  EXPECT_NE(info.find("Pages:           10\n"), std::string::npos) << info;
  std::string text =
      Output("pdftotext -raw -f 1 -l 1 " + dir_ + "/plain.pdf -");
  EXPECT_NE(text.find("N0011"), std::string::npos) << text;
}

TEST_F(PdfPrintTest, TheScreenLayoutLaysOutRecordsWithoutAFormat) {
  if (!std::filesystem::exists("/usr/bin/pdftotext")) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  MakeBooks(3);
  // The database's own layout, read when it opens: the title above a label
  // and the number far below, past the end of the first page.
  Write("books.lay",
        ":Book\r\n"
        "\t{Title}\t10 10 300 20\r\n"
        "\t\"Catalogue card\"\t10 40 300 20\r\n"
        "\t{Number}\t10 1400 300 20 Border\r\n");
  ASSERT_EQ(Run({"books", "-c",
                 "PrinterSetup(PDF, pdf, card.pdf) Print(2, 1, 1, \"\")"}),
            0)
      << RunOutput();
  // Two pages a record, each record starting a page of its own.
  std::string info = Output("pdfinfo " + dir_ + "/card.pdf");
  EXPECT_NE(info.find("Pages:           6\n"), std::string::npos) << info;
  for (int record = 1; record <= 3; ++record) {
    SCOPED_TRACE(record);
    // Record 2 has pages 3 and 4: the title and label on the odd page, the number on the even one.
    const std::string first = std::to_string(2 * record - 1);
    const std::string second = std::to_string(2 * record);
    // Read in reading order: the layout's own items are drawn before the
    // fields.
    std::string top = Output("pdftotext -f " + first + " -l " + first + " " +
                             dir_ + "/card.pdf -");
    // The whole page is compared, so a number printed on the wrong page would fail too. pdftotext
    // ends a page with a form feed.
    EXPECT_EQ(top, "Title of book " + std::to_string(record) +
                       "\nCatalogue card\n\n\f");
    std::string below = Output("pdftotext -f " + second + " -l " + second +
                               " " + dir_ + "/card.pdf -");
    EXPECT_EQ(below, Number(record) + "\n\n\f");
  }
}

TEST_F(PdfPrintTest, AFileThatCannotBeWrittenIsAPrinterProblem) {
  MakeBooks();
  // A run that showed an error ends with status 1.
  EXPECT_EQ(Run({"books", "-c",
                 "PrinterSetup(PDF, pdf, no/such/dir/x.pdf) "
                 "Print(1, 1, 1, \"\") PrinterSetup(PDF, pdf, \"\") "
                 "Print(1, 1, 1, \"\")"}),
            1);
  std::string out = RunOutput();
  // The message is expected twice in a row, once for each Print: the first failure does not keep
  // the later commands from running.
  EXPECT_NE(out.find("[348] There is a problem with the current printer.\n"
                     "[348] There is a problem with the current printer."),
            std::string::npos)
      << out;
}

}  // namespace
}  // namespace lexora::print
