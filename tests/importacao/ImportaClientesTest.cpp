// The customer export converted end to end through the engine, into a real
// database, and checked row by row.

#include "ExportacaoTeste.h"

#include "banco/Consulta.h"
#include "conversao/FormatoRegional.h"

#include <ctime>

namespace {

const std::string sucesso = "Conversão de Clientes concluída com sucesso!";

std::string hojeIso()
{
    // Today's date in local time, in the form the database returns for a date column. tm_year
    // counts from 1900 and tm_mon from 0, hence the +1900 and +1.
    const std::time_t agora = std::time(nullptr);
    const std::tm* local = std::localtime(&agora);
    return FormataDataNoPadrao("yyyy-mm-dd", local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                               static_cast<unsigned>(local->tm_mday));
}

/// A customer line; the unread columns carry text that must not show up.
struct Cliente {
    // Fields left out of a line are empty.
    std::string codigo{};
    std::string nome{};
    std::string pessoa{};
    std::string cgccpf{};
    std::string inscest{};
    std::string endereco{};
    std::string cidade{};
    std::string bairro{};
    std::string cep{};
    std::string estado{};
    std::string fone{};
    std::string fax{};
    std::string celular{};
    std::string observacao{};

    // The line places each field at its column and fills the columns the reader skips with marker
    // text. Any of these markers appearing in a stored value would show that a column was misread.
    // Trailing blanks are dropped, as in the exports.
    std::string linha() const
    {
        return LinhaFixa()
            .poe(1, 7, codigo)
            .poe(8, 40, nome)
            .poe(48, 1, pessoa)
            .poe(49, 1, "#")
            .poe(50, 14, cgccpf)
            .poe(64, 10, "NAO E LIDO")
            .poe(74, 15, inscest)
            .poe(89, 1, "#")
            .poe(90, 40, endereco)
            .poe(130, 25, cidade)
            .poe(155, 25, bairro)
            .poe(180, 8, cep)
            .poe(188, 2, estado)
            .poe(190, 15, fone)
            .poe(205, 15, fax)
            .poe(220, 15, celular)
            .poe(235, 25, "19650412 NAO E LIDO")
            .poe(260, 129, observacao)
            .poe(389, 10, "NAO E LIDO")
            .texto();
    }
};

/// A customer row as stored, in the order of `colunasGravadas`.
struct Gravado {
    // The fields are in the same order as colunasGravadas and as the pointer array in clientes(),
    // so position i maps to column i.
    std::string codCliente, nome, pessoa_fj, cgccpf, inscest, endereco, codcidade, bairro, cep, estado, fone, fax,
        celular, observacao;
};

// This column order must match both Gravado and the array filled in clientes().
constexpr const char* colunasGravadas =
    "CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, INSCEST, ENDERECO, CODCIDADE, BAIRRO, CEP, ESTADO, FONE, FAX, CELULAR, "
    "OBSERVACAO";

class ImportaClientesTest : public TesteDeExportacao {
protected:
    // Reads in a transaction of its own on the test's connection and commits it afterwards. vazia
    // tells whether there is a first row, and proxima moves on until there are no more.
    std::vector<Gravado> clientes()
    {
        Consulta consulta(conexao);
        conexao.transacao().inicia();
        consulta.setSQL(std::string("select ") + colunasGravadas + " from CLIENTE order by CODCLIENTE");
        std::vector<Gravado> linhas;
        consulta.abre();
        for (bool haLinha = !consulta.vazia(); haLinha; haLinha = consulta.proxima()) {
            Gravado g;
            std::string* campos[] = {&g.codCliente, &g.nome,     &g.pessoa_fj, &g.cgccpf, &g.inscest,
                                     &g.endereco,   &g.codcidade, &g.bairro,   &g.cep,    &g.estado,
                                     &g.fone,       &g.fax,      &g.celular,   &g.observacao};
            // campoNaPosicao returns each column as text, and empty columns are expected to come
            // back as "".
            for (unsigned i = 0; i < std::size(campos); ++i)
                *campos[i] = consulta.campoNaPosicao(i);
            linhas.push_back(g);
        }
        consulta.fecha();
        conexao.transacao().confirma();
        return linhas;
    }

