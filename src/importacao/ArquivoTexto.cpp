#include "importacao/ArquivoTexto.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char fimDeArquivo = 26; // Ctrl-Z

std::string emUtf8(const std::filesystem::path& caminho)
{
    const std::u8string texto = caminho.u8string();
    return std::string(texto.begin(), texto.end());
}

std::string mensagemSobre(const char* antes, const std::filesystem::path& caminho,
                          const char* depois)
{
    return antes + emUtf8(caminho) + depois;
}

// Binary mode: the line breaks are the reader's business, and a Ctrl-Z must
// reach it as a byte.
std::FILE* abreParaLeitura(const std::filesystem::path& caminho)
{
#ifdef _WIN32
    return _wfopen(caminho.c_str(), L"rb");
#else
    return std::fopen(caminho.c_str(), "rb");
#endif
}

void tiraRetornos(std::string& linha)
{
    const auto primeiro = linha.find('\r');
    if (primeiro != std::string::npos)
        linha.erase(std::remove(linha.begin() + static_cast<std::ptrdiff_t>(primeiro), linha.end(), '\r'),
                    linha.end());
}

} // namespace

void ArquivoTexto::FechaArquivo::operator()(std::FILE* arquivo) const noexcept
{
    std::fclose(arquivo);
}

ArquivoTexto::ArquivoTexto() = default;
ArquivoTexto::~ArquivoTexto() = default;
ArquivoTexto::ArquivoTexto(ArquivoTexto&&) noexcept = default;
ArquivoTexto& ArquivoTexto::operator=(ArquivoTexto&&) noexcept = default;

void ArquivoTexto::abre(const std::filesystem::path& caminho)
{
    std::filesystem::path novo = caminho; // the argument may be our own caminho_
    arquivo_.reset();
    caminho_.clear();
    abreCaminho(novo, "Não foi possível abrir o arquivo \"");
    caminho_ = std::move(novo);
}

bool ArquivoTexto::aberto() const
{
    return arquivo_ != nullptr;
}

const std::filesystem::path& ArquivoTexto::caminho() const
{
    return caminho_;
}

void ArquivoTexto::reinicia()
{
    if (caminho_.empty())
        throw ErroArquivoTexto("Nenhum arquivo texto foi escolhido para leitura.");
    abreCaminho(caminho_, "Não foi possível reabrir o arquivo \"");
}

void ArquivoTexto::abreCaminho(const std::filesystem::path& caminho, const char* mensagemFalha)
{
    arquivo_.reset();
    posicao_ = 0;
    fimBloco_ = 0;
    terminou_ = false;
    if (bloco_.empty())
        bloco_.resize(tamanhoBloco);

    std::unique_ptr<std::FILE, FechaArquivo> novo(abreParaLeitura(caminho));
    // The first block is read at once, so that what opens but cannot be read
    // (a folder, for one) fails here and not on the first line.
    if (novo)
        fimBloco_ = std::fread(bloco_.data(), 1, bloco_.size(), novo.get());
    if (!novo || std::ferror(novo.get())) {
        fimBloco_ = 0;
        throw ErroArquivoTexto(mensagemSobre(mensagemFalha, caminho, "\" para leitura."));
    }
    arquivo_ = std::move(novo);
}

bool ArquivoTexto::preencheBloco()
{
    posicao_ = 0;
    fimBloco_ = std::fread(bloco_.data(), 1, bloco_.size(), arquivo_.get());
    if (std::ferror(arquivo_.get())) {
        fimBloco_ = 0;
        throw ErroArquivoTexto(mensagemSobre("Erro ao ler o arquivo \"", caminho_, "\"."));
    }
    return fimBloco_ > 0;
}

bool ArquivoTexto::leLinha(std::string& linha)
{
    linha.clear();
    if (!arquivo_)
        throw ErroArquivoTexto("Nenhum arquivo texto está aberto para leitura.");
    if (terminou_)
        return false;
    if (posicao_ == fimBloco_ && !preencheBloco()) {
        terminou_ = true;
        return false;
    }
    if (bloco_[posicao_] == fimDeArquivo) {
        terminou_ = true;
        return false;
    }

    bool textoCortado = false; // a Ctrl-Z ended the text; skip to the line break
    for (;;) {
        const char* const inicio = bloco_.data() + posicao_;
        const std::size_t disponivel = fimBloco_ - posicao_;
        const auto* quebra = static_cast<const char*>(std::memchr(inicio, '\n', disponivel));
        const std::size_t ateQuebra = quebra ? static_cast<std::size_t>(quebra - inicio) : disponivel;
        if (!textoCortado) {
            const auto* ctrlZ = static_cast<const char*>(std::memchr(inicio, fimDeArquivo, ateQuebra));
            linha.append(inicio, ctrlZ ? static_cast<std::size_t>(ctrlZ - inicio) : ateQuebra);
            textoCortado = ctrlZ != nullptr;
        }
        if (quebra) {
            posicao_ += ateQuebra + 1;
            break;
        }
        if (!preencheBloco()) {
            terminou_ = true;
            break;
        }
    }
    // CR LF ends the line and a lone CR is dropped: either way no CR stays.
    tiraRetornos(linha);
    return true;
}
