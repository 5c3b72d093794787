/*
 * Gives the database layer one master and one util interface, fetched on first use and kept in
 * function-local statics. It turns a client exception into ErroBanco, carrying the server's
 * formatted text converted from WIN1252 to UTF-8 and its first error code.
 */
#include "Firebird.h"

#include "operador/Texto.h"

#include <cstring>

namespace fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* const instancia = Firebird::fb_get_master_interface();
    return instancia;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* const instancia = master()->getUtilInterface();
    return instancia;
}

std::string mensagem(Firebird::IStatus* status)
{
    char texto[2048];
    util()->formatStatus(texto, sizeof texto, status);
    return cp1252ParaUtf8(texto);
}

void relanca(const Firebird::FbException& erro)
{
    Firebird::IStatus* status = erro.getStatus();
    const intptr_t* vetor = status->getErrors();
    // The code is read only when the error vector starts with isc_arg_gds, the code following it;
    // any other start gives 0.
    long codigo = (vetor && vetor[0] == isc_arg_gds) ? static_cast<long>(vetor[1]) : 0;
    throw ErroBanco(mensagem(status), codigo);
}

}  // namespace fb
