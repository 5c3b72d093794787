#include "writers/ClassConverteDocuRec.h"

#include "banco/Consulta.h"
#include "banco/DataTexto.h"
#include "conversao/Normalizadores.h"
#include "operador/Texto.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Registro = TConverteDocuRec::Registro;

struct ColunaTexto {
    const char* nome;
    std::string Registro::*campo;
};

struct ColunaValor {
    const char* nome;
    double Registro::*campo;
};

// The columns of the insert, in its order. The two dates stand between the
// first seven and the last three texts, and each is named only when its field
// holds a date.
constexpr ColunaTexto textosAntes[] = {
    {"CODEMPRESA", &Registro::CODEMPRESA}, {"CODCLIENTE", &Registro::CODCLIENTE},
    {"CODDOCTO", &Registro::CODDOCTO},     {"TIPODOCTO", &Registro::TIPODOCTO},
    {"SITUACAO", &Registro::SITUACAO},     {"CODBANCO", &Registro::CODBANCO},
    {"NUMDOCORIG", &Registro::NUMDOCORIG},
};
constexpr ColunaTexto datas[] = {
    {"DT_EMISSAO", &Registro::DT_EMISSAO},
    {"DT_VENCIMENTO", &Registro::DT_VENCIMENTO},
};
constexpr ColunaTexto textosDepois[] = {
    {"CODMOEDA", &Registro::CODMOEDA},
    {"CODCART", &Registro::CODCART},
    {"OBSERVACAO", &Registro::OBSERVACAO},
};
constexpr ColunaValor valores[] = {
    {"VALORVENDA", &Registro::VALORVENDA},
    {"VALORDOCTO", &Registro::VALORDOCTO},
    {"VALORPAGO", &Registro::VALORPAGO},
};

/// The insert naming the dates that `comData` marks (bit 0 the issue date,
/// bit 1 the due date).
std::string textoInsercao(unsigned comData)
{
    std::string nomes;
    std::string parametros;
    auto junta = [&](const char* nome) {
        if (!nomes.empty()) {
            nomes += ", ";
            parametros += ", ";
        }
        nomes += nome;
        parametros.append(":").append(nome);
    };
    for (const ColunaTexto& coluna : textosAntes)
        junta(coluna.nome);
    for (unsigned i = 0; i < std::size(datas); ++i)
        if (comData & (1u << i))
            junta(datas[i].nome);
    for (const ColunaTexto& coluna : textosDepois)
        junta(coluna.nome);
    for (const ColunaValor& coluna : valores)
        junta(coluna.nome);
    return "Insert Into DOCUREC (" + nomes + ") Values (" + parametros + ")";
}

/// The day a date field names (day, month and four-digit year, separated by
/// "." or "/"). Dates are bound as date values: handed over as text, a field
/// that names no whole date, such as a short field laid into the mask
/// ("25.12.    "), would be completed by the server with a year of its own
/// choosing (the current one) instead of being refused.
Data diaDoCampo(const std::string& texto)
{
    const LeituraData leitura = leDataDiaPrimeiro(texto);
    if (!leitura.data)
        throw std::runtime_error("\"" + cp1252ParaUtf8(texto) + "\" não é uma data válida.");
    return *leitura.data;
}

/// Stores in `campo` the value with its apostrophes removed, trimmed, and cut
/// to its first `quantos` characters. Written in place: a field keeps its
/// buffer from one document to the next, so a run of a million lines does not
/// allocate for every constant it sets.
void guardaLimpo(std::string& campo, std::string_view valor, std::size_t quantos)
{
    if (valor.find('\'') == std::string_view::npos) {
        campo.assign(Apara(valor).substr(0, quantos));
        return;
    }
    campo.clear();
    for (const char c : valor)
        if (c != '\'')
            campo += c;
    const std::string_view aparado = Apara(campo);
    const auto inicio = static_cast<std::size_t>(aparado.data() - campo.data());
    campo.erase(inicio + std::min(aparado.size(), quantos));
    campo.erase(0, inicio);
}

} // namespace

TConverteDocuRec::TConverteDocuRec(Conexao& conexao, Operador& operador) : TConversao(conexao, operador)
{
    LimpaCampos();
}

void TConverteDocuRec::SetCODEMPRESA(std::string_view valor)
{
    campos_.CODEMPRESA = ZerosEsquerda(valor.substr(0, 2), 2);
}

