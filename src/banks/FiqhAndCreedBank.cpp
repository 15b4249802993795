#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kFiqhAndCreedBank{CategoryId::FiqhAndCreed, {}, static_cast<float>(figuresOf(CategoryId::FiqhAndCreed).drawMultiplier)};

} // namespace banks