    std::string cidades()
    {
        return valorSql(
            "select list(CODCIDADE || '=' || CIDADE || '/' || ESTADO, ';') from "
            "(select CODCIDADE, CIDADE, ESTADO from CIDADES order by CODCIDADE)");
    }
};

// Each field gets its own check, so a failure names the exact column that differs.
void esperaIgual(const Gravado& obtido, const Gravado& esperado)
{
    SCOPED_TRACE(esperado.codCliente);
    EXPECT_EQ(obtido.codCliente, esperado.codCliente);
    EXPECT_EQ(obtido.nome, esperado.nome);
    EXPECT_EQ(obtido.pessoa_fj, esperado.pessoa_fj);
    EXPECT_EQ(obtido.cgccpf, esperado.cgccpf);
    EXPECT_EQ(obtido.inscest, esperado.inscest);
    EXPECT_EQ(obtido.endereco, esperado.endereco);
    EXPECT_EQ(obtido.codcidade, esperado.codcidade);
    EXPECT_EQ(obtido.bairro, esperado.bairro);
    EXPECT_EQ(obtido.cep, esperado.cep);
    EXPECT_EQ(obtido.estado, esperado.estado);
    EXPECT_EQ(obtido.fone, esperado.fone);
    EXPECT_EQ(obtido.fax, esperado.fax);
    EXPECT_EQ(obtido.celular, esperado.celular);
    EXPECT_EQ(obtido.observacao, esperado.observacao);
}

TEST_F(ImportaClientesTest, CadaLinhaViraUmClienteComSuasCidades)
{
    // The observation holds a double blank and is longer than 100 bytes. It is expected stored
    // with a single blank and cut to 100 bytes.
    const std::string observacao = "ENTREGAR  SOMENTE PELA MANH\xC3, " + std::string(120, 'X');
    std::string linhaCurta =
        Cliente{"0000006", "LINHA CURTA", "F", "", "", "RUA CURTA, 1", "ITABIRA", "", "", "MG"}.linha();
    // The line ends at column 100: city and state are empty.
    linhaCurta.resize(100);
    const std::vector<std::string> linhas = {
        Cliente{"0000123", "  JOS\xC9  DA   SILVA", "F", "123.456.789-09", "isento", "RUA DA BAHIA, 1148",
                "Belo Horizonte", "CENTRO", "30160-01", "MG", "3333-4444", "(031)3333-4445", "(031)99999-8888",
                observacao}
            .linha(),
        Cliente{"  12345", "MARIA \"DA PAZ\"", "J", "12345678000190", "062.307.904/081", "AV. AFONSO PENA, 1",
                "BHTE", "FUNCION\xC1RIOS", "30130008", "MG", "(031)3333-4444", "33334444", "33334444"}
            .linha(),
        Cliente{"0000003", "PADARIA", " ", "", "ISENTA", "RUA A", "CONTAGEM", "ELDORADO", "", "MG", "", "", ""}
            .linha(),
        Cliente{"0000004", "ANA", "F", "", "", "RUA B", "belo horizonte", "", "", "MG", "", "", ""}.linha(),
        // A state in lower case finds the city stored with it in upper case.
        Cliente{"0000005", "PEDRO", "F", "", "", "RUA C", "CONTAGEM", "", "", "mg", "", "", ""}.linha(),
        linhaCurta,
        "",
        Cliente{"0000008", "SEM CIDADE", "F", "", "", "", "", "", "", "SP", "", "", ""}.linha(),
    };

    converte(TipoConversao::Clientes, linhas);

    // The gauge is sized to 8 because the empty line counts too, and it advances once for every
    // line.
    std::vector<Evento> esperados = {Evento::status("Convertendo os dados de clientes..."), Evento::processa(),
                                     Evento::barraPosicao(0), Evento::barraMaximo(8)};
    esperados.insert(esperados.end(), 8, Evento::barraAvanca());
    esperados.insert(esperados.end(), {Evento::status(" "), Evento::processa(), Evento::informacao(sucesso),
                                       Evento::barraPosicao(0)});
    EXPECT_EQ(operador.eventos(), esperados);

    // Each city and state once, whatever the case of the state; BHTE is Belo
    // Horizonte; the city of an empty field is looked up (and made) like any other.
    EXPECT_EQ(cidades(), "00001=BELO HORIZONTE/MG;00002=CONTAGEM/MG;00003=/;00004=/SP");

    // Rows come back ordered by CODCLIENTE as text, so "012345" sorts after "00000123". The
    // expected values show what the conversion does. Punctuation is stripped from documents and
    // phones, "isento" is upper-cased, quotes and double blanks are removed from names, a blank
    // person type becomes empty and a lower-case state is stored as read.
    const Gravado esperadosPorCodigo[] = {
        {"00000000", "", "", "", "", "", "00003", "", "", "", "", "", "", ""},
        {"00000003", "PADARIA", "", "", "", "RUA A", "00002", "ELDORADO", "", "MG", "", "", "", ""},
        {"00000004", "ANA", "F", "", "", "RUA B", "00001", "", "", "MG", "", "", "", ""},
        {"00000005", "PEDRO", "F", "", "", "RUA C", "00002", "", "", "mg", "", "", "", ""},
        {"00000006", "LINHA CURTA", "F", "", "", "RUA CURTA,", "00003", "", "", "", "", "", "", ""},
        {"00000008", "SEM CIDADE", "F", "", "", "", "00004", "", "", "SP", "", "", "", ""},
        {"00000123", "JOS\xC9 DA SILVA", "F", "12345678909", "ISENTO", "RUA DA BAHIA, 1148", "00001", "CENTRO",
         "3016001", "MG", "  33334444", "03133334445", "031999998888",
         ("ENTREGAR SOMENTE PELA MANH\xC3, " + std::string(120, 'X')).substr(0, 100)},
        {"012345", "MARIA DA PAZ", "J", "12345678000190", "062307904081", "AV. AFONSO PENA, 1", "00001",
         "FUNCION\xC1RIOS", "30130008", "MG", "03133334444", "33334444", "33334444", ""},
    };
    // The size is checked first, so the row-by-row comparison never indexes past the end.
    const std::vector<Gravado> gravados = clientes();
    ASSERT_EQ(gravados.size(), std::size(esperadosPorCodigo));
    for (std::size_t i = 0; i < gravados.size(); ++i)
        esperaIgual(gravados[i], esperadosPorCodigo[i]);

    // Fantasy name, delivery and billing addresses copied; the constants.
    EXPECT_EQ(valorSql("select count(*) from CLIENTE where NOMEFANTASIA is distinct from NOME"
                       " or ENDERECOENT is distinct from ENDERECO or ENDERECOCOB is distinct from ENDERECO"
                       " or BAIRROENT is distinct from BAIRRO or BAIRROCOB is distinct from BAIRRO"
                       " or CEPENT is distinct from CEP or CEPCOB is distinct from CEP"
                       " or CODCIDADEENT is distinct from CODCIDADE or CODCIDADECOB is distinct from CODCIDADE"
                       " or ESTADOENT is distinct from ESTADO or ESTADOCOB is distinct from ESTADO"),
              "0");
    // All 8 customers carry the fixed defaults, and the registration date is the day of the run.
    EXPECT_EQ(valorSql("select count(*) from CLIENTE where ATIVO = 'S' and CLIBLOQUEADO = 'N'"
                       " and MALADIRETAELETR = 'N' and PROTESTARCLIENTE = 'N' and TIPOCLIENTE = ''"
                       " and EMAIL = '' and CAMPOLIVRE1 = '' and CAMPOLIVRE10 = '' and LIMITECREDITO = 0"
                       " and DT_NASCIMENTO is null and DT_ULTVENDA is null and DT_VALCAD is null"
                       " and DT_CADASTRO = '" +
                       hojeIso() + "'"),
              "8");
}

TEST_F(ImportaClientesTest, FalhaNumaLinhaPosteriorDesfazTudoEMostraOCodigo)
{
    // The third line repeats code 0000001, so the primary key refuses it after two customers were
    // written.
    const std::vector<std::string> linhas = {
        Cliente{"0000001", "PRIMEIRO", "F", "", "", "", "BETIM", "", "", "MG"}.linha(),
        Cliente{"0000002", "SEGUNDO", "F", "", "", "", "CONTAGEM", "", "", "MG"}.linha(),
        Cliente{"0000001", "REPETIDO", "F", "", "", "", "SABARA", "", "", "MG"}.linha(),
        Cliente{"0000004", "NAO CHEGA", "F", "", "", "", "", "", "", "MG"}.linha(),
    };

    const std::string mensagem = falhaDe(TipoConversao::Clientes, linhas);

    // The box shows the failing line's code padded to eight digits.
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Mensagem), std::vector<Evento>{Evento::mensagem("00000001")});
    EXPECT_EQ(operador.doTipo(Evento::Tipo::BarraAvanca).size(), 2u);
    EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{});
    const std::string doisPrefixos = std::string(prefixo) + "\r" + prefixo + "\r";
    EXPECT_EQ(mensagem.rfind(doisPrefixos, 0), 0u) << mensagem;
    EXPECT_NE(mensagem.find("PK_CLIENTE"), std::string::npos) << mensagem;
    EXPECT_EQ(contaLinhas("CLIENTE"), 0);
    // The cities created for the first two customers are rolled back with them.
    EXPECT_EQ(contaLinhas("CIDADES"), 0) << "the cities made on the way are undone as well";
}

TEST_F(ImportaClientesTest, FalhaAntesDoCodigoDaLinhaMostraOitoZeros)
{
    // No line was read, so the code shown is the empty code padded to eight zeros.
    EXPECT_EQ(registroSemExportacao(TipoConversao::Clientes), std::vector<Evento>{Evento::mensagem("00000000")});
}

TEST_F(ImportaClientesTest, ExemploConverteSemErros)
{
    // Runs the checks in converteExemplo on the sample customer export against the CLIENTE table.
    converteExemplo(TipoConversao::Clientes, "clientes.TXT", sucesso, "CLIENTE");
}

} // namespace
