#include "principal/Principal.h"

#include "banco/Transacao.h"
#include "importacao/ExibicaoErro.h"
#include "principal/Dialogos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>
#include <filesystem>

/// The pictures live in this library; a static library's resources are
/// registered only when something asks for them.
static void registraImagens()
{
    static const bool registradas = [] {
        Q_INIT_RESOURCE(recursos);
        return true;
    }();
    (void)registradas;
}

namespace {

const QString chaveUsuario = QStringLiteral("conexao/usuario");
const QString usuarioPadrao = QStringLiteral("SYSDBA");

/// Client area of the window; the frame and the title bar come on top.
constexpr int larguraCliente = 612;
constexpr int alturaCliente = 314;
constexpr int alturaBanner = 76;
constexpr int alturaPainelCaminhos = 141;
constexpr int alturaRodape = 19;

/// The system's button highlight colour, the background of the window and
/// of its panels.
void pintaFundo(QWidget* controle)
{
    QPalette cores = controle->palette();
    cores.setColor(QPalette::Window, cores.color(QPalette::Light));
    controle->setPalette(cores);
    controle->setAutoFillBackground(true);
}

QFont fonteBase()
{
    // The operators' font; where it is missing Qt picks the nearest one.
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPointSize(8);
    return fonte;
}

QFont negrito(int pontos = 8)
{
    QFont fonte = fonteBase();
    fonte.setPointSize(pontos);
    fonte.setBold(true);
    return fonte;
}

QLabel* criaRotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, const QFont& fonte)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setFont(fonte);
    rotulo->move(x, y);
    rotulo->adjustSize();
    return rotulo;
}

QLineEdit* criaCaixaCaminho(QWidget* pai, const char* nome, const QRect& lugar)
{
    auto* caixa = new QLineEdit(pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setGeometry(lugar);
    // Shows the chosen path only: the operator cannot type in it.
    caixa->setEnabled(false);
    return caixa;
}

QPushButton* criaBotao(QWidget* pai, const char* nome, const QString& texto, const char* imagem, const QRect& lugar)
{
    auto* botao = new QPushButton(QIcon(QString::fromLatin1(imagem)), texto, pai);
    botao->setObjectName(QString::fromLatin1(nome));
    botao->setGeometry(lugar);
    return botao;
}

QRadioButton* criaTipo(QGroupBox* grupo, QButtonGroup* tipos, TipoConversao tipo, const char* nome,
                       const QString& texto, const QRect& lugar)
{
    auto* radio = new QRadioButton(texto, grupo);
    radio->setObjectName(QString::fromLatin1(nome));
    radio->setGeometry(lugar);
    // The group box's caption is bold, its buttons are not.
    QFont fonte = fonteBase();
    fonte.setBold(false);
    radio->setFont(fonte);
    tipos->addButton(radio, static_cast<int>(tipo));
    return radio;
}

}  // namespace

