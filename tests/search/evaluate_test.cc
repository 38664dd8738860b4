/*
 * Runs typed search commands against a small database built for the purpose and compares the hit
 * list they leave with a set of record numbers worked out separately. A fixture fills `records_`,
 * calls `Build`, and each case then calls `Find`; the expected sets come from predicates over
 * index terms, from the record texts themselves, or are written out by hand. Beside the hits, the
 * cases check the side effects: how many records were read, which terms were noted as hits, which
 * messages were given and what the progress dialog showed. `Find` leaves its result in the
 * database's hit list, and the next command may combine with it, so the order of calls within a
 * case matters.
 */
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/term_index.h"
#include "gtest/gtest.h"
#include "search/search_fixture.h"
#include "search/sound_code.h"
#include "search/synonyms.h"
#include "shell/progress.h"

namespace lexora::search {
namespace {

using Pred = std::function<bool(const TestTerm&)>;

// Turns a typed value such as "1/1/60" into the form the index stores, using the same parser and
// settings as the database. If the text does not parse as `kind`, the expectation reports it and
// the function still returns whatever the key holds, so a bad operand shows up here first and not
// only as a wrong hit list.
std::string Key(records::ValueSettings settings, const std::string& text,
                int kind) {
  records::ValueKey key;
  EXPECT_EQ(records::ParseValue(settings, text, kind, 0, &key), kind) << text;
  return std::string(key.proper());
}

// The words overlap on purpose, so that each kind of pattern has near misses. "concat" and
// "scatter" match *cat* but not cat*; "talk" and "chalk" match *alk while "milk" and "silk" do
// not; "smith" and "smyth" differ in spelling alone. "the" and "and" are stopwords in the fixture
// below, and "1", "22", "300" and "x9" are words made of or containing digits.
const std::vector<std::string> kVocabulary = {
    "cat",   "catalog", "cattle",   "concat", "scatter", "dog",    "dogma",
    "smith", "smyth",   "smithson", "snow",   "jones",   "eclair", "zebra",
    "apple", "banana",  "cherry",   "date",   "elder",   "fig",    "grape",
    "the",   "and",     "ox",       "1",      "22",      "300",    "x9",
    "walk",  "walker",  "walking",  "talk",   "chalk",   "milk",   "silk",
};

// Adds to the base fixture a mixed set of records and a few makers of term predicates. A record's
// number in a `RecordSet` is its position in `records_`, so inserting a record before the end of
// the handwritten ones shifts the literal numbers used in the cases.
class EvaluateTest : public SearchTest {
 public:
  // Stopwords, records and deletions are all set before `Build` at the end, since the index is
  // made from them.
  void SetUp() override {
    AddStopword("the");
    AddStopword("and");
    // A few records written for the cases, then many generated ones so
    // that the index spans many pages.
    records_ = {
        {"Book",
         "First",
         {{"Title", "The Cat"},
          {"Author", "John Smith"},
          {"Notes", "cat and dog"},
          {"Born", "1/2/50"},
          {"Price", "$5.00"},
          {"Pages", "120"},
          {"Weight", "3.5"}}},
        {"Book",
         "",
         {{"Title", "Dog days"},
          {"Author", "Smyth"},
          {"Notes", "The cat sat"},
          {"Born", "3/4/61"},
          {"Price", "$12.50"},
          {"Pages", "300"}}},
        {"Article",
         "Recipes",
         {{"Title",
           "\xC9"
           "clair recipes"},
          {"Author", "Jones"},
          {"Notes", ""},
          {"Pages", ""}}},
        {"Book",
         "",
         {{"Title", "cat"},
          {"Author", "Catherine Cattle"},
          {"Notes", "concatenate"},
          {"Price", "$5.00"}}},
        {"Book",
         "",
         {{"Title", "--"},
          {"Author", "Smithson"},
          {"Notes", "dogma"},
          {"Born", "  "},
          {"Weight", "-2.25"}}},
        {"Book", "", {{"Title", "CAT"}, {"Notes", "cat"}}, true},
        {"Book", "", {{"Title", "deleted cat"}}},
    };
    // Record 6 holds the word "cat" but counts as deleted. Of the 7 written and 200 generated
    // records 206 therefore remain, the total a full scan shows in its progress line.
    deleted_ = {6};
    // The fixed seed gives the same records on each run. Some expectations are literal sets that
    // depend on this: "the" and "cat" are both in the vocabulary, so another seed could generate a
    // title that also matches "the cat". Changing the seed, the vocabulary or the number of draws
    // can invalidate those sets.
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1103515245 + 12345;
      // Takes 15 bits from the upper part of the state, giving 0 to 32767; the low bits of such a
      // generator repeat with short periods and would make the small remainders below follow a
      // pattern.
      return (seed >> 16) & 0x7FFF;
    };
    for (int n = 0; n < 200; ++n) {
      TestRecord r;
      r.type = next() % 3 == 0 ? "Article" : "Book";
      for (const char* field : {"Title", "Author", "Notes"}) {
        std::string text;
        // The word count is drawn once, when the loop starts, and is 0 to 3. A count of 0 leaves
        // the field present with an empty text, which gives the searches for empty fields their
        // matches.
        for (int w = next() % 4; w > 0; --w) {
          // The space after each word also ends the last one, so a generated text such as "cat "
          // never equals "cat" exactly. The whole-field cases count on this when they expect only
          // handwritten records.
          text += kVocabulary[next() % kVocabulary.size()] + " ";
        }
        r.fields.push_back({field, text});
      }
      // Days stop at 28 so that the date exists in every month; the two-digit years run from 40 to
      // 89, on both sides of the 1960 and 1970 bounds used in the cases.
      r.fields.push_back({"Born", std::to_string(next() % 12 + 1) + "/" +
                                      std::to_string(next() % 28 + 1) + "/" +
                                      std::to_string(next() % 50 + 40)});
      r.fields.push_back({"Pages", std::to_string(next() % 500)});
      r.fields.push_back({"Price", "$" + std::to_string(next() % 40) + ".00"});
      records_.push_back(r);
    }
    Build();
  }

