// libFuzzer target for the number text of the laboratories' boxes.
//
// Every input is read twice: as the UTF-8 text a student could type or paste into a box, and (when
// it has eight bytes or more) its first eight bytes as the bit pattern of a double, so that every
// double the arithmetic can produce, subnormals, infinities and NaNs included, gets written too.
// Beyond not crashing, the checks are what the boxes rely on:
//  - reading never gives a value that is not finite (a box must always hold a number);
//  - a finite value is written as a non-empty text that reads back to a value written the same way,
//    and that lies within the 15 significant digits of the original;
//  - a value that is not finite is written as the empty text, zero of either sign as "0";
//  - the written form is positional from 1E-4 to below 1E+15 and in exponent form outside.
#include <NumberText.h>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

[[noreturn]] void fail(const char* what, double value, const QString& text, const QString& rewritten) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::fprintf(
        stderr,
        "number text: %s\n  value %.17g (bits 0x%016llx)\n  text \"%s\"\n  read back and written \"%s\"\n",
        what, value, static_cast<unsigned long long>(bits), text.toUtf8().constData(),
        rewritten.toUtf8().constData());
    std::abort();
}

void checkWriteRead(double value) {
    const QString written = lab::FormatNumber(value);
    if (!std::isfinite(value)) {
        if (!written.isEmpty())
            fail("a value that is not finite was written as text", value, written, {});
        return;
    }
    if (written.isEmpty())
        fail("a finite value was written as the empty text", value, written, {});
    if (value == 0 && written != QStringLiteral("0"))
        fail("zero was not written as 0", value, written, {});

    const double back = lab::ParseNumber(written);
    const QString rewritten = lab::FormatNumber(back);
    if (!std::isfinite(back))
        fail("written text read back to a value that is not finite", value, written, rewritten);
    if (rewritten != written)
        fail("written text does not read back to the same text", value, written, rewritten);
    // 15 significant digits put the text within half a unit of the 15th digit, 5E-15 of the value;
    // reading back rounds to the nearest double, at most that far again.
    if (std::fabs(back - value) > 1e-14 * std::fabs(value))
        fail("written text reads back to a different value", value, written, rewritten);
    // The form follows the written value, which may have rounded up to the next power of ten.
    const double magnitude = std::fabs(back);
    const bool positional = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
    if (written.contains(u'E') == positional || written.contains(u'e'))
        fail("written in the wrong form for its size", value, written, rewritten);
    // The optional overload is the one the answer boxes use; a filled slot writes like the value.
    if (lab::FormatNumber(std::optional<double>(value)) != written)
        fail("a filled slot is written differently from its value", value, written, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double read = lab::ParseNumber(text);
    if (!std::isfinite(read))
        fail("a text read as a value that is not finite", read, text, {});
    checkWriteRead(read);

    // A slot index is a whole number: never a fraction, NaN or infinity.
    const double slot = lab::SlotIndex(text);
    if (!std::isfinite(slot) || slot != std::trunc(slot))
        fail("a slot index is not a whole number", slot, text, {});

    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        checkWriteRead(value);
    }
    return 0;
}
