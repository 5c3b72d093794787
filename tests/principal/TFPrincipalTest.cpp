// The window, offscreen, on real embedded databases. Its boxes and choosers go
// to a recorder, so no modal dialog ever opens.

#include "BancoTeste.h"

#include "banco/Consulta.h"
#include "banco/Transacao.h"
#include "principal/DialogoConexao.h"
#include "principal/Dialogos.h"
#include "principal/Principal.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The window's program title, which error boxes also use as their title.
const QString tituloPrograma = QStringLiteral("TFPrincipalTest");
// Opening of every failed-run message; a wrapped failure repeats it, each time followed by "\r".
const QString prefixo = QStringLiteral("Houve um erro ao realizar a conversão, motivo: ");

/// The four buttons that a run disables, in the order the window names them.
const char* const quatroBotoes[] = {"btOK", "btSair", "Btabrir", "btAbrirVeltara"};

// One box as the window asked for it, kept in the order shown.
struct CaixaMostrada {
    Dialogos::Icone icone;
    QString titulo;
    QString texto;
};

/// Records what the window shows and answers the choosers from a queue.
class DialogosGravados final : public Dialogos {
public:
    // The box is recorded before aoMostrar runs, so the callback sees it in caixas. The callback
    // runs while the window is still inside the call that showed the box, so it can read the state
    // mid-run.
    void caixa(QWidget*, Icone icone, const QString& titulo, const QString& texto) override
    {
        caixas.append({icone, titulo, texto});
        if (aoMostrar)
            aoMostrar(caixas.constLast());
    }

    // Keeps the folder and filter the window passed, then returns the next queued file. An empty
    // QString is the answer for a cancelled chooser.
    QString escolheArquivo(QWidget*, const QString& pasta, const QString& filtro) override
    {
        pastasPedidas.append(pasta);
        filtrosPedidos.append(filtro);
        return respostas.isEmpty() ? QString() : respostas.takeFirst();
    }

    // Records the user and password the window offered. Without confirmation it returns false and
    // leaves both untouched, as a cancelled dialog would.
    bool editaConexao(QWidget*, QString& usuario, QString& senha) override
    {
        usuarioMostrado = usuario;
        senhaMostrada = senha;
        if (!confirmaConexao)
            return false;
        usuario = novoUsuario;
        senha = novaSenha;
        return true;
    }

    QList<CaixaMostrada> caixas;
    // Optional hook run on each box, used to capture the buttons and connection at that moment.
    std::function<void(const CaixaMostrada&)> aoMostrar;
    QStringList respostas;  ///< Files the choosers return, in order; empty text cancels.
    QStringList pastasPedidas;
    QStringList filtrosPedidos;
    bool confirmaConexao = false;
    QString novoUsuario, novaSenha, usuarioMostrado, senhaMostrada;
};

// Uses a connection of its own and commits, so the window's connection plays no part.
void executaNoBanco(const std::string& caminho, const std::string& sql)
{
    Conexao conexao;
    conexao.setNomeBanco(caminho);
    conexao.abre();
    conexao.transacao().inicia();
    Consulta consulta(conexao);
    consulta.setSQL(sql);
    consulta.executa();
    conexao.transacao().confirma();
}

// Counts rows through its own connection, reading the value as text and converting it with stoi.
int contaLinhas(const std::string& caminho, const std::string& tabela)
{
    Conexao conexao;
    conexao.setNomeBanco(caminho);
    conexao.abre();
    conexao.transacao().inicia();
    Consulta consulta(conexao);
    consulta.setSQL("select count(*) from " + tabela);
    consulta.abre();
    return std::stoi(consulta.campoNaPosicao(0));
}

/// A fresh database, a folder of the test's own, and the window over them,
/// shown and active.
struct Cenario {
    // The members are built in declaration order, so the folder exists before the settings file
    // path is taken from it. The window is built last, over the recorder and settings it needs.
    Cenario() : preferencias(pasta.filePath(QStringLiteral("conversor.ini")), QSettings::IniFormat)
    {
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
    }

    template <typename T>
    T* controle(const char* nome)
    {
        // A missing control aborts the whole run with its name, since no check could go on without
        // it.
        T* achado = janela.findChild<T*>(QString::fromLatin1(nome));
        if (!achado)
            qFatal("controle %s não encontrado", nome);
        return achado;
    }

    QString texto(const char* nome) { return controle<QLineEdit>(nome)->text(); }
    Conexao& conexao() { return janela.conversor().dbResult(); }
    bool emTransacao() { return conexao().transacao().emAndamento(); }

