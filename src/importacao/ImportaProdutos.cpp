#include "importacao/Conversor.h"

#include <stdexcept>

// This build does not carry the reader of this kind yet: the run fails before
// reading the file, and its wrapper rolls back the clearing.
void Conversor::ImportaProdutos()
{
    throw std::runtime_error("A conversão de produtos ainda não está disponível nesta versão do programa.");
}
