#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kScienceBank{CategoryId::Science, {}, static_cast<float>(figuresOf(CategoryId::Science).drawMultiplier)};

} // namespace banks
