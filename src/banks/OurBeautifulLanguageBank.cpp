#include "banks/Banks.h"

namespace banks {

// FIXME: the questions of this bank are still to be written.
extern const QuestionBank kOurBeautifulLanguageBank{CategoryId::OurBeautifulLanguage, {}, static_cast<float>(figuresOf(CategoryId::OurBeautifulLanguage).drawMultiplier)};

} // namespace banks
