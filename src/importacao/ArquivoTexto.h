#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// The source text file cannot be opened, reopened or read. The message is
/// UTF-8 and names the file.
class ErroArquivoTexto : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The export being converted, read line by line in large blocks with
/// constant memory (besides the longest line).
///
/// Reading rules: a line ends at LF or CR LF, which is not part of it; a CR
/// that does not end a line is dropped; a byte 26 (Ctrl-Z) where a line would
/// begin ends the file, and inside a line it ends the line's text, the rest up
/// to the line break being skipped; a last line without a break is a line, and
/// so is an empty one.
class ArquivoTexto {
public:
    /// Size of the blocks read from the file.
    static constexpr std::size_t tamanhoBloco = 64 * 1024;

    ArquivoTexto();
    ~ArquivoTexto();
    ArquivoTexto(ArquivoTexto&&) noexcept;
    ArquivoTexto& operator=(ArquivoTexto&&) noexcept;

    /// Opens the file for reading from its first line, replacing the file open
    /// before. On failure throws ErroArquivoTexto and no file is left open or
    /// chosen.
    void abre(const std::filesystem::path& caminho);

    /// Whether a file is open for reading.
    bool aberto() const;

    /// The file chosen by the last successful `abre` (empty if none).
    const std::filesystem::path& caminho() const;

    /// Reopens the chosen file by its name, so that the next `leLinha` gives
    /// its first line as it is now on disk. Throws ErroArquivoTexto when no
    /// file was chosen or it can no longer be opened or read; the file then
    /// stays closed, still chosen, and the next `reinicia` tries again.
    void reinicia();

    /// Reads the next line into `linha` (without its line break). Returns
    /// false, with `linha` empty, at the end of the file. Throws
    /// ErroArquivoTexto on a read error or when no file is open.
    bool leLinha(std::string& linha);

private:
    struct FechaArquivo {
        void operator()(std::FILE* arquivo) const noexcept;
    };

    void abreCaminho(const std::filesystem::path& caminho, const char* mensagemFalha);
    bool preencheBloco();

    std::filesystem::path caminho_;
    std::unique_ptr<std::FILE, FechaArquivo> arquivo_;
    std::vector<char> bloco_;
    std::size_t posicao_ = 0;
    std::size_t fimBloco_ = 0;
    bool terminou_ = false;
};
