#pragma once

#include <QString>

#include <optional>

// How the laboratories read numbers typed into boxes and write numbers back.
namespace lab {

// Reads a number from the whole text of a box. Never fails: text without a number reads as 0.
// Blanks, tabs and line feeds are ignored wherever they stand; "&H"/"&O" introduce hexadecimal
// and octal whole numbers; otherwise the longest leading decimal number is read, "." being the
// decimal point whatever the locale. Beyond the double range the result is the largest double of
// that sign.
double ParseNumber(const QString& text);

// Writes a number with up to 15 significant digits, positional from 1E-4 to below 1E+15 and in
// exponent form outside ("1E+15", "2.5E-05"). Negative zero is written 0; a value that is not
// finite (and an empty answer slot) writes the empty text.
QString FormatNumber(double value);
QString FormatNumber(std::optional<double> slot);

// A number as a listener can follow it: at most two decimals, and three significant digits below 1
// ("70.39", "0.0123"), written as FormatNumber writes the rounded value. An empty slot, or a value
// that is not finite, writes the empty text.
QString SpokenNumber(double value);
QString SpokenNumber(std::optional<double> slot);

// The answer-table index a box names: its number rounded to the nearest whole number, halves going
// to the even neighbour. The result may lie outside the tables; reading there gives an empty slot.
double SlotIndex(const QString& text);

} // namespace lab
