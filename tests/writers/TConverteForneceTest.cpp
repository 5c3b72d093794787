/*
 * Tests the supplier writer TConverteFornece against the FORNECE table inside a TesteEmTransacao
 * fixture, reading rows back with SQL after each Grava. One table of cases, handed to
 * verificaSetters, pins down how each setter cleans its input: apostrophes dropped, trimming,
 * cutting to width and zero-padding of codes. The remaining tests check three things. A never-set
 * writer inserts empty text rather than NULL. Each setter lands in its own column, and after a
 * write the fields return to start values except ativo, which carries to the next row. A refused
 * insert throws ErroBanco and leaves the fields as they were.
 */
#include "TesteDeEscritor.h"
#include "OperadorGravador.h"

#include "banco/ErroBanco.h"
#include "writers/classConverteFornecedor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Registro = TConverteFornece::Registro;
using Setter = void (TConverteFornece::*)(std::string_view);

// Fixture holding one supplier writer on the test connection, with coluna to read a single value
// of an inserted row.
class TConverteForneceTest : public TesteEmTransacao {
protected:
    /// A column of the supplier `codigo`, with NULL shown as "<nulo>".
    std::string coluna(const std::string& coluna, const std::string& codigo)
    {
        // coalesce shows NULL as the text "<nulo>", so an empty string and a missing value compare
        // differently; codigo must be the stored, zero-padded form, as SetCodFornec("42") is found
        // under "000042".
        return valorSql("select coalesce(" + coluna + ", '<nulo>') from FORNECE where CODFORNEC = '" + codigo + "'");
    }

    OperadorGravador operador;
    // Members are built in declaration order, so operador already exists when fornecedor takes it;
    // one writer serves the whole test, and its fields carry from one Grava to the next.
    TConverteFornece fornecedor{conexao, operador};
};

using CasoSetter = CasoSetterDe<TConverteFornece>;

