#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kQuranBank{CategoryId::Quran, {}, static_cast<float>(figuresOf(CategoryId::Quran).drawMultiplier)};

} // namespace banks
