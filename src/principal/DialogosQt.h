#pragma once

#include "Dialogos.h"

/// The program's dialogs: QMessageBox, QFileDialog and DialogoConexao, each
/// modal to the window that asks.
class DialogosQt final : public Dialogos {
public:
    void caixa(QWidget* pai, Icone icone, const QString& titulo, const QString& texto) override;
    QString escolheArquivo(QWidget* pai, const QString& pasta, const QString& filtro) override;
    bool editaConexao(QWidget* pai, QString& usuario, QString& senha) override;
};