TEST_F(TConverteForneceTest, CadaSetterTiraApostrofosLimpaECorta)
{
    // Sixty letters cycling through the alphabet, A to Z twice then A to H, so any cut shows
    // exactly where it fell.
    std::string sessenta;
    for (int i = 0; i < 60; ++i)
        sessenta += static_cast<char>('A' + i % 26);
    // Sixty characters, the blank plus the first 59 letters; once the blank is trimmed 59 remain,
    // and Nome keeps 50 of them.
    const std::string comBrancoNaFrente = " " + sessenta.substr(0, 59);
    // Sixty-one characters with a blank in column 60; a cut at 60 leaves that blank at the end,
    // where trimming then removes it.
    const std::string brancoNaColuna60 = std::string(59, 'C') + " D";
    // 203 characters with a blank at each end; the expected value is the 201 between them, so
    // Email is trimmed but not cut at this length.
    const std::string email200 = " " + std::string(190, 'e') + "@tavrin.com ";
    // Read together: apostrophes go before padding ("12'3" gives "000123"); CodFornec pads to 6
    // with no cut, CodCidade to 5 and codmunicipio to 7 with a cut; CodFornec pads without
    // trimming, so "  123" keeps its blanks; Endereco, Pessoa_FJ, HomePage, observacao and
    // TipoFornece keep outer blanks; InscMunicipal, CgcCpf and Celular keep digits only; InscEst
    // upper-cases and turns ISENTA into empty text; ativo keeps one character, upper-casing s, and
    // there the apostrophe stays.
    const CasoSetter casos[] = {
        {"CodFornec", &TConverteFornece::SetCodFornec, &Registro::CodFornec, "123", "000123"},
        {"CodFornec", &TConverteFornece::SetCodFornec, &Registro::CodFornec, "1234567", "1234567"},
        {"CodFornec", &TConverteFornece::SetCodFornec, &Registro::CodFornec, "  123", "0  123"},
        {"CodFornec", &TConverteFornece::SetCodFornec, &Registro::CodFornec, "12'3", "000123"},
        {"Nome", &TConverteFornece::SetNome, &Registro::Nome, "D'AVILA", "DAVILA"},
        // Trimmed first, then cut: characters 2 to 51.
        {"Nome", &TConverteFornece::SetNome, &Registro::Nome, comBrancoNaFrente, comBrancoNaFrente.substr(1, 50)},
        {"Nome", &TConverteFornece::SetNome, &Registro::Nome, "''" + sessenta, sessenta.substr(0, 50)},
        {"NomeFantasia", &TConverteFornece::SetNomeFantasia, &Registro::NomeFantasia, " " + sessenta,
         sessenta.substr(0, 40)},
        {"Contato", &TConverteFornece::SetContato, &Registro::Contato, " JO'AO ", "JOAO"},
        {"Endereco", &TConverteFornece::SetEndereco, &Registro::Endereco, " RUA A ", " RUA A "},
        {"Endereco", &TConverteFornece::SetEndereco, &Registro::Endereco, sessenta, sessenta.substr(0, 50)},
        {"Bairro", &TConverteFornece::SetBairro, &Registro::Bairro, " SANTA EFIGÊNIA ", "SANTA EFIGÊNIA"},
        {"Cep", &TConverteFornece::SetCep, &Registro::Cep, "30.130-000", "30.130-0"},
        {"CodCidade", &TConverteFornece::SetCodCidade, &Registro::CodCidade, "", ""},
        {"CodCidade", &TConverteFornece::SetCodCidade, &Registro::CodCidade, "'", ""},
        {"CodCidade", &TConverteFornece::SetCodCidade, &Registro::CodCidade, "7", "00007"},
        {"CodCidade", &TConverteFornece::SetCodCidade, &Registro::CodCidade, "123456", "12345"},
        {"Numero", &TConverteFornece::SetNumero, &Registro::Numero, "12345678901", "1234567890"},
        // Cut first, then trimmed: the blank at column 60 goes.
        {"Complemento", &TConverteFornece::SetComplemento, &Registro::Complemento, brancoNaColuna60,
         std::string(59, 'C')},
        {"Complemento", &TConverteFornece::SetComplemento, &Registro::Complemento, " SALA 1 ", "SALA 1"},
        {"Estado", &TConverteFornece::SetEstado, &Registro::Estado, "mgx", "mg"},
        {"InscMunicipal", &TConverteFornece::SetInscMunicipal, &Registro::InscMunicipal, "12.345-6", "123456"},
        {"Pessoa_FJ", &TConverteFornece::SetPessoa_FJ, &Registro::Pessoa_FJ, " Fisica", " Fisica"},
        {"Pessoa_FJ", &TConverteFornece::SetPessoa_FJ, &Registro::Pessoa_FJ, "'J'", "J"},
        {"CgcCpf", &TConverteFornece::SetCgcCpf, &Registro::CgcCpf, "12.345.678/0001-90", "12345678000190"},
        {"CgcCpf", &TConverteFornece::SetCgcCpf, &Registro::CgcCpf, "1234567890123456", "12345678901234"},
        {"InscEst", &TConverteFornece::SetInscEst, &Registro::InscEst, "isento", "ISENTO"},
        {"InscEst", &TConverteFornece::SetInscEst, &Registro::InscEst, "ISENTA", ""},
        {"InscEst", &TConverteFornece::SetInscEst, &Registro::InscEst, "1234567890123456", "123456789012345"},
        {"Fone", &TConverteFornece::SetFone, &Registro::Fone, "(031) 3333-4444 R", "(031) 3333-4444"},
        {"Fone", &TConverteFornece::SetFone, &Registro::Fone, "33'33", "3333"},
        {"Fax", &TConverteFornece::SetFax, &Registro::Fax, "0123456789012345", "012345678901234"},
        {"Celular", &TConverteFornece::SetCelular, &Registro::Celular, "(31) 99999-8888", "31999998888"},
        {"Email", &TConverteFornece::SetEmail, &Registro::Email, email200, email200.substr(1, 201)},
        {"Email", &TConverteFornece::SetEmail, &Registro::Email, "o'brien@x.com", "obrien@x.com"},
        {"HomePage", &TConverteFornece::SetHomePage, &Registro::HomePage, " " + sessenta, " " + sessenta.substr(0, 29)},
        {"CampoLivre1", &TConverteFornece::SetCampoLivre1, &Registro::CampoLivre1, " " + sessenta,
         sessenta.substr(0, 20)},
        {"CampoLivre2", &TConverteFornece::SetCampoLivre2, &Registro::CampoLivre2, " X' ", "X"},
        {"observacao", &TConverteFornece::Setobservacao, &Registro::observacao, " " + std::string(100, 'O'),
         " " + std::string(99, 'O')},
        {"ativo", &TConverteFornece::Setativo, &Registro::ativo, "s", "S"},
        {"ativo", &TConverteFornece::Setativo, &Registro::ativo, "Sim", "S"},
        {"ativo", &TConverteFornece::Setativo, &Registro::ativo, "", ""},
        {"ativo", &TConverteFornece::Setativo, &Registro::ativo, "'s", "'"},
        {"ativo", &TConverteFornece::Setativo, &Registro::ativo, "\xE7", "\xE7"},
        {"TipoFornece", &TConverteFornece::SetTipoFornece, &Registro::TipoFornece, " A'b ", " Ab "},
        {"codmunicipio", &TConverteFornece::Setcodmunicipio, &Registro::codmunicipio, "", "0000000"},
        {"codmunicipio", &TConverteFornece::Setcodmunicipio, &Registro::codmunicipio, "123", "0000123"},
        {"codmunicipio", &TConverteFornece::Setcodmunicipio, &Registro::codmunicipio, "123456789", "1234567"},
    };
    // verificaSetters, from the test header, runs every case against this one writer.
    verificaSetters(fornecedor, casos);
}

