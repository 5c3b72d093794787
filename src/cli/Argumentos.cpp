/*
 * Turns the command-line arguments into an Argumentos value. A single pass sorts each argument
 * into the help flag, the `--` separator, one of four valued options, a rejected option, or the
 * export file. Afterwards it checks that the required values were given and maps the kind name to
 * its TipoConversao. Every problem is reported by throwing ErroUso with a message meant for the
 * operator.
 */
#include "Argumentos.h"

#include <array>
#include <utility>

namespace {

struct NomeTipo {
    const char* nome;
    TipoConversao tipo;
};

// The kinds by the names the operators type; "receber" is the receivable documents.
constexpr std::array<NomeTipo, 5> nomesDosTipos{{
    {"produtos", TipoConversao::Produtos},
    {"clientes", TipoConversao::Clientes},
    {"fornecedores", TipoConversao::Fornecedores},
    {"inventario", TipoConversao::Inventario},
    {"receber", TipoConversao::DocuRec},
}};

TipoConversao tipoDoNome(const std::string& nome)
{
    // The match is exact and case-sensitive, so "Produtos" is rejected as unknown.
    for (const NomeTipo& tipo : nomesDosTipos)
        if (nome == tipo.nome)
            return tipo.tipo;
    throw ErroUso("tipo desconhecido: \"" + nome + "\".");
}

}  // namespace

Argumentos leArgumentos(const std::vector<std::string>& argumentos)
{
    Argumentos lidos;
    std::optional<std::string> banco, tipo, usuario, exportacao;

    // "--opcao valor" or "--opcao=valor"; each option at most once.
    auto valorDe = [&](std::size_t& i, const std::string& nome, std::optional<std::string>& destino) {
        const std::string& argumento = argumentos[i];
        std::string valor;
        // In the "--banco=x" form the value follows the '='. "--banco=" yields an empty value,
        // which is rejected below.
        if (argumento.size() > nome.size() && argumento[nome.size()] == '=') {
            valor = argumento.substr(nome.size() + 1);
        } else {
            // The next argument is taken as the value even when it starts with '-'. For example,
            // "--banco --tipo" makes "--tipo" the database.
            if (i + 1 >= argumentos.size())
                throw ErroUso("falta o valor de " + nome + ".");
            // Advancing the caller's index here keeps the value from being read again as the file
            // to convert.
            valor = argumentos[++i];
        }
        // The repeat check comes after the value is taken, so a repeat is refused in either form.
        if (destino)
            throw ErroUso(nome + " foi informado mais de uma vez.");
        if (valor.empty())
            throw ErroUso("o valor de " + nome + " está vazio.");
        destino = std::move(valor);
    };
    auto ehOpcao = [](const std::string& argumento, const std::string& nome) {
        // Requiring '=' after the prefix keeps "--bancox" from matching "--banco"; such an
        // argument ends up as an unknown option.
        return argumento == nome || argumento.rfind(nome + "=", 0) == 0;
    };

    bool soArquivos = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& argumento = argumentos[i];
        // Help returns at once, before the kind name is checked. For example, "--tipo x --ajuda"
        // prints the usage instead of failing on "x". After `--`, "--ajuda" is a file name.
        if (!soArquivos && (argumento == "--ajuda" || argumento == "--help" || argumento == "-h")) {
            lidos.ajuda = true;
            return lidos;
        }
        // Once `--` is seen, every later argument is a file name, so a file called "-a.txt" can be
        // given.
        if (!soArquivos && argumento == "--") {
            soArquivos = true;
        } else if (!soArquivos && ehOpcao(argumento, "--banco")) {
            valorDe(i, "--banco", banco);
        } else if (!soArquivos && ehOpcao(argumento, "--tipo")) {
            valorDe(i, "--tipo", tipo);
        } else if (!soArquivos && ehOpcao(argumento, "--usuario")) {
            valorDe(i, "--usuario", usuario);
        } else if (!soArquivos && ehOpcao(argumento, "--senha-arquivo")) {
            valorDe(i, "--senha-arquivo", lidos.arquivoSenha);
        } else if (!soArquivos && argumento.size() > 1 && argumento[0] == '-') {
            // "--senha-arquivo" was matched earlier, so only "--senha" and "--senha=..." reach
            // this refusal.
            if (ehOpcao(argumento, "--senha"))
                throw ErroUso("a senha nunca é passada na linha de comando; use --senha-arquivo ou digite-a "
                              "quando for pedida.");
            throw ErroUso("opção desconhecida: " + argumento + ".");
        } else {
            // A second file argument is refused rather than replacing the first.
            if (exportacao)
                throw ErroUso("informe um único arquivo a converter.");
            exportacao = argumento;
        }
    }

    if (!banco)
        throw ErroUso("falta --banco.");
    if (!tipo)
        throw ErroUso("falta --tipo.");
    if (!exportacao)
        throw ErroUso("falta o arquivo a converter.");
    lidos.banco = *banco;
    // An unknown kind is detected only after all arguments are read, so a missing --banco is
    // reported before a bad --tipo.
    lidos.tipo = tipoDoNome(*tipo);
    if (usuario)
        lidos.usuario = *usuario;
    lidos.exportacao = *exportacao;
    return lidos;
}

std::string textoDeUso(const std::string& programa)
{
    // The margin lines the continuation lines up under the first option: "Uso: " is 5 characters
    // plus the program name, so "conv" gives 9 spaces.
    const std::string margem(programa.size() + 5, ' ');
    return "Uso: " + programa + " --banco <arquivo.FB | servidor:caminho>\n" + margem +
           "--tipo <produtos|clientes|fornecedores|inventario|receber>\n" + margem +
           "[--usuario NOME] [--senha-arquivo ARQUIVO] <exportacao.TXT>\n"
           "\n"
           "Converte o arquivo texto exportado no banco Veltara, como a janela do Conversor Tavrin faz\n"
           "para o tipo escolhido: mesma limpeza das tabelas, mesma transação única.\n"
           "\n"
           "  --banco          arquivo do banco (motor embutido) ou servidor:caminho, servidor/porta:caminho\n"
           "  --tipo           o tipo de registro do arquivo; receber = documentos a receber\n"
           "  --usuario        usuário do banco (padrão SYSDBA)\n"
           "  --senha-arquivo  lê a senha da primeira linha do arquivo; sem ela, a senha é pedida no\n"
           "                   terminal, sem eco (a senha nunca vai na linha de comando)\n"
           "\n"
           "As mensagens saem na saída de erros; o progresso aparece quando ela é um terminal.\n"
           "Saída: 0 conversão concluída, 1 conversão falhou, 2 uso incorreto.\n";
}
