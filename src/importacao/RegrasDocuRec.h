#pragma once

#include "importacao/NumeroDoCampo.h"

#include <optional>
#include <string>
#include <string_view>

// The rules by which the receivables reader turns the fields of a line into
// the values of its writer. Fields arrive cut and tidied (TiraEspacos); texts
// are CP1252 bytes.

/// Company rule: "01" gives "00", "02" gives "01"; any other text gives no
/// value, so that the writer keeps the company it holds.
std::optional<std::string> EmpresaDoDocumento(std::string_view empresa);

/// Lays a date field into the edit mask "99/99/9999;0;": characters 1-2, "/",
/// 3-4, "/", 5-8, a blank standing for each character the field lacks.
std::string DataNaMascara(std::string_view campo);

/// Situation rule: "2" when the situation amount reads 0, otherwise "1" when
/// it equals the document amount and "3" when it differs; both read by
/// `NumeroDoCampo` as they are, not divided. The document amount is read only
/// when the situation amount is not 0.
std::string SituacaoDoDocumento(std::string_view valorSituacao, std::string_view valorDocumento);