  records::ValueSettings settings() { return records::ValueSettingsOf(app_); }
  // Matches one exact term. The value must already be in index form: lower case for words, the
  // result of `Key` for typed values. An empty field name becomes id 0, which here stands for any
  // field. The lambda copies the value and the id, so the predicate stays valid after the
  // arguments are gone.
  Pred Is(int kind, const std::string& value, const std::string& field = "") {
    uint16_t id = field.empty() ? 0 : Id(field);
    return [=](const TestTerm& t) {
      return t.kind == kind && t.value == value &&
             (id == 0 || t.field_id == id);
    };
  }
  // Hands `order` the sign of comparing the term with the value, term first. A negative result
  // means that the term sorts before the value, so `lt` selects the terms below it. The comparison
  // is the engine's own, which keeps the expectation in step with the order of the index.
  Pred Compare(int kind, const std::string& value, const std::string& field,
               std::function<bool(int)> order) {
    uint16_t id = field.empty() ? 0 : Id(field);
    return [=](const TestTerm& t) {
      if (t.kind != kind || (id != 0 && t.field_id != id)) return false;
      return order(engine::CompareValues(engine::TermKey{t.value, 0},
                                         engine::TermKey{value, 0}));
    };
  }
  // Takes an arbitrary test on the term's text, for ranges and wildcards that a single comparison
  // cannot state.
  Pred Matching(int kind, const std::string& field,
                std::function<bool(const std::string&)> test) {
    uint16_t id = field.empty() ? 0 : Id(field);
    return [=](const TestTerm& t) {
      return t.kind == kind && (id == 0 || t.field_id == id) && test(t.value);
    };
  }
};

// The expected set is a function because it depends on the generated records and can only be
// computed once the fixture is built. The fixture is passed in, so the table's lambdas need not
// capture it.
struct IndexCase {
  std::string command;
  std::function<RecordSet(EvaluateTest&)> expected;
};

// Covers the searches that the index can answer alone. The expected set of a negated clause is the
// complement among the live records, so it includes records that lack the field altogether.
TEST_F(EvaluateTest, IndexClassesMatchTheRecordsAndReadNone) {
  auto lt = [](int c) { return c < 0; };
  auto le = [](int c) { return c <= 0; };
  auto gt = [](int c) { return c > 0; };
  auto ge = [](int c) { return c >= 0; };
  using T = EvaluateTest;
  const std::vector<IndexCase> cases = {
      {"cat", [](T& t) { return t.WithTerm(t.Is(0, "cat")); }},
      {"CAT", [](T& t) { return t.WithTerm(t.Is(0, "cat")); }},
      {"author=smith",
       [](T& t) { return t.WithTerm(t.Is(0, "smith", "Author")); }},
      {"notes=smith",
       [](T& t) { return t.WithTerm(t.Is(0, "smith", "Notes")); }},
      {"\xC9"
       "clair",
       [](T& t) { return t.WithTerm(t.Is(0, "eclair")); }},
      {"eclair", [](T& t) { return t.WithTerm(t.Is(0, "eclair")); }},
      {"the", [](T&) { return RecordSet{}; }},
      {"nosuchword", [](T&) { return RecordSet{}; }},
      {"title<>cat",
       [](T& t) { return t.Not(t.WithTerm(t.Is(0, "cat", "Title"))); }},
      {"<>cat", [](T& t) { return t.Not(t.WithTerm(t.Is(0, "cat"))); }},
      {"author<smith",
       [&](T& t) { return t.WithTerm(t.Compare(0, "smith", "Author", lt)); }},
      {"author<=smith",
       [&](T& t) { return t.WithTerm(t.Compare(0, "smith", "Author", le)); }},
      {"author>smith",
       [&](T& t) { return t.WithTerm(t.Compare(0, "smith", "Author", gt)); }},
      {"author>=smith",
       [&](T& t) { return t.WithTerm(t.Compare(0, "smith", "Author", ge)); }},
      {"<dog", [&](T& t) { return t.WithTerm(t.Compare(0, "dog", "", lt)); }},
      {"=<dog", [&](T& t) { return t.WithTerm(t.Compare(0, "dog", "", le)); }},
      {">>dog", [&](T& t) { return t.WithTerm(t.Compare(0, "dog", "", gt)); }},
      {"=>dog", [&](T& t) { return t.WithTerm(t.Compare(0, "dog", "", ge)); }},
      {"born>1/1/60",
       [&](T& t) {
         return t.WithTerm(
             t.Compare(1, Key(t.settings(), "1/1/60", 1), "Born", gt));
       }},
      {"(date)<=3/4/61",
       [&](T& t) {
         return t.WithTerm(
             t.Compare(1, Key(t.settings(), "3/4/61", 1), "", le));
       }},
      {"price=$5.00",
       [&](T& t) {
         // The operand goes through the parser just as the stored values do, so "$5.00" is
         // compared in its index form and not as typed text.
         return t.WithTerm(t.Is(4, Key(t.settings(), "$5.00", 4), "Price"));
       }},
      {"pages>=200",
       [&](T& t) {
         return t.WithTerm(
             t.Compare(7, Key(t.settings(), "200", 7), "Pages", ge));
       }},
      // Of the weights 3.5 and -2.25, by value.
      {"weight<0", [](T&) { return RecordSet{4}; }},
      {"weight>0", [](T&) { return RecordSet{0}; }},
      {":book", [](T& t) { return t.WithTerm(t.Is(5, "book")); }},
      {":Article", [](T& t) { return t.WithTerm(t.Is(5, "article")); }},
      {"!recipes", [](T& t) { return t.WithTerm(t.Is(6, "recipes")); }},
      {"born=2/30/61", [](T&) { return RecordSet{}; }},
      // Ranges.
      {"author=a [to] m",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "Author", [](const std::string& v) {
           return v >= "a" && v <= "m";
         }));
       }},
      {"author=m [to] a",
       [&](T& t) {
         // The bounds are given in reverse order, yet the expected set is that of "a [to] m": a
         // range takes its ends in either order, and both ends belong to it.
         return t.WithTerm(t.Matching(0, "Author", [](const std::string& v) {
           return v >= "a" && v <= "m";
         }));
       }},
      {"cherry [to] fig",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "", [](const std::string& v) {
           return v >= "cherry" && v <= "fig";
         }));
       }},
      {"notes<>cherry [to] fig",
       [&](T& t) {
         return t.Not(
             t.WithTerm(t.Matching(0, "Notes", [](const std::string& v) {
               return v >= "cherry" && v <= "fig";
             })));
       }},
      {"(integer)=300 [to] 100",
       [&](T& t) {
         // The smaller number is the lower bound although the command names it last. Comparing the
         // keys as plain strings works because their bytes sort in the order of the values; the
         // date range below relies on the same property.
         std::string lo = Key(t.settings(), "100", 7),
                     hi = Key(t.settings(), "300", 7);
         return t.WithTerm(t.Matching(
             7, "", [=](const std::string& v) { return v >= lo && v <= hi; }));
       }},
      {"born=1/1/60 [to] 12/31/70",
       [&](T& t) {
         std::string lo = Key(t.settings(), "1/1/60", 1),
                     hi = Key(t.settings(), "12/31/70", 1);
         return t.WithTerm(t.Matching(1, "Born", [=](const std::string& v) {
           return v >= lo && v <= hi;
         }));
       }},
      // Wildcards.
      {"cat*",
       [&](T& t) {
         return t.WithTerm(t.Matching(
             0, "", [](const std::string& v) { return v.starts_with("cat"); }));
       }},
      {"author=cat*",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "Author", [](const std::string& v) {
           return v.starts_with("cat");
         }));
       }},
      {"*cat*",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "", [](const std::string& v) {
           return v.find("cat") != std::string::npos;
         }));
       }},
      {"*alk",
       [&](T& t) {
         return t.WithTerm(t.Matching(
             0, "", [](const std::string& v) { return v.ends_with("alk"); }));
       }},
      {"notes=*alk",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "Notes", [](const std::string& v) {
           return v.ends_with("alk");
         }));
       }},
      {"w*ing",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "", [](const std::string& v) {
           return v.starts_with("w") && v.ends_with("ing");
         }));
       }},
      {"\"smith\"",
       [&](T& t) {
         // A sound match asks for the same first letter as well as the same sound code, so the
         // expected set tests both.
         return t.WithTerm(t.Matching(0, "", [](const std::string& v) {
           return v[0] == 's' && SoundCode(v) == SoundCode("smith");
         }));
       }},
      {"author=\"smith\"",
       [&](T& t) {
         return t.WithTerm(t.Matching(0, "Author", [](const std::string& v) {
           return v[0] == 's' && SoundCode(v) == SoundCode("smith");
         }));
       }},
      {"author=*",
       [&](T& t) {
         return t.WithTerm(
             t.Matching(0, "Author", [](const std::string&) { return true; }));
       }},
      {"author<>*",
       [&](T& t) {
         // A record whose author is missing, empty or made of stopwords alone has no author term,
         // so it falls into this complement.
         return t.Not(t.WithTerm(
             t.Matching(0, "Author", [](const std::string&) { return true; })));
       }},
      {"*", [](T& t) { return t.All(); }},
      {"<>*", [](T&) { return RecordSet{}; }},
      {"<>cat*",
       [&](T& t) {
         return t.Not(t.WithTerm(t.Matching(0, "", [](const std::string& v) {
           return v.starts_with("cat");
         })));
       }},
      {":b*",
       [&](T& t) {
         return t.WithTerm(t.Matching(
             5, "", [](const std::string& v) { return v.starts_with("b"); }));
       }},
  };
  for (const IndexCase& c : cases) {
    // The counter is taken just before the search, and the later comparison shows that no record
    // text was fetched. A search that fell back to reading records could still return the right
    // set, and only this check would notice.
    size_t reads = reader_.reads();
    EXPECT_EQ(Find(c.command), c.expected(*this)) << c.command;
    EXPECT_EQ(reader_.reads(), reads) << c.command;
    EXPECT_TRUE(TakeMessages().empty()) << c.command;
  }
}

