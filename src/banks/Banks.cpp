/*
 * Finds a category's bank through a table of pointers to constants defined in other files.
 */
#include "banks/Banks.h"

namespace banks {

// Without extern, a const at namespace scope would be local to this file.
extern const QuestionBank kQuranBank;
extern const QuestionBank kHadithBank;
extern const QuestionBank kFiqhAndCreedBank;
extern const QuestionBank kSiraBank;
extern const QuestionBank kWhoIsHeBank;
extern const QuestionBank kOurBeautifulLanguageBank;
extern const QuestionBank kMiscellanyBank;
extern const QuestionBank kAroundTheWorldBank;
extern const QuestionBank kHistoryBank;
extern const QuestionBank kScienceBank;

const QuestionBank& bankOf(CategoryId id)
{
    // Entries follow the enumerators' order: Sira has value 3 and so picks the fourth pointer.
    static const std::array<const QuestionBank*, kCategoryCount> all{
        &kQuranBank,      &kHadithBank,         &kFiqhAndCreedBank, &kSiraBank,    &kWhoIsHeBank,
        &kOurBeautifulLanguageBank, &kMiscellanyBank, &kAroundTheWorldBank, &kHistoryBank, &kScienceBank,
    };
    return *all[static_cast<std::size_t>(index(id))];
}

} // namespace banks
