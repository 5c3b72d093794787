#pragma once

#include "banco/Consulta.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class Conexao;
class Operador;

/// Base of the five record writers and lookup object of the line readers.
///
/// Holds the link to the target database and two query objects over it: the
/// statement query, on which a writer's `Grava` runs its row, and the lookup
/// query, on which the lookups run. Every statement runs in the connection's
/// one transaction, so a lookup sees what earlier lookups of the same run
/// created. Carries the value normalisers, and the find-or-create lookups of
/// the reference tables UNIDADES, CIDADES, GRADE, PRODGRADE and TIPODOC.
/// Data values are CP1252 byte strings.
class TConversao {
public:
    /// `operador` receives the warnings of the two lookups that absorb their
    /// own failures.
    TConversao(Conexao& conexao, Operador& operador);
    virtual ~TConversao();
    TConversao(const TConversao&) = delete;
    TConversao& operator=(const TConversao&) = delete;

    // Value normalisers; none of them fails.
    std::string ZerosEsquerda(std::string_view texto, int largura) const;
    std::string LimpaInscricao(std::string_view texto) const;
    std::string FormataData(std::string_view texto) const;
    std::string LimpaNumero(std::string_view texto) const;

    // Reference-table lookups.
    std::string ConverteUnidade(std::string_view unidade);
    std::string BuscaCidade(std::string_view cidade, std::string_view estado);
    std::string BuscaGrade(std::string_view descricao);
    void GravaProdGrade(std::string_view grade, std::string_view produto);
    /// For a run that links the grades of each product in one go, right after
    /// giving the product a code of its own (the product import): when
    /// PRODGRADE holds no row now, every link found there later was made by
    /// this object, so `GravaProdGrade` inserts the pairs of a product it
    /// meets for the first time without searching for them. Gives whether
    /// PRODGRADE was empty. The caller must not come back to a product once it
    /// has passed on to another.
    bool PreparaGradesDeProdutosNovos();
    std::string ConverteTipoDocto(std::string_view tipo, std::string_view descricao);

protected:
    /// The statement query, on which a writer's `Grava` runs its row.
    Consulta& QueryComando() { return queryComando_; }
    /// The lookup query.
    Consulta& QueryBusca() { return queryBusca_; }
    /// The database link.
    Conexao& Banco() { return banco_; }
    Operador& OperadorAtual() { return operador_; }

private:
    /// The number of the next code of a reference table: the highest code
    /// plus one (1 for an empty table). `sqlMaior` yields the highest code as
    /// its only column; it runs once per object, since every later code of the
    /// run is made here, one after the other (`ultimo` remembers the last).
    long long proximoNumero(const char* sqlMaior, std::optional<long long>& ultimo);

    Conexao& banco_;
    Operador& operador_;
    Consulta queryComando_;
    Consulta queryBusca_;

    // What the lookups of this object found or created, so that a key seen
    // before costs no round trip. The keys are compared as the database
    // compares them (trailing blanks do not count); a failed insert is never
    // remembered. Everything stays inside the run's one transaction.
    std::unordered_set<std::string> unidades_;
    std::unordered_map<std::string, std::string> cidades_;
    std::unordered_map<std::string, std::string> belohorizontePorEstado_;  // "BHTE", by state
    std::unordered_map<std::string, std::string> grades_;
    // Only the links of the last product: a run makes all the links of a
    // product at once, and remembering no more keeps memory flat however
    // many products it has.
    std::string produtoDasGrades_;
    std::unordered_set<std::string> gradesDoProduto_;
    bool produtosNovos_ = false; // set by PreparaGradesDeProdutosNovos
    bool produtoNovo_ = false;   // no link of the last product can be there but ours
    std::unordered_set<std::string> tiposDocto_;
    std::optional<long long> ultimaCidade_;
    std::optional<long long> ultimaGrade_;
};