// The index only narrows a whole-field search to the records holding the word in that field; the
// text of each must then be read to see whether it holds anything else.
TEST_F(EvaluateTest, WholeFieldMatchesReadOnlyTheCandidates) {
  // Computes the same result from the test's own table: take the records with the term, pass over
  // the unreadable ones, and keep those whose field equals the text without regard to case. It
  // suits single words only, since the text is looked up as one index term.
  auto whole = [this](const std::string& field, const std::string& text) {
    RecordSet out;
    for (uint32_t n : WithTerm(Is(0, shell::ToLower(text), field))) {
      if (records_[n].unreadable) continue;
      for (const TestField& f : records_[n].fields) {
        if (f.name == field && shell::EqualsNoCase(f.text, text)) {
          // Stopping at the first matching field adds a record at most once, which keeps the set
          // strictly ascending and comparable with the hit list.
          out.push_back(n);
          break;
        }
      }
    }
    return out;
  };
  size_t reads = reader_.reads();
  RecordSet candidates = WithTerm(Is(0, "cat", "Title"));
  EXPECT_EQ(Find("title==Cat"), whole("Title", "cat"));
  EXPECT_EQ(Find("title==Cat"), RecordSet{3});  // 5 cannot be read
  // Two searches ran since the counter was taken, and each tries every candidate once. The
  // unreadable record 5 is among the candidates and counts as a read although it yields no hit.
  EXPECT_EQ(reader_.reads() - reads, 2 * candidates.size());
  EXPECT_EQ(HitTerms(), (std::set<std::tuple<int, std::string, uint16_t>>{
                            {0, "cat", Id("Title")}}));
  // Record 5 appears in the negated result: its text could not be compared, so it is not among the
  // matches that the complement removes.
  EXPECT_EQ(Find("title><cat"), Not(whole("Title", "cat")));
  EXPECT_TRUE(HitTerms().empty());
  EXPECT_EQ(Find("author==smithson"), RecordSet{4});
  // Record 0 has the author "John Smith", so the index offers it as a candidate, but the word is
  // not the whole field.
  EXPECT_TRUE(Find("author==smith").empty());
  EXPECT_TRUE(HitTerms().empty());
  EXPECT_TRUE(TakeMessages().empty());
}

