#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kHadithBank{CategoryId::Hadith, {}, static_cast<float>(figuresOf(CategoryId::Hadith).drawMultiplier)};

} // namespace banks
