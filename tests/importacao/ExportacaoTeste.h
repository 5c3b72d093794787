#pragma once

#include "BancoTeste.h"
#include "OperadorGravador.h"

#include "importacao/Conversor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fixed-width line built field by field: each value is written at its
/// 1-based column, cut or padded to its width.
class LinhaFixa {
public:
    LinhaFixa& poe(int inicio, int largura, std::string_view valor)
    {
        const auto desde = static_cast<std::size_t>(inicio - 1);
        const auto tamanho = static_cast<std::size_t>(largura);
        if (texto_.size() < desde + tamanho)
            texto_.resize(desde + tamanho, ' ');
        const std::string_view cortado = valor.substr(0, tamanho);
        texto_.replace(desde, cortado.size(), cortado);
        return *this;
    }

    /// The line with its trailing blanks left out, as the exports write it.
    std::string texto() const { return texto_.substr(0, texto_.find_last_not_of(' ') + 1); }

private:
    std::string texto_;
};

/// A conversion through the engine, as the window runs it, of an export the
/// test writes, into a fresh database; the checks read it through `conexao`.
class TesteDeExportacao : public TesteComBanco {
protected:
    static constexpr const char* prefixo = "Houve um erro ao realizar a conversão, motivo: ";

    TesteDeExportacao() : conversor(operador)
    {
        exportacao = BancoTeste::caminhoNovo("exportacao").replace_extension(".TXT");
    }

    ~TesteDeExportacao() override
    {
        std::error_code ignorado;
        std::filesystem::remove(exportacao, ignorado);
    }

    /// Chooses the database and the export (lines ended by CR LF), as the
    /// operator does, and converts it as `tipo`.
    void converte(TipoConversao tipo, const std::vector<std::string>& linhas)
    {
        {
            std::ofstream saida(exportacao, std::ios::binary);
            for (const std::string& linha : linhas)
                saida << linha << "\r\n";
        }
        converteArquivo(tipo, exportacao);
    }

    void converteArquivo(TipoConversao tipo, const std::filesystem::path& arquivo)
    {
        conversor.conectaBanco(banco.caminho());
        conversor.arquivo().abre(arquivo);
        conversor.Converte(tipo);
    }

    /// The message of the error that the conversion raises.
    std::string falhaDe(TipoConversao tipo, const std::vector<std::string>& linhas)
    {
        try {
            converte(tipo, linhas);
        } catch (const std::runtime_error& erro) {
            return erro.what();
        }
        ADD_FAILURE() << "a conversão não falhou";
        return {};
    }

    /// Chooses an export and removes it before converting it as `tipo`: the
    /// run fails before the first line is read. Gives the plain boxes shown.
    std::vector<Evento> registroSemExportacao(TipoConversao tipo)
    {
        std::ofstream(exportacao, std::ios::binary) << "1\r\n";
        conversor.conectaBanco(banco.caminho());
        conversor.arquivo().abre(exportacao);
        std::filesystem::remove(exportacao);
        EXPECT_THROW(conversor.Converte(tipo), std::runtime_error);
        return operador.doTipo(Evento::Tipo::Mensagem);
    }

    /// The sample exports that ship with the program.
    static std::filesystem::path exemplo(const char* nome)
    {
        return std::filesystem::path(TAVRIN_SCHEMA_FILE).parent_path().parent_path() / "exemplos" / nome;
    }

    /// Converts the sample export `nome` as `tipo` and checks that it went
    /// through: the success text, one row of `tabela` per line, each city and
    /// state made once, and BHTE taken as Belo Horizonte.
    void converteExemplo(TipoConversao tipo, const char* nome, const std::string& sucesso, const std::string& tabela)
    {
        converteArquivo(tipo, exemplo(nome));

        EXPECT_EQ(operador.doTipo(Evento::Tipo::Informacao), std::vector<Evento>{Evento::informacao(sucesso)});
        EXPECT_EQ(operador.doTipo(Evento::Tipo::Alerta), std::vector<Evento>{});
        const auto linhas = static_cast<int>(operador.doTipo(Evento::Tipo::BarraAvanca).size());
        EXPECT_GE(linhas, 20);
        EXPECT_EQ(contaLinhas(tabela), linhas);
        EXPECT_EQ(valorSql("select count(*) from (select CIDADE, ESTADO from CIDADES group by CIDADE, ESTADO "
                           "having count(*) > 1)"),
                  "0");
        EXPECT_EQ(valorSql("select count(*) from CIDADES where CIDADE = 'BHTE'"), "0");
        EXPECT_EQ(valorSql("select count(distinct CODCIDADE) from " + tabela +
                           " where CODCIDADE = (select CODCIDADE from CIDADES where CIDADE = 'BELO HORIZONTE')"),
                  "1");
    }

    OperadorGravador operador;
    Conversor conversor;
    std::filesystem::path exportacao;
};