// The index has no entry for a field without content, so these searches have to look at the
// records themselves.
TEST_F(EvaluateTest, EmptyFieldsAreFoundByReadingEveryRecord) {
  // Collects the records in which some considered field is present but empty. A record that lacks
  // the field does not count, nor does one that cannot be read.
  auto with_empty = [this](std::function<bool(const TestField&)> considered) {
    RecordSet out;
    for (uint32_t n : All()) {
      if (records_[n].unreadable) continue;
      for (const TestField& f : records_[n].fields) {
        if (!considered(f)) continue;
        bool text =
            records::KindOf(records::FindFieldDef(defs_, Id(f.name)).type) == 0;
        // What counts as empty depends on the kind. A text field is empty when it has no character
        // that could belong to a name, so the title "--" of record 4 qualifies; any other field
        // must be blank after trimming, like that record's birth date of two spaces.
        bool empty =
            text ? std::none_of(f.text.begin(), f.text.end(), shell::IsNameChar)
                 : shell::TrimWhiteSpace(f.text).empty();
        if (empty) {
          out.push_back(n);
          break;
        }
      }
    }
    return out;
  };
  auto named = [](const std::string& name) {
    return [=](const TestField& f) { return f.name == name; };
  };
  auto of_kind = [this](int kind) {
    return [=, this](const TestField& f) {
      return records::KindOf(records::FindFieldDef(defs_, Id(f.name)).type) ==
             kind;
    };
  };
  RecordSet notes = with_empty(named("Notes"));
  EXPECT_EQ(Find("notes="), notes);
  EXPECT_FALSE(notes.empty());
  // The complement is taken among all live records, so "notes<>" also returns records with no
  // Notes field and the unreadable one.
  EXPECT_EQ(Find("notes<>"), Complement(All(), notes));
  EXPECT_EQ(Find("title="), with_empty(named("Title")));
  EXPECT_EQ(Find("born="), with_empty(named("Born")));
  // Without a field name the search considers all fields of the text kind; "(integer)=" does the
  // same for kind 7.
  EXPECT_EQ(Find("="), with_empty(of_kind(0)));
  EXPECT_EQ(Find("(integer)="), with_empty(of_kind(7)));
  EXPECT_TRUE(HitTerms().empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EvaluateTest, HitTermsAreTheTakenEntriesWithTheRestriction) {
  using Terms = std::set<std::tuple<int, std::string, uint16_t>>;
  Find("cat");
  // Found in three fields, stored once with field id 0.
  EXPECT_EQ(HitTerms(), (Terms{{0, "cat", 0}}));
  // Each hit term carries the field its own clause was restricted to: "smith" has the id of
  // Author, while the record type, searched without a field, has 0.
  Find("author=smith [or] :article");
  EXPECT_EQ(HitTerms(), (Terms{{0, "smith", Id("Author")}, {5, "article", 0}}));
  // Only the first clause contributes. The two negated ones find records by the absence of a term,
  // so there is nothing in those records to point at.
  Find("cattl* [or] <>dog [or] author<>*");
  EXPECT_EQ(HitTerms(), (Terms{{0, "cattle", 0}}));
  // A bare "*" takes all records and notes no terms, whereas "notes=*" below does note the terms
  // it takes.
  Find("*");
  EXPECT_TRUE(HitTerms().empty());
  Find("notes=*");
  EXPECT_FALSE(HitTerms().empty());
  Find("elder [to] fig");
  EXPECT_EQ(HitTerms(), (Terms{{0, "elder", 0}, {0, "fig", 0}}));
}

class SmallIndexTest : public SearchTest {};

// The word "mm" is indexed for two fields, so it has more than one entry with the same value. A
// strict ">" must pass over both of them; skipping only the first would wrongly return record 0.
// The neighbours "ml" and "mmm" sort directly before and after it.
TEST_F(SmallIndexTest, GreaterThanAValueOfTwoFieldsTakesNeither) {
  records_ = {{"Book", "", {{"Title", "mm"}, {"Author", "mm"}}},
              {"Book", "", {{"Title", "mmm"}}},
              {"Book", "", {{"Title", "ml"}}}};
  Build();
  EXPECT_EQ(Find(">mm"), RecordSet{1});
  EXPECT_EQ(Find(">=mm"), (RecordSet{0, 1}));
  EXPECT_EQ(Find("title>mm"), RecordSet{1});
  EXPECT_EQ(Find("author>=mm"), RecordSet{0});
  EXPECT_EQ(Find("<mm"), RecordSet{2});
  EXPECT_EQ(Find("author<mm"), RecordSet{});
}

TEST_F(SmallIndexTest, SharedTheIndexIsOpenForTheCommandAlone) {
  records_ = {{"Book", "", {{"Title", "cat"}}},
              {"Book", "", {{"Title", "dog"}}}};
  Build();
  db_.path = dir_.File("db.tex");
  db_.version = 9407;
  // Closing both files puts the database in the state it has between commands in shared mode, so
  // the next `Find` must open them itself. The null pointers checked afterwards show that it also
  // closed them again.
  engine::CloseTermIndex(app_, db_.term_index);
  engine::CloseOccurrenceFile(app_, db_.occurrences, false);
  app_.run_flags |= shell::kRunShared;
  EXPECT_EQ(Find("cat [or] dog"), (RecordSet{0, 1}));
  EXPECT_EQ(db_.term_index.trm, nullptr);
  EXPECT_EQ(db_.occurrences.file, nullptr);
  EXPECT_TRUE(TakeMessages().empty());
  // When the index cannot be opened nothing is searched.
  ASSERT_EQ(std::remove(dir_.File("db.trm").c_str()), 0);
  // The hit list still holds {0, 1} from the previous command. Getting it back for "dog" shows
  // that a failed opening leaves the list alone and does not clear it.
  EXPECT_EQ(Find("dog"), (RecordSet{0, 1}));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{300});
}