    // The answer is queued before the click, so the chooser the button opens returns it.
    void escolheBanco(const QString& caminho)
    {
        dialogos.respostas << caminho;
        controle<QPushButton>("btAbrirVeltara")->click();
    }

    // Writes the content into the folder of this scenario and returns the full path.
    QString criaArquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
        return caminho;
    }

    void escolheExportacao(const QString& caminho)
    {
        dialogos.respostas << caminho;
        controle<QPushButton>("Btabrir")->click();
    }

    /// Enabled state of the four buttons, in their order.
    QList<bool> botoes()
    {
        QList<bool> estados;
        for (const char* nome : quatroBotoes)
            estados << controle<QPushButton>(nome)->isEnabled();
        return estados;
    }

    // banco comes first, so the database exists before the window is built.
    BancoTeste banco;
    QTemporaryDir pasta;
    QSettings preferencias;
    DialogosGravados dialogos;
    TFPrincipal janela{dialogos, preferencias};
};

/// Counts the paint events a widget receives.
class ContaPinturas final : public QObject {
public:
    int pinturas = 0;

protected:
    // Counts the event and returns false, so the widget still paints as usual.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

// What botoes() returns when no run is active, and what it returns during a run.
const QList<bool> todosHabilitados{true, true, true, true};
const QList<bool> todosDesabilitados{false, false, false, false};

}  // namespace

class TFPrincipalTest : public QObject {
    Q_OBJECT

private slots:
    void windowHasTheControlsInTheirPlacesWithTheirTexts();
    void startingARunValidatesOnlyThePathBoxesInOrder();
    void databaseChooserConnectsKeepsThePathOnCancelAndReportsBadFiles();
    void exportChooserOpensTheFileAndKeepsItOnCancel();
    void failedRunReenablesTheButtonsAndLeavesTheTablesAsTheyWere();
    void eachKindRunsItsOwnWrapperAfterTheConnectionWasClosed();
    void successfulRunOfEachBuiltKind();
    void inputWhileARunYieldsChangesNeitherItsKindNorEndsIt();
    void gaugeGrowsAtOnceButIsPaintedOnlyWhenItsFillGrows();
    void escapeClosesOnlyWithoutATransaction();
    void connectionSettingsRememberTheUserNameButNeverThePassword();
    void connectionDialogHidesThePasswordAndNeedsAUserName();
};

