// Comparisons and ranges over numbers, currency, integers, dates and times
// give the records whose values satisfy them, negative values included,
// checked against a filter over the values the records were written with.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/term_page.h"
#include "gtest/gtest.h"
#include "search/search_fixture.h"

namespace lexora::search {
namespace {

// A field's text and the value it stands for: hundredths for numbers and
// currency, units for integers, yyyymmdd for dates, seconds for times.
struct Held {
  std::string field;
  std::string text;
  int64_t value;
};

Held Number(const std::string& field, int64_t hundredths) {
  int64_t m = hundredths < 0 ? -hundredths : hundredths;
  char text[32];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                static_cast<long long>(m / 100),
                static_cast<long long>(m % 100));
  return {field, text, hundredths};
}

// Negative amounts alternate between the two ways of writing them.
Held Currency(int64_t hundredths) {
  int64_t m = hundredths < 0 ? -hundredths : hundredths;
  char text[32];
  const char* form = hundredths >= 0 ? "$%lld.%02lld"
                     : m % 2 == 0    ? "($%lld.%02lld)"
                                     : "-$%lld.%02lld";
  std::snprintf(text, sizeof text, form, static_cast<long long>(m / 100),
                static_cast<long long>(m % 100));
  return {"Price", text, hundredths};
}

Held Integer(int64_t value) { return {"Pages", std::to_string(value), value}; }

Held Date(int year, int month, int day) {
  return {"Born",
          std::to_string(month) + "/" + std::to_string(day) + "/" +
              std::to_string(year % 100),
          year * 10000 + month * 100 + day};
}

Held Time(int hour, int minute) {
  return {"At",
          std::to_string(hour) + ":" + (minute < 10 ? "0" : "") +
              std::to_string(minute),
          hour * 3600 + minute * 60};
}

struct Case {
  std::string command;
  int kind;
  std::set<std::string> fields;  // whose values the command looks at
  std::function<bool(int64_t)> holds;
};

using Terms = std::set<std::tuple<int, std::string, uint16_t>>;

class ValueOrderTest : public SearchTest {
 public:
  void SetUp() override {
    AddField("Depth", records::kTypeNumber);
    AddField("At", records::kTypeTime);
    const int64_t kNumbers[] = {-8350099, -100000, -225, -200, -1,     0,
                                1,        200,     225,  350,  8350099};
    for (int64_t n : kNumbers) held_.push_back({Number("Weight", n)});
    // A negative zero is zero.
    held_.push_back({{"Weight", "-0", 0}, {"Pages", "-0", 0}});
    held_.push_back({Number("Weight", -300), Number("Weight", 300)});
    held_.push_back({Number("Depth", -500), Number("Weight", 500)});
    held_.push_back({Number("Depth", 0)});
    held_.push_back({Number("Depth", 225), Number("Weight", -225)});
    for (int64_t c :
         {-8350099LL, -1250LL, -2LL, -1LL, 0LL, 1LL, 1250LL, 8350099LL}) {
      held_.push_back({Currency(c)});
    }
    for (int64_t i :
         {-8388607LL, -1000LL, -2LL, -1LL, 0LL, 1LL, 1000LL, 8388607LL}) {
      held_.push_back({Integer(i)});
    }
    held_.push_back({Date(1950, 1, 2), Time(0, 0)});
    held_.push_back({Date(1994, 1, 1), Time(12, 0)});
    held_.push_back({Date(1999, 12, 31), Time(23, 59)});
    held_.push_back({Date(1961, 3, 4), Time(1, 30)});
    // Records without any of these fields.
    held_.push_back({{"Title", "no values", 0}});
    held_.push_back({});
    for (const std::vector<Held>& values : held_) {
      TestRecord record;
      for (const Held& h : values) record.fields.push_back({h.field, h.text});
      records_.push_back(record);
    }
    // Small pages, so that the keys of a kind lie on several pages.
    Build(static_cast<uint16_t>(engine::kMinPageSize));
  }