TEST_F(SmallIndexTest, StoppingAWholeFieldScanEmptiesItsResult) {
  records_.assign(150, TestRecord{"Book", "", {{"Title", "Cat"}}});
  Build();
  EXPECT_EQ(Find("title==cat").size(), 150u);
  // Answers Yes to the question that follows Stop; the callback then presses Stop the first time
  // the scan lets the interface run, at record 100 of 150.
  app_.messages.reply_value = shell::kBtnYes;
  int steps = 0;
  platform_.ui.set_pump_callback([&] {
    ++steps;
    EXPECT_EQ(app_.progress.dialog->buffer(), "Processing 100 of 150");
    shell::PressStop(app_);
  });
  EXPECT_TRUE(Find("title==cat").empty());
  EXPECT_EQ(steps, 1);
  // The callback is still installed, so this scan is stopped as well. Its matches are emptied
  // first and the negation is applied afterwards, which turns no matches into all 150 records.
  EXPECT_EQ(Find("title><cat").size(), 150u);
}

TEST_F(EvaluateTest, CombinesLeftToRightWithoutPrecedence) {
  RecordSet cat = WithTerm(Is(0, "cat")), dog = WithTerm(Is(0, "dog"));
  RecordSet both, either, cat_only;
  // The standard set algorithms need ascending input, which the record sets provide, and they
  // append to the output, so each result starts from an empty set.
  std::set_intersection(cat.begin(), cat.end(), dog.begin(), dog.end(),
                        std::back_inserter(both));
  std::set_union(cat.begin(), cat.end(), dog.begin(), dog.end(),
                 std::back_inserter(either));
  std::set_difference(cat.begin(), cat.end(), dog.begin(), dog.end(),
                      std::back_inserter(cat_only));
  EXPECT_EQ(Find("cat [or] dog"), either);
  EXPECT_EQ(Find("cat | dog"), either);
  EXPECT_EQ(Find("cat [and] dog"), both);
  EXPECT_EQ(Find("cat & dog"), both);
  EXPECT_EQ(Find("cat [not] dog"), cat_only);
  EXPECT_EQ(Find("cat \xAC dog"), cat_only);

  // A Narrow command a [or] b is (hit list ∩ a) ∪ b.
  Find("snow");
  RecordSet snow = db_.hit_list.list, expected;
  std::set_intersection(snow.begin(), snow.end(), cat.begin(), cat.end(),
                        std::back_inserter(expected));
  UniteInto(&expected, dog);
  // The clauses apply one after the other, starting from the narrowed list. Were "cat [or] dog"
  // worked out first and then intersected with the "snow" records, a record with "dog" but no
  // "snow" would be lost; here it stays.
  EXPECT_EQ(Find("cat [or] dog", CombineOp::kNarrow), expected);

  // A leading connective changes the initial operation.
  Find("cat");
  // No operation is passed here, yet the leading [and] makes the command combine with the "cat"
  // list instead of replacing it.
  EXPECT_EQ(Find("[and] dog"), both);
  Find("cat");
  EXPECT_EQ(Find("dog", CombineOp::kWiden), either);
  Find("cat");
  EXPECT_EQ(Find("dog", CombineOp::kExclude), cat_only);
}

TEST_F(EvaluateTest, EmptyResultsAndFailedClauses) {
  RecordSet cat = WithTerm(Is(0, "cat"));
  Find("cat");
  // A word that is not in the index is a valid clause with no records. Excluding nothing keeps the
  // list, while narrowing by nothing empties it.
  EXPECT_EQ(Find("nosuchword", CombineOp::kExclude), cat);
  EXPECT_TRUE(Find("nosuchword", CombineOp::kNarrow).empty());

  // An unknown field or a value of no kind leaves the hit list as it was,
  // even under Find.
  Find("cat");
  EXPECT_EQ(Find("nosuch=dog"), cat);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{308});
  EXPECT_EQ(Find("cat|dog"), cat);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{351});
  // Either call may run first, because the order in which function arguments are evaluated is
  // unspecified. The sizes agree both ways: the list is still "cat" from the failed commands, and
  // narrowing "cat and dog" by "dog" once more changes nothing.
  EXPECT_EQ(Find("dog", CombineOp::kNarrow).size(),
            Find("dog [and] cat").size());

  // A refused combination is an empty result that takes part.
  Find("cat");
  EXPECT_TRUE(Find("born<").empty());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{351});
  Find("cat");
  // Unlike an unknown field, an order operator with a wildcard gives an empty set that is combined
  // as usual: [or] keeps the "cat" records, and [and] in the next command leaves none.
  EXPECT_EQ(Find("cat [or] title<cat*"), cat);
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{351});
  EXPECT_EQ(Find("cat [and] title<cat*"), RecordSet{});
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{351});

  // An unrecognised bracket finds nothing and says nothing.
  EXPECT_TRUE(Find("cat [x] dog").empty());
  EXPECT_TRUE(Find("cat [0] dog").empty());
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EvaluateTest, HostileCommandsGiveTheirMessagesAndNoCrash) {
  Find("cat");
  RecordSet cat = db_.hit_list.list;
  // Each command is paired with the exact messages expected, an empty list meaning silence. A
  // range reports 343 when an end is missing, has several words or differs in kind from the other
  // end, and 422 when either end is a stopword.
  const std::vector<std::pair<std::string, std::vector<unsigned>>> cases = {
      {std::string(257, 'x'), {}},
      {"cat " + std::string(300, '*'), {}},
      {"\"smith", {351}},
      {"\"smith jones\"", {351}},
      {"\"\"", {351}},
      {"*cat.", {351}},
      {"cat [to]", {343}},
      {"cat [to] 1/1/94", {343}},
      {"a b [to] c", {343}},
      {"the [to] zebra", {422}},
      {"apple [to] and", {422}},
      {"born=[to]", {343}},
      {"[[[[]]]]", {351}},
      {"]]] [[[", {}},
      {"<<<<<>>>>>", {351}},
      {"(date)=31/31/31 [to] 1/1/1", {}},
      {"\x01\x02\x7F\xFF", {351}},
  };
  for (const auto& [command, messages] : cases) {
    Find(command);
    EXPECT_EQ(TakeMessages(), messages) << command;
  }
  // Refers to the last command of the table, so a case added after it changes what is checked
  // here. The odd bytes appear in the message unaltered.
  EXPECT_EQ(LastMessageText(),
            "'\x01\x02\x7F\xFF' is an improper or ambiguous search command.");
  // The ignored long command left the list as it was.
  Find("cat");
  EXPECT_EQ(Find(std::string(257, 'x')), cat);
}