TFPrincipal::TFPrincipal(Dialogos& dialogos, QSettings& preferencias, QWidget* pai)
    : QWidget(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogos_(dialogos), preferencias_(preferencias), conversor_(*this)
{
    registraImagens();
    setObjectName(QStringLiteral("FPrincipal"));
    setWindowTitle(QStringLiteral("Conversor Tavrin"));
    setFont(fonteBase());
    pintaFundo(this);
    resize(larguraCliente, alturaCliente);

    montaBanner();
    montaCaminhos();
    montaTipos();
    montaRodape();

    conversor_.dbResult().setUsuario(preferencias_.value(chaveUsuario, usuarioPadrao).toString().toStdString());

    // Key preview: the window sees every key pressed in it before its controls do.
    qApp->installEventFilter(this);
    FormCreate();
}

TFPrincipal::~TFPrincipal() { qApp->removeEventFilter(this); }

void TFPrincipal::montaBanner()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, larguraCliente, alturaBanner);
    pintaFundo(Panel1);

    Image = new QLabel(Panel1);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setPixmap(QPixmap(QStringLiteral(":/imagens/logo.png")));
    Image->setScaledContents(true);
    Image->setGeometry(5, 3, 179, 68);

    Label1 = new QLabel(QStringLiteral("Conversor de Dados - Tavrin"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(negrito(10));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(185, 13, 224, 16);
}

void TFPrincipal::montaCaminhos()
{
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::NoFrame);
    Panel2->setGeometry(0, alturaBanner, larguraCliente, alturaPainelCaminhos);
    pintaFundo(Panel2);

    Label3 = criaRotulo(Panel2, "Label3", QStringLiteral("Caminho do Banco de Dados Veltara:"), 10, 6, negrito());
    CaminhoVeltara = criaCaixaCaminho(Panel2, "CaminhoVeltara", QRect(5, 26, 507, 19));
    btAbrirVeltara = criaBotao(Panel2, "btAbrirVeltara", QStringLiteral("&Abrir"), ":/imagens/abrir.png",
                               QRect(520, 21, 64, 25));
    Label2 = criaRotulo(Panel2, "Label2", QStringLiteral("Caminho do arquivo a ser convertido:"), 9, 52, negrito());
    Caminho = criaCaixaCaminho(Panel2, "Caminho", QRect(5, 69, 508, 19));
    Btabrir = criaBotao(Panel2, "Btabrir", QStringLiteral("&Abrir"), ":/imagens/abrir.png", QRect(520, 66, 64, 25));
    btOK = criaBotao(Panel2, "btOK", QStringLiteral("&Efetuar Conversão"), ":/imagens/ok.png",
                     QRect(352, 106, 142, 30));
    btSair = criaBotao(Panel2, "btSair", QStringLiteral("&Sair"), ":/imagens/sair.png", QRect(507, 106, 78, 30));

    connect(btAbrirVeltara, &QPushButton::clicked, this, &TFPrincipal::btAbrirVeltaraClick);
    connect(Btabrir, &QPushButton::clicked, this, &TFPrincipal::BtabrirClick);
    connect(btOK, &QPushButton::clicked, this, &TFPrincipal::btOKClick);
    connect(btSair, &QPushButton::clicked, this, &TFPrincipal::btSairClick);
}

