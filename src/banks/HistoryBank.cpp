#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kHistoryBank{CategoryId::History, {}, static_cast<float>(figuresOf(CategoryId::History).drawMultiplier)};

} // namespace banks
