#include "NumberText.h"

#include <QByteArray>

#include <cmath>
#include <limits>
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

    // Qt's own conversion, the same on every platform (the web's C++ library has no floating-point
    // from_chars) and free of the C locale's decimal point. It fails for a number beyond a double's
    // range: one too large reads as the largest double, one too small as 0.
    const QByteArray number =
        QByteArray::fromRawData(s.data() + mantissaStart, qsizetype(end - mantissaStart));
    bool ok = false;
    double value = number.toDouble(&ok);
    if (!ok) {
        // Tell overflow from underflow by the power of ten of the first significant digit.
        long long power = 0;
        bool seenPoint = false, seenSignificant = false;
        std::size_t k = 0;
        for (; k < std::size_t(number.size()) && number[k] != 'e' && number[k] != 'E'; ++k) {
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
        if (k < std::size_t(number.size())) {
            bool expNegative = false;
            ++k;
            if (number[k] == '+' || number[k] == '-')
                expNegative = number[k++] == '-';
            for (; k < std::size_t(number.size()); ++k)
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
    // Qt's shortest-round-trip conversion, cut to 15 significant digits, as %.15g writes it.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'e', u'E');
    return text;
}

QString FormatNumber(std::optional<double> slot) { return slot ? FormatNumber(*slot) : QString(); }

QString SpokenNumber(double value) {
    if (!std::isfinite(value))
        return {};
    // Rounded in decimal, then read back, so that the rounding is the decimal one a reader expects
    // (70.385 becomes 70.39 only if it lies above the half).
    const QString rounded =
        std::abs(value) < 1 ? QString::number(value, 'g', 3) : QString::number(value, 'f', 2);
    bool ok = false;
    const double back = rounded.toDouble(&ok);
    return FormatNumber(ok ? back : value);
}

QString SpokenNumber(std::optional<double> slot) { return slot ? SpokenNumber(*slot) : QString(); }

double SlotIndex(const QString& text) {
    // nearbyint under the default rounding mode sends halves to the even neighbour.
    return std::nearbyint(ParseNumber(text));
}

} // namespace lab