void TFPrincipalTest::windowHasTheControlsInTheirPlacesWithTheirTexts()
{
    Cenario cenario;
    TFPrincipal& janela = cenario.janela;
    QCOMPARE(janela.windowTitle(), QStringLiteral("Conversor Tavrin"));
    // A fixed size; the flags below allow minimising only.
    QCOMPARE(janela.size(), QSize(612, 314));
    QVERIFY(!(janela.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(janela.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(janela.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(janela.font().pointSize(), 8);
    QCOMPARE(TFPrincipal::tituloPrograma(), tituloPrograma);

    struct Controle {
        const char* nome;
        const char* pai;
        // A width of 0 marks a label: only its position is compared, since its size follows its
        // text.
        QRect lugar;  // a label sizes itself: only its corner is compared
        const char* texto;
        bool negrito;
    };
    const Controle controles[] = {
        {"Panel1", "FPrincipal", {0, 0, 612, 76}, "", false},
        {"Image", "Panel1", {5, 3, 179, 68}, "", false},
        {"Label1", "Panel1", {185, 13, 224, 16}, "Conversor de Dados - Tavrin", true},
        {"Panel2", "FPrincipal", {0, 76, 612, 141}, "", false},
        {"Label3", "Panel2", {10, 6, 0, 0}, "Caminho do Banco de Dados Veltara:", true},
        {"CaminhoVeltara", "Panel2", {5, 26, 507, 19}, "", false},
        {"btAbrirVeltara", "Panel2", {520, 21, 64, 25}, "&Abrir", false},
        {"Label2", "Panel2", {9, 52, 0, 0}, "Caminho do arquivo a ser convertido:", true},
        {"Caminho", "Panel2", {5, 69, 508, 19}, "", false},
        {"Btabrir", "Panel2", {520, 66, 64, 25}, "&Abrir", false},
        {"btOK", "Panel2", {352, 106, 142, 30}, "&Efetuar Conversão", false},
        {"btSair", "Panel2", {507, 106, 78, 30}, "&Sair", false},
        {"GroupBox2", "FPrincipal", {5, 171, 340, 62}, "| Converter |", true},
        {"rbtProdutos", "GroupBox2", {13, 18, 76, 17}, "Produtos", false},
        {"rbtClientes", "GroupBox2", {125, 18, 76, 17}, "Clientes", false},
        {"rbtFornecedores", "GroupBox2", {219, 18, 100, 17}, "Fornecedores", false},
        {"rbtInventario", "GroupBox2", {13, 38, 92, 17}, "Inventário", false},
        {"rbtDocuRec", "GroupBox2", {125, 38, 180, 17}, "Documentos à Receber", false},
        {"lblAguade", "FPrincipal", {7, 250, 0, 0}, "...", true},
        {"Barra", "FPrincipal", {6, 267, 602, 22}, "", false},
        {"StatusBar1", "FPrincipal", {0, 295, 612, 19}, "", false},
    };
    for (const Controle& esperado : controles) {
        const QByteArray contexto = QByteArray("controle ") + esperado.nome;
        auto* controle = cenario.controle<QWidget>(esperado.nome);
        QVERIFY2(controle->parentWidget(), contexto);
        QCOMPARE(controle->parentWidget()->objectName(), QString::fromLatin1(esperado.pai));
        if (esperado.lugar.width() > 0)
            QCOMPARE(controle->geometry(), esperado.lugar);
        else
            QCOMPARE(controle->pos(), esperado.lugar.topLeft());
        // The text is taken from whichever kind of control this is; any other kind compares as
        // empty.
        QString texto;
        if (auto* rotulo = qobject_cast<QLabel*>(controle))
            texto = rotulo->text();
        else if (auto* botao = qobject_cast<QAbstractButton*>(controle))
            texto = botao->text();
        else if (auto* grupo = qobject_cast<QGroupBox*>(controle))
            texto = grupo->title();
        else if (auto* caixa = qobject_cast<QLineEdit*>(controle))
            texto = caixa->text();
        QVERIFY2(texto == QString::fromUtf8(esperado.texto), contexto + " texto " + texto.toUtf8());
        QVERIFY2(controle->font().bold() == esperado.negrito, contexto);
    }
    QCOMPARE(cenario.controle<QLabel>("Label1")->font().pointSize(), 10);

    // The state at start.
    QVERIFY(!cenario.controle<QLineEdit>("CaminhoVeltara")->isEnabled());
    QVERIFY(!cenario.controle<QLineEdit>("Caminho")->isEnabled());
    QVERIFY(!cenario.controle<QLabel>("Image")->pixmap().isNull());
    for (const char* nome : quatroBotoes)
        QVERIFY2(!cenario.controle<QPushButton>(nome)->icon().isNull(), nome);
    auto* barra = cenario.controle<QProgressBar>("Barra");
    QCOMPARE(barra->minimum(), 0);
    QCOMPARE(barra->value(), 0);
    // No database is connected and no export is open until the choosers are used.
    QVERIFY(!cenario.conexao().aberta());
    QVERIFY(!cenario.janela.conversor().arquivo().aberto());

    // One kind selected at any time.
    auto* produtos = cenario.controle<QRadioButton>("rbtProdutos");
    auto* clientes = cenario.controle<QRadioButton>("rbtClientes");
    QVERIFY(produtos->isChecked());
    // The radio buttons are exclusive: choosing Clientes clears Produtos.
    clientes->click();
    QVERIFY(clientes->isChecked());
    QVERIFY(!produtos->isChecked());
}

void TFPrincipalTest::startingARunValidatesOnlyThePathBoxesInOrder()
{
    Cenario cenario;
    auto* btOK = cenario.controle<QPushButton>("btOK");
    // With both paths empty, only the database box is reported. Focus moves to its button and
    // nothing is disabled, since no run started.
    btOK->click();
    QCOMPARE(cenario.dialogos.caixas.size(), 1);
    QCOMPARE(cenario.dialogos.caixas[0].icone, Dialogos::Icone::Alerta);
    QCOMPARE(cenario.dialogos.caixas[0].titulo, QStringLiteral("Alerta"));
    QCOMPARE(cenario.dialogos.caixas[0].texto, QStringLiteral("Favor informar o caminho do banco de dados do Veltara!"));
    QCOMPARE(QApplication::focusWidget(), cenario.controle<QWidget>("btAbrirVeltara"));
    QCOMPARE(cenario.botoes(), todosHabilitados);

    cenario.escolheBanco(QString::fromStdString(cenario.banco.caminho()));
    cenario.dialogos.caixas.clear();
    // Focus is put back on btOK so that the move to Btabrir can be seen.
    btOK->setFocus();
    btOK->click();
    QCOMPARE(cenario.dialogos.caixas.size(), 1);
    QCOMPARE(cenario.dialogos.caixas[0].titulo, QStringLiteral("Alerta"));
    QCOMPARE(cenario.dialogos.caixas[0].texto,
             QStringLiteral("Favor informar o caminho do arquivo de texto a ser convertido!"));
    QCOMPARE(QApplication::focusWidget(), cenario.controle<QWidget>("Btabrir"));
    QCOMPARE(cenario.controle<QLabel>("lblAguade")->text(), QStringLiteral("..."));
    // The transaction comes from connecting, not from a run. The alert returns before any run
    // starts.
    QVERIFY2(cenario.emTransacao(), "no run started");

    // Only the text is looked at: an export removed after it was chosen lets
    // the run start, and the run reports the file.
    const QString exportacao = cenario.criaArquivo(QStringLiteral("CLIENTES.TXT"), "00000001\r\n");
    cenario.escolheExportacao(exportacao);
    QVERIFY(QFile::remove(exportacao));
    cenario.controle<QRadioButton>("rbtClientes")->click();
    cenario.dialogos.caixas.clear();
    btOK->click();
    const auto& caixas = cenario.dialogos.caixas;
    QVERIFY(!caixas.isEmpty());
    for (const CaixaMostrada& caixa : caixas)
        QVERIFY2(caixa.icone != Dialogos::Icone::Alerta, qPrintable(caixa.texto));
    QCOMPARE(caixas.last().titulo, tituloPrograma);
    // The final box carries the doubled prefix of a failed run.
    QVERIFY2(caixas.last().texto.startsWith(prefixo + QLatin1Char('\r') + prefixo + QLatin1Char('\r')),
             qPrintable(caixas.last().texto));
    QVERIFY2(caixas.last().texto.contains(QStringLiteral("CLIENTES.TXT")), qPrintable(caixas.last().texto));
}

void TFPrincipalTest::databaseChooserConnectsKeepsThePathOnCancelAndReportsBadFiles()
{
    Cenario cenario;
    const QString caminho = QString::fromStdString(cenario.banco.caminho());
    cenario.escolheBanco(caminho);
    // The chooser opens in the program's folder, filtered to .FB files.
    QCOMPARE(cenario.dialogos.pastasPedidas.last(), QCoreApplication::applicationDirPath());
    QCOMPARE(cenario.dialogos.filtrosPedidos.last(), QStringLiteral("*.FB (*.FB)"));
    QCOMPARE(cenario.texto("CaminhoVeltara"), QDir::toNativeSeparators(caminho));
    QVERIFY(cenario.conexao().aberta());
    QVERIFY(cenario.emTransacao());
    QVERIFY(cenario.dialogos.caixas.isEmpty());

    // Cancelled: the connection was closed before the chooser opened, and the
    // box keeps the old path.
    cenario.escolheBanco(QString());
    // Cancelling leaves the old path in the box, but the connection was closed before the chooser
    // opened.
    QCOMPARE(cenario.texto("CaminhoVeltara"), QDir::toNativeSeparators(caminho));
    QVERIFY(!cenario.conexao().aberta());
    QVERIFY(!cenario.emTransacao());

    // A file that is no database: the error display, the path shown, no connection.
    const QString lixo = cenario.criaArquivo(QStringLiteral("LIXO.FB"), QByteArray(4096, 'x'));
    // A 4096-byte file of one repeated byte cannot be opened as a database: an error box, the path
    // shown anyway, no connection.
    cenario.escolheBanco(lixo);
    QCOMPARE(cenario.dialogos.caixas.size(), 1);
    QCOMPARE(cenario.dialogos.caixas[0].icone, Dialogos::Icone::Erro);
    QCOMPARE(cenario.dialogos.caixas[0].titulo, tituloPrograma);
    QVERIFY(!cenario.dialogos.caixas[0].texto.isEmpty());
    QCOMPARE(cenario.texto("CaminhoVeltara"), QDir::toNativeSeparators(lixo));
    QVERIFY(!cenario.conexao().aberta());
    QCOMPARE(cenario.botoes(), todosHabilitados);
}

void TFPrincipalTest::exportChooserOpensTheFileAndKeepsItOnCancel()
{
    Cenario cenario;
    const QString primeira = cenario.criaArquivo(QStringLiteral("CLIENTES.TXT"), "linha\r\n");
    cenario.escolheExportacao(primeira);
    QCOMPARE(cenario.dialogos.pastasPedidas.last(), QCoreApplication::applicationDirPath());
    QCOMPARE(cenario.dialogos.filtrosPedidos.last(), QStringLiteral("*.TXT (*.TXT)"));
    QCOMPARE(cenario.texto("Caminho"), QDir::toNativeSeparators(primeira));
    ArquivoTexto& arquivo = cenario.janela.conversor().arquivo();
    QVERIFY(arquivo.aberto());
    QCOMPARE(QString::fromStdU16String(arquivo.caminho().u16string()), primeira);

    // A cancelled chooser keeps the file already open.
    cenario.escolheExportacao(QString());
    QCOMPARE(cenario.texto("Caminho"), QDir::toNativeSeparators(primeira));
    QVERIFY(arquivo.aberto());
    QCOMPARE(QString::fromStdU16String(arquivo.caminho().u16string()), primeira);
    QVERIFY(cenario.dialogos.caixas.isEmpty());

    // A file that cannot be opened: the error display, and the path shown.
    const QString sumida = cenario.pasta.filePath(QStringLiteral("SUMIDA.TXT"));
    // A path that does not exist: an error box naming the file, and the path still written in the
    // box.
    cenario.escolheExportacao(sumida);
    QCOMPARE(cenario.dialogos.caixas.size(), 1);
    QCOMPARE(cenario.dialogos.caixas[0].icone, Dialogos::Icone::Erro);
    QCOMPARE(cenario.dialogos.caixas[0].titulo, tituloPrograma);
    QVERIFY2(cenario.dialogos.caixas[0].texto.contains(QStringLiteral("SUMIDA.TXT")),
             qPrintable(cenario.dialogos.caixas[0].texto));
    QCOMPARE(cenario.texto("Caminho"), QDir::toNativeSeparators(sumida));
}

void TFPrincipalTest::failedRunReenablesTheButtonsAndLeavesTheTablesAsTheyWere()
{
    Cenario cenario;
    // Other rows refer to the customers, so CLIENTE cannot be cleared.
    const std::string& banco = cenario.banco.caminho();
    // The VENDA row references the customer, so clearing CLIENTE fails inside the run.
    executaNoBanco(banco, "create table VENDA (CODCLIENTE varchar(8) references CLIENTE (CODCLIENTE))");
    executaNoBanco(banco, "insert into CLIENTE (CODCLIENTE) values ('00000001')");
    executaNoBanco(banco, "insert into VENDA (CODCLIENTE) values ('00000001')");
    cenario.escolheBanco(QString::fromStdString(banco));
    cenario.escolheExportacao(cenario.criaArquivo(QStringLiteral("CLIENTES.TXT"), "00000002\r\n"));
    cenario.controle<QRadioButton>("rbtClientes")->click();

    QList<QList<bool>> botoesNasCaixas;
    QList<bool> conexaoNasCaixas;
    bool fechou = true;
    // Captures the buttons and the connection button at every box. On the first box it also tries
    // to close the window, which must be refused while the run goes on.
    cenario.dialogos.aoMostrar = [&](const CaixaMostrada&) {
        botoesNasCaixas << cenario.botoes();
        conexaoNasCaixas << cenario.controle<QPushButton>("btConexao")->isEnabled();
        // Closing while the run is in progress is refused.
        if (botoesNasCaixas.size() == 1)
            fechou = cenario.janela.close();
    };
    cenario.controle<QPushButton>("btOK")->click();

    const auto& caixas = cenario.dialogos.caixas;
    // First the box of the clearing failure, then the run's own box saying nothing was converted.
    QCOMPARE(caixas.size(), 2);
    QCOMPARE(caixas[0].titulo, QStringLiteral("Erro"));
    QVERIFY2(caixas[0].texto.startsWith(QStringLiteral("Erro na Exclusão da tabela CLIENTE.\r")),
             qPrintable(caixas[0].texto));
    QVERIFY(caixas[0].texto.endsWith(QStringLiteral("\rVerifique se a tabela está em Transação.")));
    QCOMPARE(caixas[1].icone, Dialogos::Icone::Erro);
    QCOMPARE(caixas[1].titulo, tituloPrograma);
    QCOMPARE(caixas[1].texto, prefixo + QStringLiteral("\rA tabela CLIENTE não pôde ser esvaziada; nada foi convertido."));
    QCOMPARE(botoesNasCaixas[0], todosDesabilitados);
    QCOMPARE(conexaoNasCaixas[0], false);
    QVERIFY(!fechou);
    QVERIFY(cenario.janela.isVisible());

    // After the failure: the buttons work again, nothing changed, Esc closes.
    QCOMPARE(cenario.botoes(), todosHabilitados);
    QVERIFY(cenario.controle<QPushButton>("btConexao")->isEnabled());
    QVERIFY(!cenario.emTransacao());
    // The window's connection is closed first, so the count below reads through a connection of
    // its own.
    cenario.janela.conversor().desconectaBanco();
    QCOMPARE(contaLinhas(banco, "CLIENTE"), 1);
    // With no transaction left, Esc on any control closes the window.
    QTest::keyClick(cenario.controle<QPushButton>("btOK"), Qt::Key_Escape);
    QVERIFY(!cenario.janela.isVisible());
}

void TFPrincipalTest::eachKindRunsItsOwnWrapperAfterTheConnectionWasClosed()
{
    Cenario cenario;
    cenario.escolheBanco(QString::fromStdString(cenario.banco.caminho()));
    // Cancelling the chooser closes the connection, so every run below starts unconnected and
    // fails.
    cenario.escolheBanco(QString());  // cancelled: the connection stays closed
    cenario.escolheExportacao(cenario.criaArquivo(QStringLiteral("DADOS.TXT"), "1\r\n"));

    struct Caso {
        const char* radio;
        const char* primeiraTabela;  // the first clearing, which fails; none for receivables
        // Receivables clear no table first, so their label keeps the status text the run set.
        const char* status;          // what lblAguade shows after the run
    };
    const Caso casos[] = {
        {"rbtProdutos", "PRODUTO", "..."},
        {"rbtClientes", "CLIENTE", "..."},
        {"rbtFornecedores", "FORNECE", "..."},
        {"rbtInventario", "INVENTA", "..."},
        {"rbtDocuRec", nullptr, "Convertendo os dados de Documentos à Receber..."},
    };
    for (const Caso& caso : casos) {
        cenario.dialogos.caixas.clear();
        cenario.controle<QRadioButton>(caso.radio)->click();
        cenario.controle<QPushButton>("btOK")->click();
        const auto& caixas = cenario.dialogos.caixas;
        QVERIFY2(!caixas.isEmpty(), caso.radio);
        if (caso.primeiraTabela) {
            QCOMPARE(caixas.size(), 2);
            QCOMPARE(caixas[0].titulo, QStringLiteral("Erro"));
            QVERIFY2(caixas[0].texto.startsWith(QStringLiteral("Erro na Exclusão da tabela ") +
                                                QLatin1String(caso.primeiraTabela) + QLatin1Char('.')),
                     qPrintable(caixas[0].texto));
        }
        QCOMPARE(caixas.last().titulo, tituloPrograma);
        QVERIFY2(caixas.last().texto.startsWith(prefixo + QLatin1Char('\r')), qPrintable(caixas.last().texto));
        QCOMPARE(cenario.controle<QLabel>("lblAguade")->text(), QString::fromUtf8(caso.status));
        QCOMPARE(cenario.botoes(), todosHabilitados);
    }
}

void TFPrincipalTest::successfulRunOfEachBuiltKind()
{
    struct Caso {
        const char* radio;
        const char* sucesso;
    };
    const Caso casos[] = {
        {"rbtProdutos", "Conversão de Produtos concluída com sucesso!"},
        {"rbtClientes", "Conversão de Clientes concluída com sucesso!"},
        {"rbtFornecedores", "Conversão de Fornecedores concluída com sucesso!"},
        {"rbtInventario", "Conversão de Inventário concluída com sucesso!"},
        {"rbtDocuRec", "Conversão de Documentos à Receber concluída com sucesso!"},
    };
    int convertidos = 0;
    for (const Caso& caso : casos) {
        Cenario cenario;
        cenario.escolheBanco(QString::fromStdString(cenario.banco.caminho()));
        // An empty export lets a run succeed with nothing to convert.
        cenario.escolheExportacao(cenario.criaArquivo(QStringLiteral("VAZIO.TXT"), QByteArray()));
        cenario.controle<QRadioButton>(caso.radio)->click();
        QList<QList<bool>> botoesNasCaixas;
        cenario.dialogos.aoMostrar = [&](const CaixaMostrada&) { botoesNasCaixas << cenario.botoes(); };
        cenario.controle<QPushButton>("btOK")->click();

        const auto& caixas = cenario.dialogos.caixas;
        QVERIFY2(!caixas.isEmpty(), caso.radio);
        // A kind whose reader is not built reports that it is not available yet.
        if (caixas.last().texto.contains(QStringLiteral("ainda não está disponível")))
            continue;  // this build does not carry the kind's reader yet
        ++convertidos;
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas[0].icone, Dialogos::Icone::Informacao);
        QCOMPARE(caixas[0].titulo, QStringLiteral("Informação"));
        QCOMPARE(caixas[0].texto, QString::fromUtf8(caso.sucesso));
        // The buttons are still disabled while the success box shows, and enabled again after it.
        QCOMPARE(botoesNasCaixas[0], todosDesabilitados);
        QCOMPARE(cenario.botoes(), todosHabilitados);
        QCOMPARE(cenario.controle<QLabel>("lblAguade")->text(), QStringLiteral(" "));
        QCOMPARE(cenario.controle<QProgressBar>("Barra")->value(), 0);
        QVERIFY(!cenario.emTransacao());
        // After a successful run no transaction remains, so Esc closes the window.
        QTest::keyClick(&cenario.janela, Qt::Key_Escape);
        QVERIFY(!cenario.janela.isVisible());
    }
    if (convertidos == 0)
        QSKIP("no kind's reader is built yet");
}

void TFPrincipalTest::inputWhileARunYieldsChangesNeitherItsKindNorEndsIt()
{
    Cenario cenario;
    cenario.escolheBanco(QString::fromStdString(cenario.banco.caminho()));
    cenario.escolheExportacao(cenario.criaArquivo(QStringLiteral("VAZIO.TXT"), QByteArray()));
    cenario.controle<QRadioButton>("rbtClientes")->click();
    auto* fornecedores = cenario.controle<QRadioButton>("rbtFornecedores");

    // Queued now, handled where the run first yields: after its status text,
    // with its table cleared inside the transaction.
    bool tratado = false;
    bool fechou = true;
    QList<bool> botoesNoMeio;
    // Queued with a zero delay, so it runs only when the run yields to the event loop. The run
    // must still be going then: the buttons are disabled and closing is refused.
    QTimer::singleShot(0, &cenario.janela, [&] {
        tratado = true;
        botoesNoMeio = cenario.botoes();
        fornecedores->click();
        // Esc during the run must not close the window.
        QTest::keyClick(fornecedores, Qt::Key_Escape);
        fechou = cenario.janela.close();
    });
    cenario.controle<QPushButton>("btOK")->click();

    QVERIFY(tratado);
    QCOMPARE(botoesNoMeio, todosDesabilitados);
    QVERIFY(!fechou);
    QVERIFY(cenario.janela.isVisible());
    // The click changes the selection, yet the run finishes as Clientes.
    QVERIFY(fornecedores->isChecked());
    const auto& caixas = cenario.dialogos.caixas;
    if (!caixas.isEmpty() && caixas.last().texto.contains(QStringLiteral("ainda não está disponível")))
        QSKIP("this build does not carry the customer reader yet");
    QCOMPARE(caixas.size(), 1);
    QCOMPARE(caixas[0].titulo, QStringLiteral("Informação"));
    QCOMPARE(caixas[0].texto, QStringLiteral("Conversão de Clientes concluída com sucesso!"));
    QCOMPARE(cenario.botoes(), todosHabilitados);
}

void TFPrincipalTest::gaugeGrowsAtOnceButIsPaintedOnlyWhenItsFillGrows()
{
    Cenario cenario;
    TFPrincipal& janela = cenario.janela;
    auto* barra = cenario.controle<QProgressBar>("Barra");
    ContaPinturas contador;
    barra->installEventFilter(&contador);

    // As a run moves it, never yielding to the message loop between lines.
    constexpr int linhas = 20000;
    // The bar is 602 pixels wide, so 20000 / 602 + 1 = 34 lines fill about one pixel. That is how
    // far the value may differ from the line count at mid run.
    const int linhasPorPixel = linhas / barra->width() + 1;
    janela.barraPosicao(0);
    janela.barraMaximo(linhas);
    for (int linha = 1; linha <= linhas; ++linha) {
        janela.barraAvanca();
        if (linha == linhas / 2) {
            QVERIFY2(contador.pinturas > 0, "painted while the run goes on");
            QVERIFY2(qAbs(barra->value() - linha) <= linhasPorPixel, qPrintable(QString::number(barra->value())));
        }
    }
    QCOMPARE(barra->value(), linhas);
    // Pixel by pixel, but nowhere near once per line.
    QVERIFY2(contador.pinturas >= barra->width() / 2, qPrintable(QString::number(contador.pinturas)));
    QVERIFY2(contador.pinturas <= barra->width() + 4, qPrintable(QString::number(contador.pinturas)));

    janela.barraPosicao(0);
    QCOMPARE(barra->value(), 0);
    // An empty export: nothing to fill, and no busy animation.
    janela.barraMaximo(0);
    // A maximum of 0 must not equal the minimum, since an equal range would make the bar show its
    // busy animation.
    QCOMPARE(barra->value(), 0);
    QVERIFY(barra->maximum() > barra->minimum());
}

void TFPrincipalTest::escapeClosesOnlyWithoutATransaction()
{
    {
        Cenario cenario;
        cenario.escolheBanco(QString::fromStdString(cenario.banco.caminho()));
        auto* btOK = cenario.controle<QPushButton>("btOK");
        btOK->setFocus();
        QTest::keyClick(btOK, Qt::Key_Escape);
        // Any other key is ignored, and Esc is refused while a transaction is open.
        QTest::keyClick(btOK, Qt::Key_A);
        QVERIFY2(cenario.janela.isVisible(), "a transaction is in progress");

        // Key preview: the window sees Esc whichever control has the focus.
        cenario.escolheBanco(QString());
        // Cancelling the chooser closed the connection, so the same Esc now closes the window.
        QTest::keyClick(btOK, Qt::Key_Escape);
        QVERIFY(!cenario.janela.isVisible());
    }
    {
        Cenario cenario;
        // FormKeyDown reports that it handled Esc.
        QVERIFY(cenario.janela.FormKeyDown(Qt::Key_Escape));
        QVERIFY(!cenario.janela.isVisible());
    }
    {
        Cenario cenario;
        cenario.controle<QPushButton>("btSair")->click();
        QVERIFY(!cenario.janela.isVisible());
    }
}

void TFPrincipalTest::connectionSettingsRememberTheUserNameButNeverThePassword()
{
    const QString senha = QStringLiteral("segredo-7391");
    Cenario cenario;
    // The user before any change is SYSDBA.
    QCOMPARE(cenario.conexao().usuario(), std::string("SYSDBA"));

    cenario.dialogos.confirmaConexao = true;
    cenario.dialogos.novoUsuario = QStringLiteral("OPERADOR");
    cenario.dialogos.novaSenha = senha;
    cenario.controle<QPushButton>("btConexao")->click();
    QCOMPARE(cenario.dialogos.usuarioMostrado, QStringLiteral("SYSDBA"));
    // The first dialog shows an empty password, since none is kept.
    QCOMPARE(cenario.dialogos.senhaMostrada, QString());
    QCOMPARE(cenario.conexao().usuario(), std::string("OPERADOR"));

    // The password stays in memory for this run of the program only.
    cenario.dialogos.confirmaConexao = false;
    cenario.controle<QPushButton>("btConexao")->click();
    QCOMPARE(cenario.dialogos.usuarioMostrado, QStringLiteral("OPERADOR"));
    // The second dialog shows the user and password entered before, held in memory.
    QCOMPARE(cenario.dialogos.senhaMostrada, senha);
    QCOMPARE(cenario.conexao().usuario(), std::string("OPERADOR"));

    // sync writes the settings to the ini file, so the file can be checked for the user name and
    // for the absence of the password.
    cenario.preferencias.sync();
    QFile arquivo(cenario.preferencias.fileName());
    QVERIFY(arquivo.open(QIODevice::ReadOnly));
    const QByteArray guardado = arquivo.readAll();
    QVERIFY2(guardado.contains("OPERADOR"), guardado.constData());
    QVERIFY2(!guardado.contains(senha.toUtf8()), guardado.constData());

    // The next start of the program remembers the user name only.
    DialogosGravados outros;
    // A second window over the same settings stands for the next start of the program.
    TFPrincipal outra(outros, cenario.preferencias);
    QCOMPARE(outra.conversor().dbResult().usuario(), std::string("OPERADOR"));
    outra.findChild<QPushButton*>(QStringLiteral("btConexao"))->click();
    QCOMPARE(outros.senhaMostrada, QString());
}

void TFPrincipalTest::connectionDialogHidesThePasswordAndNeedsAUserName()
{
    DialogoConexao dialogo;
    auto* usuario = dialogo.findChild<QLineEdit*>(QStringLiteral("edUsuario"));
    auto* senha = dialogo.findChild<QLineEdit*>(QStringLiteral("edSenha"));
    QVERIFY(usuario && senha);
    QCOMPARE(senha->echoMode(), QLineEdit::Password);
    QPushButton* ok = dialogo.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);

    // An empty user name disables OK.
    dialogo.setUsuario(QString());
    QVERIFY(!ok->isEnabled());
    usuario->setText(QStringLiteral("  OPERADOR "));
    QVERIFY(ok->isEnabled());
    // The user name comes back with its outer spaces removed.
    QCOMPARE(dialogo.usuario(), QStringLiteral("OPERADOR"));
    dialogo.setSenha(QStringLiteral("abc"));
    QCOMPARE(dialogo.senha(), QStringLiteral("abc"));
}

QTEST_MAIN(TFPrincipalTest)
#include "TFPrincipalTest.moc"
