/*
 * Stores texts in numbered slots, with Add filling the slot freed last before it makes a new one.
 */
#include "evaluator/value_table.h"

#include <utility>

#include "evaluator/value_text.h"

namespace lexora::evaluator {

Value ValueTable::Add(std::string text) {
  CutToValueLimit(&text);
  if (!free_.empty()) {
    Value value = free_.back();
    free_.pop_back();
    slots_[value] = std::move(text);
    return value;
  }
  if (slots_.size() == slots_.capacity()) {
    slots_.reserve(slots_.size() + kGrowth);
  }
  slots_.push_back(std::move(text));
  return slots_.size() - 1;
}

// Take each value once: a second Take would list its slot as free twice, and two later texts would
// share it.
std::string ValueTable::Take(Value value) {
  std::string text = std::move(slots_[value]);
  free_.push_back(value);
  return text;
}

}  // namespace lexora::evaluator