void TConverteDocuRec::SetCODCLIENTE(std::string_view valor)
{
    campos_.CODCLIENTE = ZerosEsquerda(valor.substr(0, 8), 8);
}

void TConverteDocuRec::SetCODDOCTO(std::string_view valor) { guardaLimpo(campos_.CODDOCTO, valor, 15); }
void TConverteDocuRec::SetTIPODOCTO(std::string_view valor) { guardaLimpo(campos_.TIPODOCTO, valor, 2); }
void TConverteDocuRec::SetSITUACAO(std::string_view valor) { guardaLimpo(campos_.SITUACAO, valor, 1); }
void TConverteDocuRec::SetCODBANCO(std::string_view valor) { guardaLimpo(campos_.CODBANCO, valor, 4); }
void TConverteDocuRec::SetNUMDOCORIG(std::string_view valor) { guardaLimpo(campos_.NUMDOCORIG, valor, 12); }

std::string TConverteDocuRec::dataComPontos(std::string_view valor) const
{
    if (valor.empty())
        return {};
    std::string data = FormataData(valor);
    // A text the normaliser cannot read is kept as it came.
    if (data.empty())
        data = valor;
    std::replace(data.begin(), data.end(), '/', '.');
    return data;
}

void TConverteDocuRec::SetDT_EMISSAO(std::string_view valor) { campos_.DT_EMISSAO = dataComPontos(valor); }
void TConverteDocuRec::SetDT_VENCIMENTO(std::string_view valor) { campos_.DT_VENCIMENTO = dataComPontos(valor); }
void TConverteDocuRec::SetCODMOEDA(std::string_view valor) { guardaLimpo(campos_.CODMOEDA, valor, 2); }
void TConverteDocuRec::SetCODCART(std::string_view valor) { guardaLimpo(campos_.CODCART, valor, 3); }
void TConverteDocuRec::SetOBSERVACAO(std::string_view valor) { guardaLimpo(campos_.OBSERVACAO, valor, 60); }
void TConverteDocuRec::SetVALORVENDA(double valor) { campos_.VALORVENDA = valor; }
void TConverteDocuRec::SetVALORDOCTO(double valor) { campos_.VALORDOCTO = valor; }
void TConverteDocuRec::SetVALORPAGO(double valor) { campos_.VALORPAGO = valor; }

void TConverteDocuRec::LimpaCampos()
{
    SetCODEMPRESA("");
    SetCODCLIENTE("");
    SetCODDOCTO("");
    SetTIPODOCTO("");
    SetSITUACAO("");
    SetCODBANCO("");
    SetNUMDOCORIG("");
    SetDT_EMISSAO("");
    SetDT_VENCIMENTO("");
    SetCODMOEDA("");
    SetCODCART("");
    SetOBSERVACAO("");
    SetVALORVENDA(0);
    SetVALORDOCTO(0);
    SetVALORPAGO(0);
}

void TConverteDocuRec::Grava()
{
    // One text per combination of present dates, built once; the query keeps
    // each prepared, so alternating between them prepares nothing again.
    static const std::array<std::string, 4> insercoes = {textoInsercao(0), textoInsercao(1), textoInsercao(2),
                                                         textoInsercao(3)};
    unsigned comData = 0;
    Data dias[std::size(datas)];
    for (unsigned i = 0; i < std::size(datas); ++i)
        if (!(campos_.*datas[i].campo).empty()) {
            comData |= 1u << i;
            dias[i] = diaDoCampo(campos_.*datas[i].campo);
        }

    Consulta& comando = QueryComando();
    comando.setSQL(insercoes[comData]);
    for (const ColunaTexto& coluna : textosAntes)
        comando.setTexto(coluna.nome, campos_.*coluna.campo);
    for (unsigned i = 0; i < std::size(datas); ++i)
        if (comData & (1u << i))
            comando.setData(datas[i].nome, dias[i]);
    for (const ColunaTexto& coluna : textosDepois)
        comando.setTexto(coluna.nome, campos_.*coluna.campo);
    // Numbers, not text: the regional decimal separator never reaches the row.
    for (const ColunaValor& coluna : valores)
        comando.setNumero(coluna.nome, campos_.*coluna.campo);
    comando.executa();
    LimpaCampos();
}
