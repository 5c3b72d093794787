/*
 * Implements Dialogos with Qt: each call builds a modal dialog on the stack, runs exec and returns
 * what the operator did. Message boxes get their line breaks normalised and show plain text. The
 * chooser returns only an existing file or empty text. The connection dialog writes back to its
 * arguments only when the operator confirms.
 */
#include "principal/DialogosQt.h"

#include "principal/DialogoConexao.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconeDaCaixa(Dialogos::Icone icone)
{
    switch (icone) {
    case Dialogos::Icone::Alerta: return QMessageBox::Warning;
    case Dialogos::Icone::Erro: return QMessageBox::Critical;
    case Dialogos::Icone::Informacao: return QMessageBox::Information;
    case Dialogos::Icone::Nenhum: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void DialogosQt::caixa(QWidget* pai, Icone icone, const QString& titulo, const QString& texto)
{
    // The run's messages break their lines with a lone CR, which a Qt label
    // would not show as a break.
    QString linhas = texto;
    // CR LF must be replaced before a lone CR, or "a\r\nb" would become "a\n\nb" with an empty
    // line.
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox caixa(iconeDaCaixa(icone), titulo, linhas, QMessageBox::Ok, pai);
    // Plain text keeps a message containing "<" from being read as rich text markup.
    caixa.setTextFormat(Qt::PlainText);
    caixa.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caixa.exec();
}

QString DialogosQt::escolheArquivo(QWidget* pai, const QString& pasta, const QString& filtro)
{
    QFileDialog escolha(pai, QStringLiteral("Abrir"), pasta, filtro);
    escolha.setAcceptMode(QFileDialog::AcceptOpen);
    // Only one file that already exists can be chosen.
    escolha.setFileMode(QFileDialog::ExistingFile);
    if (escolha.exec() != QDialog::Accepted || escolha.selectedFiles().isEmpty())
        return {};
    return escolha.selectedFiles().constFirst();
}

bool DialogosQt::editaConexao(QWidget* pai, QString& usuario, QString& senha)
{
    DialogoConexao dialogo(pai);
    dialogo.setUsuario(usuario);
    dialogo.setSenha(senha);
    // On cancel the caller's user name and password stay untouched.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    usuario = dialogo.usuario();
    senha = dialogo.senha();
    return true;
}
