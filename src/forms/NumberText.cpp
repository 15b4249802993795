/*
 * Reads numbers out of captions and writes numbers back as text. The reader takes the longest
 * plain decimal at the start, and the signed form is the plain form with a blank in front unless
 * it begins with a minus.
 */
#include "forms/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace forms {

// Exponents are not read, so "1e3" gives 1; "12 left" gives 12, "-.5" gives -0.5 and a lone "-"
// gives 0.
double readNumber(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    double value = 0;
    bool any = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10 + (s[i] - '0');
        any = true;
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            value += (s[i] - '0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

std::string formatPlain(double value)
{
    if (value == 0)
        return "0";  // never "-0"
    char buffer[64];
    // The bound keeps the cast inside long long. Fractions and larger values go to seven
    // significant digits: 1234567.8 becomes "1234568".
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value)).ptr;
        return std::string(buffer, end);
    }
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

std::string formatSigned(double value)
{
    std::string plain = formatPlain(value);
    return plain[0] == '-' ? plain : " " + plain;
}

} // namespace forms