TEST_F(EvaluateTest, SynonymsAreSearchedAsOneClause) {
  app_.word_lists.synonyms.emplace();
  // Groups end with a zero byte and the block with a further one. The length must be given, as the
  // string would otherwise stop at the first zero: 21 characters and a zero, 8 characters and two
  // zeros, and the literal's own terminator make 33.
  app_.word_lists.synonyms->block =
      std::string("snow zebra \"dog days\"\0jones x9\0\0", 33);
  app_.settings.search_flags = kSynonymsRegular;
  RecordSet snow = WithTerm(Is(0, "snow")), zebra = WithTerm(Is(0, "zebra"));
  RecordSet either = snow;
  UniteInto(&either, zebra);
  UniteInto(&either, RecordSet{1});  // the phrase "dog days"
  EXPECT_EQ(Find("snow"), either);
  // With `kSynonymsRegular` only the first word of a group brings in the others, so "zebra" finds
  // just itself. Under `kSynonymsWider`, further down, "x9" brings in "jones" although it comes
  // second.
  EXPECT_EQ(Find("zebra"), zebra);

  // Marks for the members of the group accumulate under Narrow.
  Find("*");
  // The group must act as one set. Narrowing by its members in turn would keep only the records
  // that hold all of them.
  EXPECT_EQ(Find("snow", CombineOp::kNarrow), either);
  Find("*");
  RecordSet all = db_.hit_list.list;
  EXPECT_EQ(Find("snow", CombineOp::kExclude), Complement(all, either));

  app_.settings.search_flags = kSynonymsWider;
  RecordSet jones = WithTerm(Is(0, "jones"));
  UniteInto(&jones, WithTerm(Is(0, "x9")));
  EXPECT_EQ(Find("x9"), jones);
  app_.settings.search_flags = 0;
  EXPECT_EQ(Find("snow"), snow);
}

TEST_F(EvaluateTest, FindStartsANewListAndPutsASortedOneInOrder) {
  // A sorted hit list may hold record numbers in any order, but combining sets needs them
  // ascending. Widening therefore reorders {9, 3, 1} to {1, 3, 9} and drops the sorted flag, which
  // would no longer be true.
  db_.hit_list.list = {9, 3, 1};
  db_.hit_list.flags = engine::kHitListSorted;
  db_.hit_list.position = 2;
  RecordSet expected = {1, 3, 9};
  UniteInto(&expected, WithTerm(Is(0, "cat")));
  EXPECT_EQ(Find("cat", CombineOp::kWiden), expected);
  EXPECT_FALSE(db_.hit_list.sorted());
  Find("dog");
  EXPECT_EQ(db_.hit_list.position, 0u);
  EXPECT_EQ(db_.hit_list.flags, 0);
}

TEST_F(EvaluateTest, StopEndsAWalkWithWhatItTookAndAScanEmpty) {
  RecordSet all_walk = Find("*a*");
  app_.messages.reply_value = shell::kBtnYes;
  std::vector<std::string> lines;
  // Notes the dialog's text before pressing Stop. The dialog is checked first because the callback
  // can run while none is shown. A single noted line proves that the walk ended at the first Stop.
  platform_.ui.set_pump_callback([this, &lines] {
    if (app_.progress.dialog != nullptr) {
      lines.push_back(app_.progress.dialog->buffer());
    }
    shell::PressStop(app_);
  });
  RecordSet stopped = Find("*a*");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Searching '")) << lines[0];
  EXPECT_FALSE(stopped.empty());
  EXPECT_LT(stopped.size(), all_walk.size());
  // What a stopped walk returns must be a nonempty, smaller part of the full result: it keeps the
  // records of the terms already visited and invents none.
  EXPECT_TRUE(std::includes(all_walk.begin(), all_walk.end(), stopped.begin(),
                            stopped.end()));
  EXPECT_EQ(app_.progress.dialog, nullptr);

  // Stopping a scan for whole fields empties its result; stopping a scan
  // for empty fields leaves the records not yet read unmarked.
  EXPECT_TRUE(Find("notes==cat").empty());
  lines.clear();
  // The scan stops at the first record, whose Notes field is not empty, so nothing has been
  // marked. Hence the negated search below returns all records.
  EXPECT_TRUE(Find("notes=").empty());
  EXPECT_EQ(lines, std::vector<std::string>{"Processing 1 of 206"});
  RecordSet all = All();
  EXPECT_EQ(Find("notes<>"), all);
  EXPECT_EQ(app_.progress.dialog, nullptr);
  // Without Stop the same searches run whole again.
  platform_.ui.set_pump_callback(nullptr);
  EXPECT_EQ(Find("*a*"), all_walk);
}

