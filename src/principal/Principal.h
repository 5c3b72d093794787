#pragma once

#include "importacao/Conversor.h"
#include "operador/Operador.h"

#include <QString>
#include <QWidget>

class Dialogos;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSettings;
class QStatusBar;

/// The program's one window: the operator chooses the target database and the
/// export, picks the kind of record and starts the run. The window owns the
/// engine (connection, transaction, open export) for its whole life and is the
/// operator the engine shows its boxes, gauge and status through.
///
/// Every handler catches what it raises and shows it in the error box titled
/// with the program's title; nothing ever leaves a handler into Qt's loop.
class TFPrincipal : public QWidget, public Operador {
    Q_OBJECT
public:
    /// `dialogos` shows the boxes and the choosers; `preferencias` keeps the
    /// connection's user name between runs of the program.
    TFPrincipal(Dialogos& dialogos, QSettings& preferencias, QWidget* pai = nullptr);
    ~TFPrincipal() override;

    // Handlers of the window's events.
    void FormCreate();
    void btAbrirVeltaraClick();
    void BtabrirClick();
    void btOKClick();
    void btSairClick();
    void btConexaoClick();
    /// Esc closes the window while no transaction is in progress; returns true
    /// when the key was taken.
    bool FormKeyDown(int tecla);

    /// True when the run must not start: a path box is empty.
    bool ValidaBanco();
    bool ValidaArquivo();
    void DesabilitaBotoes();
    void HabilitaBotoes();

    Conversor& conversor() { return conversor_; }

    /// The name of the program file without its extension.
    static QString tituloPrograma();

    // What a run shows.
    void alerta(const std::string& texto) override;
    void erro(const std::string& texto) override;
    void informacao(const std::string& texto) override;
    void mensagem(const std::string& texto) override;
    void barraMaximo(int maximo) override;
    void barraPosicao(int posicao) override;
    void barraAvanca() override;
    void status(const std::string& texto) override;
    void processaMensagens() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void montaBanner();
    void montaCaminhos();
    void montaTipos();
    void montaRodape();
    TipoConversao tipoEscolhido() const;
    void mostraErroPadrao(const std::string& texto);
    int pixelsDaBarra() const;
    void pintaBarra();
    template <typename Acao>
    void protege(Acao&& acao) noexcept;

    Dialogos& dialogos_;
    QSettings& preferencias_;
    Conversor conversor_;
    QString senha_;
    bool executando_ = false;
    bool centralizada_ = false;
    // The gauge as the run moves it; Barra is told only when its filled part
    // changes on the screen.
    int maximoBarra_ = 0;
    int posicaoBarra_ = 0;
    int pixelsPintados_ = 0;

    QFrame* Panel1;
    QLabel* Image;
    QLabel* Label1;
    QFrame* Panel2;
    QLabel* Label3;
    QLineEdit* CaminhoVeltara;
    QPushButton* btAbrirVeltara;
    QLabel* Label2;
    QLineEdit* Caminho;
    QPushButton* Btabrir;
    QPushButton* btOK;
    QPushButton* btSair;
    QGroupBox* GroupBox2;
    QRadioButton* rbtProdutos;
    QRadioButton* rbtClientes;
    QRadioButton* rbtFornecedores;
    QRadioButton* rbtInventario;
    QRadioButton* rbtDocuRec;
    QButtonGroup* tipos_;
    QLabel* lblAguade;
    QProgressBar* Barra;
    QStatusBar* StatusBar1;
    QPushButton* btConexao;
};
