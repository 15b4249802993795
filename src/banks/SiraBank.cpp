#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kSiraBank{CategoryId::Sira, {}, static_cast<float>(figuresOf(CategoryId::Sira).drawMultiplier)};

} // namespace banks