TEST_F(EvaluateTest, AnUnreadableListEndsTheWalkWithoutHarm) {
  // Plants a term whose list position, 0x7FFFFF00, leads to no readable occurrence list. No other
  // word begins with "aaa", so the exact search and the wildcard both meet this entry alone; each
  // must end empty and without a message.
  ASSERT_EQ(engine::InsertTerm(app_, db_.term_index, 0,
                               engine::TermKey{"aaab", 0}, 0x7FFFFF00),
            engine::kTermOk);
  EXPECT_TRUE(Find("aaab").empty());
  EXPECT_EQ(Find("aaa*"), RecordSet{});
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::search

namespace lexora::search {
namespace {

// Whether the folded words of `phrase` follow one another in `text`, the
// last possibly running on: an independent statement of a phrase match.
bool HasPhrase(const shell::AppState& app, const std::string& text,
               const std::string& phrase) {
  // Folds the word characters and turns each run of others into one space, with a space in front:
  // "The Cat. Sat" becomes " the cat sat". The leading space also means that `out.back()` always
  // has a character to look at.
  auto normal = [&](const std::string& s) {
    std::string out = " ";
    for (char c : s) {
      uint8_t b = static_cast<uint8_t>(c);
      if (app.word_chars[b]) {
        out += static_cast<char>(app.fold_table[b]);
      } else if (out.back() != ' ') {
        out += ' ';
      }
    }
    return out;
  };
  std::string p = normal(phrase);
  // Removing the trailing space lets the last word run on, so " cat sa" is found in " the cat
  // sat". The leading space stays and ties the first word to a word start: "concat dog" does not
  // contain " cat dog".
  if (p.back() == ' ') p.pop_back();
  // A phrase without word characters is empty by now. The size test rejects it, as an empty string
  // would be found in every text.
  return p.size() > 1 && normal(text).find(p) != std::string::npos;
}

// The records holding every word of the phrase that is no stopword: the
// index decides these, and the text of no other record is read.
RecordSet Candidates(EvaluateTest& t, const std::string& phrase) {
  // Starts from all live records and intersects with those of each word, so the result stays
  // ascending. A phrase of stopwords alone would leave every record a candidate.
  RecordSet candidates = t.All();
  size_t pos = 0;
  while (pos < phrase.size()) {
    size_t end = phrase.find(' ', pos);
    if (end == std::string::npos) end = phrase.size();
    std::string word = phrase.substr(pos, end - pos);
    pos = end + 1;
    // Stopwords have no index entry, so intersecting with their records would wrongly leave no
    // candidates.
    if (word == "the" || word == "and") continue;
    RecordSet with = t.WithTerm(t.Is(0, word)), both;
    std::set_intersection(candidates.begin(), candidates.end(), with.begin(),
                          with.end(), std::back_inserter(both));
    candidates = both;
  }
  return candidates;
}

TEST_F(EvaluateTest, PhrasesReadOnlyTheRecordsHoldingAllTheirWords) {
  // Hides the function of the same name to save passing the fixture. The call inside must be
  // qualified, since the plain name would refer to the lambda being initialized.
  auto Candidates = [this](const std::string& phrase) {
    return search::Candidates(*this, phrase);
  };
  for (const std::string phrase :
       {"the cat", "cat dog", "dog cat", "apple banana", "cat sa",
        "walk walker", "john smith"}) {
    RecordSet expected;
    // The expected hits come from `records_` directly and do not touch the reader's counter. For
    // "cat sa" the set is empty although "The cat sat" would pass `HasPhrase`: no record has the
    // term "sa", so there is no candidate and nothing to read.
    for (uint32_t n : Candidates(phrase)) {
      if (records_[n].unreadable) continue;
      for (const TestField& f : records_[n].fields) {
        bool text =
            records::KindOf(records::FindFieldDef(defs_, Id(f.name)).type) == 0;
        if (text && HasPhrase(app_, f.text, phrase)) {
          expected.push_back(n);
          break;
        }
      }
    }
    RecordSet candidates = Candidates(phrase);
    size_t reads = reader_.reads();
    EXPECT_EQ(Find(phrase), expected) << phrase;
    EXPECT_EQ(reader_.reads() - reads, candidates.size()) << phrase;
    EXPECT_EQ(Find("<>" + phrase), Not(expected)) << phrase;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(EvaluateTest, PhraseHitTermsAndWholeFieldPhrases) {
  using Terms = std::set<std::tuple<int, std::string, uint16_t>>;
  EXPECT_EQ(Find("title=the cat"), RecordSet{0});
  // The stopword takes part in matching the phrase but is never a hit term, having no index entry.
  EXPECT_EQ(HitTerms(), (Terms{{0, "cat", Id("Title")}}));
  EXPECT_EQ(Find("title==the cat"), RecordSet{0});
  // Record 1 has the notes "The cat sat", which contain the phrase but are longer than it.
  EXPECT_EQ(Find("notes==the cat"), RecordSet{});
  EXPECT_EQ(Find("notes==the cat sat"), RecordSet{1});
  EXPECT_EQ(HitTerms(),
            (Terms{{0, "cat", Id("Notes")}, {0, "sat", Id("Notes")}}));
  // With stopwords alone the index offers nothing to look up, and the result is empty instead of a
  // scan of all records.
  EXPECT_TRUE(Find("the and").empty());
  EXPECT_TRUE(Find("cat nosuchword").empty());
  EXPECT_TRUE(HitTerms().empty());
  // A phrase refuses the order operators and typed kinds.
  EXPECT_TRUE(Find("title<the cat").empty());
  EXPECT_TRUE(Find("born=1/2/50 x").empty());
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{351, 351}));
}

// Ten short records, each built to separate one proximity rule from another, such as words
// between, sentence ends, blank lines and different fields.
class ProximityTest : public SearchTest {
 public:
  void SetUp() override {
    // Only "the" is a stopword here, unlike in the fixture above, so "and" is an ordinary indexed
    // word.
    AddStopword("the");
    records_ = {
        {"Book", "", {{"Notes", "cat and dog"}}},
        {"Book", "", {{"Notes", "cat dog"}}},
        {"Book", "", {{"Notes", "cat and the dog"}}},
        {"Book", "", {{"Notes", "Cat. Dog"}}},
        {"Book", "", {{"Notes", "dog 3.5 cat"}}},
        {"Book", "", {{"Notes", "cat\r\n\r\ndog"}, {"Title", "dog"}}},
        {"Book", "", {{"Title", "cat\r\n\r\ndog"}}},
        {"Book", "", {{"Notes", "cat alone"}, {"Author", "dog elsewhere"}}},
        {"Book", "", {{"Notes", "one cat"}, {"Author", "cat and cat"}}},
        {"Book", "", {{"Notes", "smith near jones"}, {"Title", "brown"}}},
    };
    Build();
  }
};

TEST_F(ProximityTest, NearSentenceAndWithinWords) {
  // [n] allows at most n words in between, and stopwords count: record 2 has "and the" between, so
  // it needs [2]. Record 4 needs [2] as well, "3.5" counting as two words, but its point ends no
  // sentence as the one in record 3 does. A blank line separates for [near] in Notes (record 5)
  // but not in Title (record 6). Both words must lie in the same field, which rules out record 7,
  // and a word near itself needs two occurrences, as in the author of record 8.
  const std::vector<std::pair<std::string, RecordSet>> cases = {
      {"cat [1] dog", {0, 1, 3, 5, 6}},
      {"cat [2] dog", {0, 1, 2, 3, 4, 5, 6}},
      {"cat [.] dog", {0, 1, 2, 4, 5, 6}},
      {"cat [near] dog", {0, 1, 2, 3, 4, 6}},
      {"notes=cat [near] dog", {0, 1, 2, 3, 4}},
      {"dog [near] cat", {0, 1, 2, 3, 4, 6}},
      {"cat [near] cat", {8}},
      {"author=cat [near] cat", {8}},
      {"notes=cat [near] cat", {}},
      {"smith [near] jones", {9}},
      {"smith [near] jones [near] brown", {}},
      {"cat [0] dog", {}},
      {"cat [x] dog", {}},
      {"cat [nearly] dog", {}},
      {"cat [3x] dog", {0, 1, 2, 3, 4, 5, 6}},
      {"cat [near]", {}},
      {"cat [near] nosuchword", {}},
      {"<>cat [1] dog", {2, 4, 7, 8, 9}},
  };
  for (const auto& [command, expected] : cases) {
    EXPECT_EQ(Find(command), expected) << command;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ProximityTest, StopwordsAreRefusedAndBothWordsBecomeHitTerms) {
  using Terms = std::set<std::tuple<int, std::string, uint16_t>>;
  Find("cat [near] dog");
  EXPECT_EQ(HitTerms(), (Terms{{0, "cat", 0}, {0, "dog", 0}}));
  // The same pair negated notes no terms, as with other negated clauses.
  Find("<>cat [near] dog");
  EXPECT_TRUE(HitTerms().empty());
  // A stopword is refused on either side, with a message naming it, because its positions are not
  // in the index. In a phrase it would be accepted.
  EXPECT_TRUE(Find("the [near] dog").empty());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{422});
  EXPECT_EQ(LastMessageText(), "'the' is a stopword.");
  EXPECT_TRUE(Find("cat [3] the").empty());
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{422});
  // Proximity needs a text kind and "=" or "<>".
  EXPECT_TRUE(Find("(date)=cat [near] dog").empty());
  EXPECT_TRUE(Find("notes==cat [near] dog").empty());
  EXPECT_EQ(TakeMessages(), (std::vector<unsigned>{351, 351}));
}

}  // namespace
}  // namespace lexora::search

