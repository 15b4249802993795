// Prints every bank as tab-separated lines, one a question, so that
// reviewers can read the texts exactly as stored, blanks included:
// category, slot, right answer, question, answer 2, answer 3, answer 4.
#include "banks/Banks.h"

#include <iostream>

int main()
{
    for (banks::CategoryId id : banks::kAllCategories) {
        for (const banks::Question& q : banks::bankOf(id).questions) {
            std::cout << banks::categoryName(id) << '\t' << q.slot << '\t' << q.rightAnswer << '\t' << q.text;
            for (std::string_view answer : q.answers)
                std::cout << '\t' << answer;
            std::cout << '\n';
        }
    }
}
