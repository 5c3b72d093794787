#include "principal/DialogosQt.h"
#include "principal/Principal.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    DialogosQt dialogos;
    // Only the connection's user name is kept between runs.
    QSettings preferencias(QStringLiteral("Tavrin"), QStringLiteral("Conversor Tavrin"));
    TFPrincipal janela(dialogos, preferencias);
    janela.show();
    return aplicacao.exec();
}
