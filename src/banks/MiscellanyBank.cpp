#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kMiscellanyBank{CategoryId::Miscellany, {}, static_cast<float>(figuresOf(CategoryId::Miscellany).drawMultiplier)};

} // namespace banks