void TFPrincipal::montaTipos()
{
    GroupBox2 = new QGroupBox(QStringLiteral("| Converter |"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFont(negrito());
    GroupBox2->setGeometry(5, 171, 340, 62);

    tipos_ = new QButtonGroup(this);
    tipos_->setExclusive(true);
    rbtProdutos = criaTipo(GroupBox2, tipos_, TipoConversao::Produtos, "rbtProdutos", QStringLiteral("Produtos"),
                           QRect(13, 18, 76, 17));
    rbtClientes = criaTipo(GroupBox2, tipos_, TipoConversao::Clientes, "rbtClientes", QStringLiteral("Clientes"),
                           QRect(125, 18, 76, 17));
    rbtFornecedores = criaTipo(GroupBox2, tipos_, TipoConversao::Fornecedores, "rbtFornecedores",
                               QStringLiteral("Fornecedores"), QRect(219, 18, 100, 17));
    rbtInventario = criaTipo(GroupBox2, tipos_, TipoConversao::Inventario, "rbtInventario",
                             QStringLiteral("Inventário"), QRect(13, 38, 92, 17));
    rbtDocuRec = criaTipo(GroupBox2, tipos_, TipoConversao::DocuRec, "rbtDocuRec",
                          QStringLiteral("Documentos à Receber"), QRect(125, 38, 180, 17));
}

void TFPrincipal::montaRodape()
{
    lblAguade = criaRotulo(this, "lblAguade", QStringLiteral("..."), 7, 250, negrito());

    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setGeometry(6, 267, 602, 22);
    Barra->setRange(0, 100);
    Barra->setValue(0);
    Barra->setTextVisible(false);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, alturaCliente - alturaRodape, larguraCliente, alturaRodape);
    QPalette cores = StatusBar1->palette();
    cores.setColor(QPalette::Window, QColor(180, 180, 180));  // the active window border
    StatusBar1->setPalette(cores);
    StatusBar1->setAutoFillBackground(true);

    // The connection settings, in the free corner right of the kinds.
    btConexao = criaBotao(this, "btConexao", QStringLiteral("&Conexão..."), ":/imagens/conexao.png",
                          QRect(497, 222, 88, 24));
    btConexao->setToolTip(QStringLiteral("Usuário e senha do banco de dados"));
    connect(btConexao, &QPushButton::clicked, this, &TFPrincipal::btConexaoClick);
}

QString TFPrincipal::tituloPrograma()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

template <typename Acao>
void TFPrincipal::protege(Acao&& acao) noexcept
{
    try {
        acao();
    } catch (const std::exception& falha) {
        mostraErroPadrao(falha.what());
    } catch (...) {
        mostraErroPadrao("Erro inesperado");
    }
}

void TFPrincipal::mostraErroPadrao(const std::string& texto)
{
    try {
        dialogos_.caixa(this, Dialogos::Icone::Erro, tituloPrograma(),
                        QString::fromStdString(textoDaExibicaoDeErro(texto)));
    } catch (...) {
        // Nothing more can be shown; the window stays usable.
    }
}

void TFPrincipal::FormCreate() { rbtProdutos->setChecked(true); }

void TFPrincipal::btAbrirVeltaraClick()
{
    protege([this] {
        // Rolls back a transaction in progress and closes the connection
        // before the chooser opens, whether or not a file is then chosen.
        conversor_.desconectaBanco();
        const QString escolhido =
            dialogos_.escolheArquivo(this, QCoreApplication::applicationDirPath(), QStringLiteral("*.FB (*.FB)"));
        if (escolhido.isEmpty())
            return;
        CaminhoVeltara->setText(QDir::toNativeSeparators(escolhido));
        conversor_.conectaBanco(CaminhoVeltara->text().toStdString());
    });
}

void TFPrincipal::BtabrirClick()
{
    protege([this] {
        const QString escolhido =
            dialogos_.escolheArquivo(this, QCoreApplication::applicationDirPath(), QStringLiteral("*.TXT (*.TXT)"));
        if (escolhido.isEmpty())
            return;
        Caminho->setText(QDir::toNativeSeparators(escolhido));
        conversor_.arquivo().abre(std::filesystem::path(Caminho->text().toStdU16String()));
    });
}

TipoConversao TFPrincipal::tipoEscolhido() const
{
    const int marcado = tipos_->checkedId();
    return marcado < 0 ? TipoConversao::Produtos : static_cast<TipoConversao>(marcado);
}

void TFPrincipal::btOKClick()
{
    protege([this] {
        if (ValidaBanco())
            return;
        if (ValidaArquivo())
            return;
        // The kind is taken now: a click on another kind while the run yields
        // to the message loop does not change it.
        const TipoConversao tipo = tipoEscolhido();
        DesabilitaBotoes();
        btConexao->setEnabled(false);
        executando_ = true;
        struct AoTerminar {
            TFPrincipal& janela;
            ~AoTerminar()
            {
                // Also after a failed run: it has been rolled back, and the
                // operator may choose again and run again.
                janela.executando_ = false;
                janela.HabilitaBotoes();
                janela.btConexao->setEnabled(true);
            }
        } aoTerminar{*this};
        conversor_.Converte(tipo);
    });
}

void TFPrincipal::btSairClick() { close(); }

void TFPrincipal::btConexaoClick()
{
    protege([this] {
        QString usuario = QString::fromStdString(conversor_.dbResult().usuario());
        QString senha = senha_;
        if (!dialogos_.editaConexao(this, usuario, senha))
            return;
        if (usuario.isEmpty())
            usuario = usuarioPadrao;
        senha_ = senha;
        preferencias_.setValue(chaveUsuario, usuario);
        conversor_.dbResult().setUsuario(usuario.toStdString());
        conversor_.dbResult().setSenha(senha_.toStdString());
    });
}

bool TFPrincipal::FormKeyDown(int tecla)
{
    if (tecla != Qt::Key_Escape || conversor_.dbResult().transacao().emAndamento())
        return false;
    close();
    return true;
}

bool TFPrincipal::ValidaBanco()
{
    if (!CaminhoVeltara->text().isEmpty())
        return false;
    alerta("Favor informar o caminho do banco de dados do Veltara!");
    btAbrirVeltara->setFocus();
    return true;
}

bool TFPrincipal::ValidaArquivo()
{
    if (!Caminho->text().isEmpty())
        return false;
    alerta("Favor informar o caminho do arquivo de texto a ser convertido!");
    Btabrir->setFocus();
    return true;
}

void TFPrincipal::DesabilitaBotoes()
{
    for (QPushButton* botao : {btOK, btSair, Btabrir, btAbrirVeltara})
        botao->setEnabled(false);
}

void TFPrincipal::HabilitaBotoes()
{
    for (QPushButton* botao : {btOK, btSair, Btabrir, btAbrirVeltara})
        botao->setEnabled(true);
}

void TFPrincipal::alerta(const std::string& texto)
{
    dialogos_.caixa(this, Dialogos::Icone::Alerta, QStringLiteral("Alerta"), QString::fromStdString(texto));
}

void TFPrincipal::erro(const std::string& texto)
{
    dialogos_.caixa(this, Dialogos::Icone::Erro, QStringLiteral("Erro"), QString::fromStdString(texto));
}

void TFPrincipal::informacao(const std::string& texto)
{
    dialogos_.caixa(this, Dialogos::Icone::Informacao, QStringLiteral("Informação"), QString::fromStdString(texto));
}

void TFPrincipal::mensagem(const std::string& texto)
{
    dialogos_.caixa(this, Dialogos::Icone::Nenhum, tituloPrograma(), QString::fromStdString(texto));
}

void TFPrincipal::barraMaximo(int maximo)
{
    maximoBarra_ = std::max(maximo, 0);
    // A Qt bar whose maximum equals its minimum shows a busy animation; an
    // empty export must leave it simply empty.
    Barra->setMaximum(std::max(maximo, 1));
    pintaBarra();
}

void TFPrincipal::barraPosicao(int posicao)
{
    posicaoBarra_ = posicao;
    pintaBarra();
}

void TFPrincipal::barraAvanca()
{
    ++posicaoBarra_;
    // In a large export one line is a small fraction of a pixel, and painting
    // the bar costs far more than converting the line: it is painted again
    // only when its filled part grows on the screen.
    if (pixelsDaBarra() != pixelsPintados_)
        pintaBarra();
}

int TFPrincipal::pixelsDaBarra() const
{
    if (maximoBarra_ <= 0)
        return 0;
    const long long feitos = std::clamp(posicaoBarra_, 0, maximoBarra_);
    return static_cast<int>(feitos * Barra->width() / maximoBarra_);
}

void TFPrincipal::pintaBarra()
{
    pixelsPintados_ = pixelsDaBarra();
    Barra->setValue(posicaoBarra_);
    // At once: between lines the run does not yield to the message loop.
    Barra->repaint();
}

void TFPrincipal::status(const std::string& texto)
{
    lblAguade->setText(QString::fromStdString(texto));
    lblAguade->adjustSize();
}

void TFPrincipal::processaMensagens() { QCoreApplication::processEvents(); }

bool TFPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == this) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (FormKeyDown(tecla->key()))
            return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFPrincipal::closeEvent(QCloseEvent* evento)
{
    // While a run is yielding to the message loop the engine is in the middle
    // of its work: the window stays until the run ends.
    if (executando_)
        evento->ignore();
    else
        evento->accept();
}

void TFPrincipal::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (centralizada_)
        return;
    centralizada_ = true;
    if (QScreen* tela = screen()) {
        QRect moldura = frameGeometry();
        moldura.moveCenter(tela->availableGeometry().center());
        move(moldura.topLeft());
    }
}

void TFPrincipal::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The two panels are aligned to the top and the status bar to the bottom:
    // they follow the window's width.
    Panel1->setGeometry(0, 0, width(), alturaBanner);
    Panel2->setGeometry(0, alturaBanner, width(), alturaPainelCaminhos);
    StatusBar1->setGeometry(0, height() - alturaRodape, width(), alturaRodape);
}
