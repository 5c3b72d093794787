#include <cstdio>

int main()
{
    std::fputs("conversor-cli: ainda não disponível.\n", stderr);
    return 2;
}
