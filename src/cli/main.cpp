// conversor-cli: converts one export into the target database without the
// window, doing exactly what the window does for the chosen kind.

#include "Argumentos.h"
#include "OperadorConsole.h"
#include "Terminal.h"

#include "importacao/Conversor.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

constexpr int saidaSucesso = 0;
constexpr int saidaFalha = 1;
constexpr int saidaUso = 2;

/// The program's title, as the window's boxes carry it: the name of the
/// program file without its extension.
std::string tituloDoPrograma(const char* argv0)
{
    const std::string nome = argv0 ? std::filesystem::path(argv0).stem().string() : std::string();
    return nome.empty() ? "conversor-cli" : nome;
}

/// The first line of the password file, without its line break.
std::string leSenhaDoArquivo(const std::string& caminho)
{
    std::ifstream arquivo(std::filesystem::path(caminho), std::ios::binary);
    std::string senha;
    if (!arquivo || (!std::getline(arquivo, senha) && !arquivo.eof()))
        throw std::runtime_error("Não foi possível ler o arquivo de senha " + caminho);
    if (!senha.empty() && senha.back() == '\r')
        senha.pop_back();
    return senha;
}

std::string senhaPedida(const Argumentos& argumentos)
{
    if (argumentos.arquivoSenha)
        return leSenhaDoArquivo(*argumentos.arquivoSenha);
    // Without a terminal there is nobody to ask: the embedded engine opens a
    // local file without a password.
    if (!entradaEhTerminal())
        return {};
    return leSenhaSemEco("Senha de " + argumentos.usuario + ": ");
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string titulo = tituloDoPrograma(argc > 0 ? argv[0] : nullptr);

    Argumentos argumentos;
    try {
        argumentos = leArgumentos(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const ErroUso& erro) {
        std::cerr << titulo << ": " << erro.what() << "\n\n" << textoDeUso(titulo);
        return saidaUso;
    }
    if (argumentos.ajuda) {
        std::cout << textoDeUso(titulo);
        return saidaSucesso;
    }

    OperadorConsole operador(titulo, std::cerr, erroEhTerminal());
    try {
        Conversor conversor(operador);
        conversor.dbResult().setUsuario(argumentos.usuario);
        conversor.dbResult().setSenha(senhaPedida(argumentos));
        // As in the window: the database is chosen and its transaction started,
        // then the export is chosen and opened, then the run of the kind.
        conversor.conectaBanco(argumentos.banco);
        conversor.arquivo().abre(std::filesystem::path(argumentos.exportacao));
        conversor.Converte(argumentos.tipo);
    } catch (const std::exception& erro) {
        operador.erroPadrao(erro.what());
        return saidaFalha;
    }
    return saidaSucesso;
}