  // The records holding a value for which the case holds, worked out from
  // the values themselves; and the hit terms those values give.
  RecordSet Expected(const Case& c, Terms* terms) {
    RecordSet out;
    // A type name in place of the field restricts nothing.
    uint16_t restriction =
        c.command.starts_with("(") ? 0 : Id(*c.fields.begin());
    for (uint32_t n = 0; n < held_.size(); ++n) {
      bool hit = false;
      for (const Held& h : held_[n]) {
        if (c.fields.count(h.field) == 0 || !c.holds(h.value)) continue;
        hit = true;
        records::ValueKey key;
        EXPECT_EQ(records::ParseValue(records::ValueSettingsOf(app_), h.text,
                                      c.kind, 0, &key),
                  c.kind)
            << h.text;
        terms->insert({c.kind, std::string(key.proper()), restriction});
      }
      if (hit) out.push_back(n);
    }
    return out;
  }

  std::vector<std::vector<Held>> held_;
};

TEST_F(ValueOrderTest, ComparisonsAndRangesFollowTheValues) {
  using V = int64_t;
  const std::set<std::string> weight = {"Weight"},
                              numbers = {"Weight", "Depth"}, price = {"Price"},
                              pages = {"Pages"}, born = {"Born"}, at = {"At"};
  const std::vector<Case> cases = {
      // Every operator on zero, on a negative and on a positive value.
      {"weight<0", 3, weight, [](V v) { return v < 0; }},
      {"weight<=0", 3, weight, [](V v) { return v <= 0; }},
      {"weight>0", 3, weight, [](V v) { return v > 0; }},
      {"weight>=0", 3, weight, [](V v) { return v >= 0; }},
      {"weight=0", 3, weight, [](V v) { return v == 0; }},
      {"weight<-0", 3, weight, [](V v) { return v < 0; }},
      {"weight>=-0", 3, weight, [](V v) { return v >= 0; }},
      {"weight<-2.25", 3, weight, [](V v) { return v < -225; }},
      {"weight<<-2.25", 3, weight, [](V v) { return v < -225; }},
      {"weight<=-2.25", 3, weight, [](V v) { return v <= -225; }},
      {"weight=<-2.25", 3, weight, [](V v) { return v <= -225; }},
      {"weight>-2.25", 3, weight, [](V v) { return v > -225; }},
      {"weight>>-2.25", 3, weight, [](V v) { return v > -225; }},
      {"weight>=-2.25", 3, weight, [](V v) { return v >= -225; }},
      {"weight=>-2.25", 3, weight, [](V v) { return v >= -225; }},
      {"weight=-2.25", 3, weight, [](V v) { return v == -225; }},
      {"weight>-0.01", 3, weight, [](V v) { return v > -1; }},
      {"weight<0.01", 3, weight, [](V v) { return v < 1; }},
      {"weight>2.25", 3, weight, [](V v) { return v > 225; }},
      {"weight<=2.25", 3, weight, [](V v) { return v <= 225; }},
      // The ends of what a number holds.
      {"weight<-83500.99", 3, weight, [](V v) { return v < -8350099; }},
      {"weight<=-83500.99", 3, weight, [](V v) { return v <= -8350099; }},
      {"weight>-83500.99", 3, weight, [](V v) { return v > -8350099; }},
      {"weight>83500.99", 3, weight, [](V v) { return v > 8350099; }},
      {"weight>=83500.99", 3, weight, [](V v) { return v >= 8350099; }},
      {"weight<83500.99", 3, weight, [](V v) { return v < 8350099; }},
      // Ranges: both ends negative, across zero, either order.
      {"weight=-5.00 [to] -2.00", 3, weight,
       [](V v) { return v >= -500 && v <= -200; }},
      {"weight=-2.00 [to] -5.00", 3, weight,
       [](V v) { return v >= -500 && v <= -200; }},
      {"weight=-2.25 [to] 3.50", 3, weight,
       [](V v) { return v >= -225 && v <= 350; }},
      {"weight=3.50 [to] -2.25", 3, weight,
       [](V v) { return v >= -225 && v <= 350; }},
      {"weight=-0.00 [to] 0.00", 3, weight, [](V v) { return v == 0; }},
      {"weight=0.01 [to] 2.25", 3, weight,
       [](V v) { return v >= 1 && v <= 225; }},
      {"weight=-83500.99 [to] 83500.99", 3, weight, [](V) { return true; }},
      {"weight<>-2.25 [to] 3.50", 3, weight,
       [](V v) { return v >= -225 && v <= 350; }},
      // Without a field: every field of the kind.
      {"(number)<0", 3, numbers, [](V v) { return v < 0; }},
      {"(number)>-2.25", 3, numbers, [](V v) { return v > -225; }},
      {"(number)=-5.00 [to] 0.00", 3, numbers,
       [](V v) { return v >= -500 && v <= 0; }},
      // Currency.
      {"price<0", 4, price, [](V v) { return v < 0; }},
      {"price<$0.00", 4, price, [](V v) { return v < 0; }},
      {"price>($12.50)", 4, price, [](V v) { return v > -1250; }},
      {"price>=-$0.01", 4, price, [](V v) { return v >= -1; }},
      {"price<=-$0.02", 4, price, [](V v) { return v <= -2; }},
      {"price<-$83500.99", 4, price, [](V v) { return v < -8350099; }},
      {"price=($20.00) [to] $0.01", 4, price,
       [](V v) { return v >= -2000 && v <= 1; }},
      {"price=$-0.01 [to] -$12.50", 4, price,
       [](V v) { return v >= -1250 && v <= -1; }},
      {"(currency)<=-$0.01", 4, price, [](V v) { return v <= -1; }},
      // Integers.
      {"pages<0", 7, pages, [](V v) { return v < 0; }},
      {"pages>-1", 7, pages, [](V v) { return v > -1; }},
      {"pages>=-0", 7, pages, [](V v) { return v >= 0; }},
      {"pages<=-8388607", 7, pages, [](V v) { return v <= -8388607; }},
      {"pages>-8388607", 7, pages, [](V v) { return v > -8388607; }},
      {"pages>=8388607", 7, pages, [](V v) { return v >= 8388607; }},
      {"pages>8388607", 7, pages, [](V v) { return v > 8388607; }},
      {"pages=-1000 [to] -1", 7, pages,
       [](V v) { return v >= -1000 && v <= -1; }},
      {"pages=-1 [to] -1000", 7, pages,
       [](V v) { return v >= -1000 && v <= -1; }},
      {"pages=-2 [to] +1000", 7, pages,
       [](V v) { return v >= -2 && v <= 1000; }},
      {"(integer)<0", 7, pages, [](V v) { return v < 0; }},
      // Dates and times have no sign: their keys are in value order.
      {"born<1/1/94", 1, born, [](V v) { return v < 19940101; }},
      {"born>=1/1/94", 1, born, [](V v) { return v >= 19940101; }},
      {"born=12/31/99 [to] 1/1/60", 1, born,
       [](V v) { return v >= 19600101 && v <= 19991231; }},
      {"(date)>1/2/50", 1, born, [](V v) { return v > 19500102; }},
      {"at<12:00", 2, at, [](V v) { return v < 12 * 3600; }},
      {"at>=1:30", 2, at, [](V v) { return v >= 5400; }},
      {"at=23:59 [to] 1:30", 2, at,
       [](V v) { return v >= 5400 && v <= 23 * 3600 + 59 * 60; }},
  };
  for (const Case& c : cases) {
    Terms terms;
    RecordSet expected = Expected(c, &terms);
    bool complement = c.command.find("<>") != std::string::npos;
    size_t reads = reader_.reads();
    EXPECT_EQ(Find(c.command), complement ? Not(expected) : expected)
        << c.command;
    // The entries taken are the hit terms that the editor highlights.
    EXPECT_EQ(HitTerms(), complement ? Terms{} : terms) << c.command;
    EXPECT_EQ(reader_.reads(), reads) << c.command;
    EXPECT_TRUE(TakeMessages().empty()) << c.command;
  }
}

}  // namespace
}  // namespace lexora::search
