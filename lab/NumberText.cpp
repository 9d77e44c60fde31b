#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <string>

namespace lab {

namespace {

// "&H"/"&O" numbers are whole and non-negative; past 2^53 a double can no longer hold every whole
// number, so they stop growing there.
constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53

double parseRadix(const std::string& digits, int radix) {
    double value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        if (d >= radix)
            break;
        value = value * radix + d;
        if (value >= kLargestExactWhole)
            return kLargestExactWhole;
    }
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

double ParseNumber(const QString& text) {
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        // Anything outside ASCII can neither start nor continue a number.
        s.push_back(ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '\x7f');
    }

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return parseRadix(s.substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return parseRadix(s.substr(2), 8);
    }

    // Find the longest leading decimal number: sign, digits with at most one point, exponent.
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i]))
            ++digits;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return 0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            end = j;
        }
    }

    const std::string number = s.substr(mantissaStart, end - mantissaStart);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the power of ten of the first significant digit.
        long long power = 0;
        bool seenPoint = false, seenSignificant = false;
        std::size_t k = 0;
        for (; k < number.size() && number[k] != 'e' && number[k] != 'E'; ++k) {
            const char c = number[k];
            if (c == '.') {
                seenPoint = true;
            } else if (!seenSignificant && c == '0') {
                if (seenPoint)
                    --power;
            } else {
                if (!seenSignificant && seenPoint)
                    --power;
                seenSignificant = true;
                if (!seenPoint)
                    ++power;
            }
        }
        long long exponent = 0;
        if (k < number.size()) {
            bool expNegative = false;
            ++k;
            if (number[k] == '+' || number[k] == '-')
                expNegative = number[k++] == '-';
            for (; k < number.size(); ++k)
                exponent = std::min(exponent * 10 + (number[k] - '0'), 1LL << 40);
            if (expNegative)
                exponent = -exponent;
        }
        value = power + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

QString FormatNumber(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, ptr - buffer);
    text.replace(u'e', u'E');
    return text;
}

QString FormatNumber(std::optional<double> slot) { return slot ? FormatNumber(*slot) : QString(); }

QString SpokenNumber(double value) {
    if (!std::isfinite(value))
        return {};
    // Rounded in decimal by the standard library, then read back, so that the rounding is the
    // decimal one a reader expects (70.385 becomes 70.39 only if it lies above the half).
    char buffer[400];
    const auto [ptr, ec] = std::abs(value) < 1
                               ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 3)
                               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return FormatNumber(value);
    double rounded = 0;
    std::from_chars(buffer, ptr, rounded);
    return FormatNumber(rounded);
}

QString SpokenNumber(std::optional<double> slot) { return slot ? SpokenNumber(*slot) : QString(); }

double SlotIndex(const QString& text) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return std::nearbyint(ParseNumber(text));
}

} // namespace lab
