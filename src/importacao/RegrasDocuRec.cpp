#include "importacao/RegrasDocuRec.h"

#include "importacao/NumeroDoCampo.h"

std::optional<std::string> EmpresaDoDocumento(std::string_view empresa)
{
    if (empresa == "01")
        return "00";
    if (empresa == "02")
        return "01";
    return std::nullopt;
}

// The date fields were laid into the edit mask "99/99/9999;0;". Its three
// parts, split at ";":
//   "99/99/9999"  the picture: each "9" is a place for one character, "/" a
//                 literal;
//   "0"           the literals are not part of the value: the field holds the
//                 places only, and formatting puts each literal in between;
//   ""            the blank character: a place the field does not reach is
//                 shown as a blank.
// Formatting walks the picture from the left: a literal is copied, a place
// takes the field's next character as it is (nothing is checked, a "9" place
// takes a letter just the same), or a blank once the field is used up. So
// "25122005" gives "25/12/2005", "2512" gives "25/12/    " and "251" gives
// "25/1 /    ". The field is 8 characters wide, as many as the places;
// characters beyond the eighth would have no place and are dropped.
std::string DataNaMascara(std::string_view campo)
{
    constexpr std::string_view figura = "99/99/9999";
    std::string data;
    data.reserve(figura.size());
    std::size_t proximo = 0;
    for (const char simbolo : figura) {
        if (simbolo != '9')
            data += simbolo;
        else if (proximo < campo.size())
            data += campo[proximo++];
        else
            data += ' ';
    }
    return data;
}

std::string SituacaoDoDocumento(std::string_view valorSituacao, std::string_view valorDocumento)
{
    const double situacao = NumeroDoCampo(valorSituacao);
    if (situacao == 0)
        return "2";
    return situacao == NumeroDoCampo(valorDocumento) ? "1" : "3";
}