// The 27 columns other than CODFORNEC and CODMUNICIPIO.
const char* const outrasColunas[] = {
    "NOME",    "NOMEFANTASIA", "CONTATO",  "ENDERECO",      "BAIRRO",     "CEP",         "CODCIDADE",
    "NUMERO",  "COMPLEMENTO",  "ESTADO",   "INSCMUNICIPAL", "PESSOA_FJ",  "CGCCPF",      "INSCEST",
    "OBSERVACAO", "FONE",      "FAX",      "CELULAR",       "EMAIL",      "HOMEPAGE",    "CAMPOLIVRE1",
    "CAMPOLIVRE2", "CODCLIENTE", "ATIVO",  "TIPOFORNECE",   "CONTACX",    "CTCTBRED",
};

// Grava on a writer that was never set inserts code 000000, and every other column must read as
// empty text, not "<nulo>".
TEST_F(TConverteForneceTest, EscritorNovoInsereValoresIniciaisComoTextoVazio)
{
    fornecedor.Grava();
    for (const char* nome : outrasColunas) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(coluna(nome, "000000"), "");
    }
    // CODMUNICIPIO is the one exception: seven zeros, the same padding an empty codmunicipio gets
    // from its setter.
    EXPECT_EQ(coluna("CODMUNICIPIO", "000000"), "0000000");
}