namespace lexora::search {
namespace {

// Commands pieced together from the language's own parts and stray bytes:
// whatever they say, the hit list stays a set of records of the database.
TEST_F(EvaluateTest, ArbitraryCommandsLeaveAProperHitList) {
  // Mixes whole tokens with halves of tokens and bytes outside ASCII, so that random joins give
  // valid commands as well as broken ones.
  const std::vector<std::string> pieces = {
      "cat",  "dog",  "the",    "[and]", "[or]",    "[not]",  "&",
      "|",    "\xAC", "=",      "==",    "<>",      "><",     "<",
      ">=",   "*",    "\"",     "[",     "]",       "[to]",   "[near]",
      "[.]",  "[2]",  "[0]",    "title", "notes",   "(date)", "(text)",
      ":",    "!",    "1/2/50", "$5",    "{today}", " ",      ".",
      "\xC9", "\x0E", "\xFF",   "(",     "sm*"};
  uint32_t seed = 99;
  auto next = [&seed] {
    seed = seed * 1103515245 + 12345;
    return (seed >> 16) & 0x7FFF;
  };
  RecordSet all = All();
  app_.settings.search_flags = 0;
  for (int i = 0; i < 1000; ++i) {
    std::string command;
    for (int n = 1 + next() % 8; n > 0; --n) {
      command += pieces[next() % pieces.size()];
      if (next() % 2 == 0) command += ' ';
    }
    // Draws one of the operation values 0 to 3. The hit list is not reset between rounds, so each
    // command may start from what the previous ones left.
    CombineOp op = static_cast<CombineOp>(next() % 4);
    RecordSet hits = Find(command, op);
    EXPECT_TRUE(std::includes(all.begin(), all.end(), hits.begin(), hits.end()))
        << command;
    // Looks for a neighbouring pair whose first number is not smaller than the second. Finding
    // none means the list is strictly ascending: {3, 3} or {5, 2} would fail.
    EXPECT_TRUE(std::adjacent_find(hits.begin(), hits.end(),
                                   std::greater_equal<uint32_t>()) ==
                hits.end())
        << command;
  }
  EXPECT_EQ(app_.progress.dialog, nullptr);
}

}  // namespace
}  // namespace lexora::search
