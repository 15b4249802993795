#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kAroundTheWorldBank{CategoryId::AroundTheWorld, {}, static_cast<float>(figuresOf(CategoryId::AroundTheWorld).drawMultiplier)};

} // namespace banks
