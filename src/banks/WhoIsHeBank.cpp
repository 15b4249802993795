#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kWhoIsHeBank{CategoryId::WhoIsHe, {}, static_cast<float>(figuresOf(CategoryId::WhoIsHe).drawMultiplier)};

} // namespace banks
