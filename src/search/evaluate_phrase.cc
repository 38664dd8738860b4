#include "search/evaluation.h"

namespace lexora::search {

// Phrases and the proximity classes compare record texts; until they do,
// they find nothing.
void EvaluatePhrase(Evaluation&) {}
void EvaluateProximity(Evaluation&, ValueClass) {}

}  // namespace lexora::search
