// Measures what the window's gauge costs a run: the real TFPrincipal,
// offscreen unless told otherwise, advanced once per line exactly as a run
// advances it, without yielding to the message loop.
//
//   bench-barra [--linhas N]
//
// Prints the lines per second the gauge alone allows, how often the bar was
// painted and the peak memory.

#include "principal/Dialogos.h"
#include "principal/Principal.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// Nothing waits for the operator in a benchmark.
class SemDialogos final : public Dialogos {
public:
    void caixa(QWidget*, Icone, const QString&, const QString&) override {}
    QString escolheArquivo(QWidget*, const QString&, const QString&) override { return {}; }
    bool editaConexao(QWidget*, QString&, QString&) override { return false; }
};

class ContaPinturas final : public QObject {
public:
    long pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    int linhas = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--linhas") == 0 && i + 1 < argc) {
            linhas = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "uso: %s [--linhas N]\n", argv[0]);
            return 2;
        }
    }
    if (linhas <= 0) {
        std::fprintf(stderr, "--linhas precisa ser maior que zero\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    QSettings preferencias(pasta.filePath(QStringLiteral("bench.ini")), QSettings::IniFormat);
    SemDialogos dialogos;
    TFPrincipal janela(dialogos, preferencias);
    janela.show();
    QApplication::processEvents();

    auto* barra = janela.findChild<QProgressBar*>(QStringLiteral("Barra"));
    ContaPinturas contador;
    barra->installEventFilter(&contador);

    const auto inicio = std::chrono::steady_clock::now();
    janela.barraPosicao(0);
    janela.barraMaximo(linhas);
    for (int linha = 0; linha < linhas; ++linha)
        janela.barraAvanca();
    const std::chrono::duration<double> gasto = std::chrono::steady_clock::now() - inicio;
    janela.barraPosicao(0);

    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("linhas=%d segundos=%.3f linhas_s=%.0f pinturas=%ld pico_mb=%.0f\n", linhas, gasto.count(),
                linhas / gasto.count(), contador.pinturas, static_cast<double>(uso.ru_maxrss) / 1024.0);
    return 0;
}
