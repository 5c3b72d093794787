#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

/// The connection settings: the user name and the password with which the
/// target database is opened. The password field never shows what is typed.
class DialogoConexao : public QDialog {
    Q_OBJECT
public:
    explicit DialogoConexao(QWidget* pai = nullptr);

    void setUsuario(const QString& usuario);
    /// The user name as typed, without blanks around it.
    QString usuario() const;
    void setSenha(const QString& senha);
    QString senha() const;

private:
    void atualizaBotaoOk();

    QLineEdit* edUsuario_;
    QLineEdit* edSenha_;
    QDialogButtonBox* botoes_;
};
