#ifndef LEXORA_EVALUATOR_VALUE_TABLE_H_
#define LEXORA_EVALUATOR_VALUE_TABLE_H_

#include <cstddef>
#include <string>
#include <vector>

namespace lexora::evaluator {

// A value of an evaluation: the index of its slot in the value table.
using Value = size_t;

// The texts of one evaluation. A slot holds one text from the operator or
// function that made it until the one that consumes it takes it; taken
// slots are used again. Every text is cut to kMaxValueText, so that no
// expression holds more than its depth of such texts.
class ValueTable {
 public:
  static constexpr size_t kGrowth = 64;

  ValueTable() { slots_.reserve(kGrowth); }

  Value Add(std::string text);
  const std::string& Text(Value value) const { return slots_[value]; }
  // The text of `value`, whose slot is then free.
  std::string Take(Value value);

  // Slots made so far, free ones included.
  size_t slot_count() const { return slots_.size(); }
  size_t free_count() const { return free_.size(); }

 private:
  std::vector<std::string> slots_;
  std::vector<Value> free_;
};

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_VALUE_TABLE_H_
