#include "TConversao.h"

#include "Normalizadores.h"

TConversao::TConversao(Conexao& conexao, Operador& operador)
    : banco_(conexao), operador_(operador), queryComando_(conexao), queryBusca_(conexao)
{
}

TConversao::~TConversao() = default;

std::string TConversao::ZerosEsquerda(std::string_view texto, int largura) const
{
    return ::ZerosEsquerda(texto, largura);
}

std::string TConversao::LimpaInscricao(std::string_view texto) const { return ::LimpaInscricao(texto); }
std::string TConversao::FormataData(std::string_view texto) const { return ::FormataData(texto); }
std::string TConversao::LimpaNumero(std::string_view texto) const { return ::LimpaNumero(texto); }