// Values here are already clean, so each column must read back exactly as given; afterwards the
// fields are back at their start values, ativo excepted.
TEST_F(TConverteForneceTest, InsereCadaCampoNaSuaColunaELimpaMenosAtivo)
{
    const struct {
        Setter setter;
        const char* coluna;
        std::string valor;
    } campos[] = {
        {&TConverteFornece::SetNome, "NOME", "FORNECEDORA DO OESTE"},
        {&TConverteFornece::SetNomeFantasia, "NOMEFANTASIA", "DO OESTE"},
        {&TConverteFornece::SetContato, "CONTATO", "JOÃO"},
        {&TConverteFornece::SetEndereco, "ENDERECO", "AV. BRASIL, 100"},
        {&TConverteFornece::SetBairro, "BAIRRO", "FUNCIONÁRIOS"},
        {&TConverteFornece::SetCep, "CEP", "30140-00"},
        {&TConverteFornece::SetCodCidade, "CODCIDADE", "00012"},
        {&TConverteFornece::SetNumero, "NUMERO", "100"},
        {&TConverteFornece::SetComplemento, "COMPLEMENTO", "SALA 2"},
        {&TConverteFornece::SetEstado, "ESTADO", "MG"},
        {&TConverteFornece::SetInscMunicipal, "INSCMUNICIPAL", "998877"},
        {&TConverteFornece::SetPessoa_FJ, "PESSOA_FJ", "J"},
        {&TConverteFornece::SetCgcCpf, "CGCCPF", "12345678000190"},
        {&TConverteFornece::SetInscEst, "INSCEST", "ISENTO"},
        {&TConverteFornece::Setobservacao, "OBSERVACAO", "ENTREGA ÀS SEGUNDAS"},
        {&TConverteFornece::SetFone, "FONE", "03133334444"},
        {&TConverteFornece::SetFax, "FAX", "03133335555"},
        {&TConverteFornece::SetCelular, "CELULAR", "31999998888"},
        {&TConverteFornece::SetEmail, "EMAIL", "vendas@oeste.com.br"},
        {&TConverteFornece::SetHomePage, "HOMEPAGE", "www.oeste.com.br"},
        {&TConverteFornece::SetCampoLivre1, "CAMPOLIVRE1", "L1"},
        {&TConverteFornece::SetCampoLivre2, "CAMPOLIVRE2", "L2"},
        {&TConverteFornece::Setativo, "ATIVO", "S"},
        {&TConverteFornece::SetTipoFornece, "TIPOFORNECE", "R"},
        {&TConverteFornece::Setcodmunicipio, "CODMUNICIPIO", "3106200"},
    };
    // Set first, so the row is found under 000042.
    fornecedor.SetCodFornec("42");
    // Calls each setter through its member pointer on the fixture's writer.
    for (const auto& campo : campos)
        (fornecedor.*campo.setter)(campo.valor);
    fornecedor.Grava();

    for (const auto& campo : campos) {
        SCOPED_TRACE(campo.coluna);
        EXPECT_EQ(coluna(campo.coluna, "000042"), campo.valor);
    }
    // These three columns have no setter in the table and still go in as empty text.
    for (const char* semSetter : {"CODCLIENTE", "CONTACX", "CTCTBRED"})
        EXPECT_EQ(coluna(semSetter, "000042"), "");

    // Campos() after a successful Grava shows the reset: code and codmunicipio back to their zero
    // padding, ativo still S.
    const Registro& depois = fornecedor.Campos();
    EXPECT_EQ(depois.CodFornec, "000000");
    EXPECT_EQ(depois.codmunicipio, "0000000");
    EXPECT_EQ(depois.ativo, "S");
    for (const std::string* vazio :
         {&depois.codcliente, &depois.Nome, &depois.NomeFantasia, &depois.Contato, &depois.Endereco, &depois.Bairro,
          &depois.Cep, &depois.CodCidade, &depois.Numero, &depois.Complemento, &depois.Estado, &depois.InscMunicipal,
          &depois.Pessoa_FJ, &depois.CgcCpf, &depois.InscEst, &depois.Fone, &depois.Fax, &depois.Celular,
          &depois.Email, &depois.HomePage, &depois.CampoLivre1, &depois.CampoLivre2, &depois.contacx,
          &depois.ctctbred, &depois.observacao, &depois.TipoFornece})
        EXPECT_EQ(*vazio, "");

    // ativo is carried to the next row.
    fornecedor.SetCodFornec("43");
    fornecedor.Grava();
    // Row 43 sets only its code, yet ATIVO reads S, carried from the row before.
    EXPECT_EQ(coluna("ATIVO", "000043"), "S");
}

// A second insert under code 10 is refused; Grava throws ErroBanco and skips the reset, so the
// fields still hold the rejected supplier.
TEST_F(TConverteForneceTest, FalhaDoBancoPassaAdianteEGuardaOFornecedor)
{
    fornecedor.SetCodFornec("10");
    fornecedor.Grava();
    fornecedor.SetCodFornec("10");
    fornecedor.SetNome("REPETIDO");
    EXPECT_THROW(fornecedor.Grava(), ErroBanco);
    EXPECT_EQ(fornecedor.Campos().CodFornec, "000010");
    EXPECT_EQ(fornecedor.Campos().Nome, "REPETIDO");
    // The refused insert left no row behind: FORNECE holds only the first supplier.
    EXPECT_EQ(contaLinhas("FORNECE"), 1);
}

} // namespace
