#pragma once

#include <QString>

class QWidget;

/// Everything the window shows that waits for the operator: the message
/// boxes, the file choosers and the connection settings dialog. The program
/// uses the Qt dialogs (DialogosQt); the window's tests put a recorder in
/// their place, so that no test ever opens a modal dialog.
class Dialogos {
public:
    enum class Icone { Nenhum, Alerta, Erro, Informacao };

    virtual ~Dialogos() = default;

    /// A message box with one "OK" button; returns once it is pressed.
    /// Line breaks in `texto` may be CR, LF or CR LF.
    virtual void caixa(QWidget* pai, Icone icone, const QString& titulo, const QString& texto) = 0;

    /// A file-open chooser starting in `pasta` with one filter, written as Qt
    /// writes it ("*.FB (*.FB)"). The full path chosen, or empty text when the
    /// operator cancels.
    virtual QString escolheArquivo(QWidget* pai, const QString& pasta, const QString& filtro) = 0;

    /// The connection settings dialog, filled with `usuario` and `senha`;
    /// returns true with both updated when the operator confirms.
    virtual bool editaConexao(QWidget* pai, QString& usuario, QString& senha) = 0;
};
