#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle("Conversor Tavrin");
    janela.show();
    return aplicacao.exec();
}
