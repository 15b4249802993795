/*
 * Measures texts in characters, not bytes. codePoints() turns UTF-8 into code points, and
 * length(), count() and allowedCharacters() work on its result; the blank counters search the
 * bytes, which is enough because a blank is a single byte. The functions that take a bank walk its
 * questions in order and build on these measures or on the right-answer numbers. Nothing is kept
 * between calls.
 */
#include "BankForm.h"

#include <algorithm>

namespace banks::form {

std::u32string codePoints(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte tell how many bytes follow: 0xD9 >> 5 is 6, so one
        // follows. A continuation byte or an invalid lead gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        const bool cutShort = extra > 0 && i + static_cast<std::size_t>(extra) >= s.size();
        if (extra < 0 || cutShort) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For 0xD9 0x80 that is 0xD9 & 0x1F =
        // 0x19, and the loop makes it 0x19 << 6 = 0x640, the tatweel.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence just one byte is skipped, so a good character right behind it is
        // still decoded.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

int length(std::string_view s) { return static_cast<int>(codePoints(s).size()); }

int leadingBlanks(std::string_view s)
{
    const auto n = s.find_first_not_of(' ');
    return static_cast<int>(n == std::string_view::npos ? s.size() : n);
}

int trailingBlanks(std::string_view s)
{
    const auto n = s.find_last_not_of(' ');
    return static_cast<int>(n == std::string_view::npos ? s.size() : s.size() - n - 1);
}

bool allowedCharacters(std::string_view s)
{
    for (char32_t c : codePoints(s)) {
        const bool arabicLetter = (c >= 0x0621 && c <= 0x063A) || (c >= 0x0641 && c <= 0x064A);
        const bool mark = c >= 0x064B && c <= 0x0652;
        const bool punctuation = c == 0x060C || c == 0x061F || c == 0x0640;
        const bool digit = c >= U'0' && c <= U'9';
        const bool ascii = c == U'.' || c == U'(' || c == U')' || c == U':' || c == U'/' || c == U'-' || c == U'\'' || c == U' ';
        // U+FFFD is in none of these sets, so malformed UTF-8 is refused too.
        if (!(arabicLetter || mark || punctuation || digit || ascii))
            return false;
    }
    return true;
}

int count(std::string_view s, char32_t c)
{
    const auto cps = codePoints(s);
    return static_cast<int>(std::count(cps.begin(), cps.end(), c));
}

std::array<int, 3> rightAnswerCounts(const QuestionBank& bank)
{
    std::array<int, 3> counts{};
    for (const Question& q : bank.questions)
        if (q.rightAnswer >= 2 && q.rightAnswer <= 4)
            ++counts[static_cast<std::size_t>(q.rightAnswer - 2)];
    return counts;
}

std::vector<int> rotationBreaks(const QuestionBank& bank)
{
    std::vector<int> breaks;
    int previous = 4;  // so that slot 1 is expected to have 2
    for (const Question& q : bank.questions) {
        const int expected = previous == 4 ? 2 : previous + 1;
        if (q.rightAnswer != expected)
            breaks.push_back(q.slot);
        // The actual answer is carried on, not the expected one, so one odd slot can be reported
        // together with its successor: answers 2, 3, 2, 2 break at slots 3 and 4.
        previous = q.rightAnswer;
    }
    return breaks;
}

namespace {

template <typename Pick>
int extreme(const QuestionBank& bank, bool answers, Pick pick, int start)
{
    // An empty bank yields start itself, and start must lose to real lengths: 0 for the longest,
    // 1048576 for the shortest.
    int best = start;
    for (const Question& q : bank.questions) {
        if (answers) {
            for (std::string_view a : q.answers)
                best = pick(best, length(a));
        } else {
            best = pick(best, length(q.text));
        }
    }
    return best;
}

// std::max is an overloaded template, so its bare name cannot be deduced as Pick; a lambda can.
constexpr auto kMax = [](int a, int b) { return std::max(a, b); };
constexpr auto kMin = [](int a, int b) { return std::min(a, b); };

} // namespace

int longestQuestion(const QuestionBank& bank) { return extreme(bank, false, kMax, 0); }
int shortestQuestion(const QuestionBank& bank) { return extreme(bank, false, kMin, 1 << 20); }
int longestAnswer(const QuestionBank& bank) { return extreme(bank, true, kMax, 0); }
int shortestAnswer(const QuestionBank& bank) { return extreme(bank, true, kMin, 1 << 20); }

bool answersDistinctInEachSlot(const QuestionBank& bank)
{
    return std::all_of(bank.questions.begin(), bank.questions.end(), [](const Question& q) {
        return q.answers[0] != q.answers[1] && q.answers[0] != q.answers[2] && q.answers[1] != q.answers[2];
    });
}

bool allTextsAllowed(const QuestionBank& bank)
{
    return std::all_of(bank.questions.begin(), bank.questions.end(), [](const Question& q) {
        return allowedCharacters(q.text) &&
               std::all_of(q.answers.begin(), q.answers.end(), [](std::string_view a) { return allowedCharacters(a); });
    });
}

} // namespace banks::form
