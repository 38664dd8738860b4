#ifndef LEXORA_SEARCH_SEARCH_MEMORY_H_
#define LEXORA_SEARCH_SEARCH_MEMORY_H_

#include <cstddef>
#include <string>

namespace lexora::search {

// What the search forms remember from one use to the next, for the whole
// run.
struct SearchMemory {
  // The Search form's last field choice, as its list index.
  size_t search_form_field = 0;
  // The value last looked up in a text index by the panels, folded as the
  // index holds it; the Index Browser opens there.
  std::string last_text_lookup;
};

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_MEMORY_H_
