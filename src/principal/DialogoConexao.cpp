/*
 * Builds the connection settings dialog: a form with the user name and a masked password field, a
 * note, and OK/Cancel buttons that close the dialog as accepted or rejected. The caller fills the
 * fields with the setters before exec and reads them with the getters after. The OK button stays
 * disabled while the trimmed user name is empty, and this is checked again on every change to that
 * field.
 */
#include "principal/DialogoConexao.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogoConexao::DialogoConexao(QWidget* pai)
    : QDialog(pai), edUsuario_(new QLineEdit(this)), edSenha_(new QLineEdit(this)),
      botoes_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("DialogoConexao"));
    setWindowTitle(QStringLiteral("Conexão com o banco de dados"));
    edUsuario_->setObjectName(QStringLiteral("edUsuario"));
    edSenha_->setObjectName(QStringLiteral("edSenha"));
    edSenha_->setEchoMode(QLineEdit::Password);
    // Sets the texts explicitly instead of leaving the standard texts Qt supplies for these
    // buttons.
    botoes_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Usuário:"), edUsuario_);
    campos->addRow(QStringLiteral("S&enha:"), edSenha_);
    auto* nota = new QLabel(QStringLiteral("Valem a partir da próxima abertura do banco de dados.\n"
                                           "A senha fica só na memória enquanto o programa está aberto."),
                            this);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addWidget(nota);
    coluna->addWidget(botoes_);

    connect(botoes_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edUsuario_, &QLineEdit::textChanged, this, &DialogoConexao::atualizaBotaoOk);
    // Runs once here so the dialog opens with OK disabled when no name is given; a later
    // setUsuario emits textChanged and checks again.
    atualizaBotaoOk();
}

void DialogoConexao::setUsuario(const QString& usuario) { edUsuario_->setText(usuario); }
// For example, "  SYSDBA " gives "SYSDBA", and a name of blanks only gives empty text, which keeps
// OK disabled.
QString DialogoConexao::usuario() const { return edUsuario_->text().trimmed(); }
void DialogoConexao::setSenha(const QString& senha) { edSenha_->setText(senha); }
QString DialogoConexao::senha() const { return edSenha_->text(); }

void DialogoConexao::atualizaBotaoOk()
{
    // The connection needs a user name; the password may be empty (the
    // embedded engine does not ask for one).
    botoes_->button(QDialogButtonBox::Ok)->setEnabled(!usuario().isEmpty());
}
