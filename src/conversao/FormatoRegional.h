#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two regional settings the value normalisers depend on: the program's
// short date format and the decimal separator of numbers typed as text. Both
// are read from the process locale the first time they are needed and can be
// changed afterwards (the product writer pins the date format for good).

/// The program's short date format, such as "dd/mm/yyyy". Initially the one of
/// the process locale's date representation; "dd/mm/yyyy" when the locale is
/// the plain C/POSIX one or its format cannot be made out.
std::string FormatoDataCurta();

/// Makes a short date pattern out of a date form written by the locale for
/// 22 November 2033 ("22/11/2033" gives "dd/mm/yyyy", "11/22/33" gives
/// "mm/dd/yy"); empty text when the form holds a letter or another number or
/// lacks the day, the month or the year.
std::string PadraoDaDataExemplo(std::string_view exemplo);

/// Replaces the program's short date format for the rest of its life.
void DefineFormatoDataCurta(std::string formato);

/// Writes a date in the pattern `padrao`: "d"/"dd" the day, "m"/"mm" the
/// month (without/with a leading zero), "yy" the last two digits of the year,
/// "yyyy" the year in four digits; letters are case-insensitive and every
/// other character is copied as it stands.
std::string FormataDataNoPadrao(std::string_view padrao, int ano, unsigned mes, unsigned dia);

/// The same in the program's short date format.
std::string FormataDataCurta(int ano, unsigned mes, unsigned dia);

/// The regional decimal separator; initially the process locale's
/// (`std::localeconv()` at first use), '.' under the C locale.
char SeparadorDecimal();

/// Replaces the regional decimal separator.
void DefineSeparadorDecimal(char separador);

/// Reads a text as a decimal number in the regional number format: blanks
/// (spaces) allowed before and after, an optional sign, digits with at most
/// one regional decimal separator and at least one digit, an optional
/// exponent ("e" or "E", optional sign, digits). No thousand separators, no
/// other decimal separator. Anything else, or a value a double cannot hold,
/// gives no number. Does not depend on the process's C locale.
std::optional<double> LeNumeroRegional(std::string_view texto);

/// Pins both regional settings while it lives and restores the previous ones
/// when it goes, so that a test does not depend on the machine's locale.
class FixaFormatoRegional {
public:
    FixaFormatoRegional(std::string formatoData, char separadorDecimal);
    ~FixaFormatoRegional();

    FixaFormatoRegional(const FixaFormatoRegional&) = delete;
    FixaFormatoRegional& operator=(const FixaFormatoRegional&) = delete;

private:
    std::string formatoAnterior_;
    char separadorAnterior_;
};
