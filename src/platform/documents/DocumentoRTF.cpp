#include "platform/documents/DocumentoRTF.h"

#include "platform/documents/ArchivoRegular.h"
#include "platform/documents/PaginasCodigos.h"
#include "platform/documents/PalabrasRTF.h"
#include "platform/vcl/Excepciones.h"

#include <algorithm>
#include <cstdint>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Deeper group nesting than this is not a real document.
constexpr std::size_t kProfundidadMaxima = 1024;
// Longest control word the reader keeps (the format allows 32 letters).
constexpr int kLetrasMaximas = 32;

// Texto is appended to the output; Ignorar drops text but still lets document-wide words act;
// Fuentes feeds EntradaFuente.
enum class Destino { Texto, Ignorar, Fuentes };

// AbrirGrupo copies the parent into each new group, so every field is inherited except upr and
// asterisco, which belong only to the group that set them.
struct Grupo {
    Destino destino = Destino::Texto;
    int uc = 1;              // characters to skip after \uN
    int fuente = -1;         // current font, -1 = the default one
    bool upr = false;        // this group is an \upr
    Destino destinoUpr = Destino::Texto;  // the destination the \upr group had before it
    bool asterisco = false;  // \* seen: the next destination word is optional
};

// In PaginaActual a positive pagina wins over the page implied by juego.
struct Fuente {
    int juego = -1;   // \fcharset
    int pagina = 0;   // \cpg
};

class LectorRTF {
public:
    // p_ and fin_ point into datos, which must outlive the reader.
    explicit LectorRTF(const QByteArray& datos) : p_(datos.constData()), fin_(p_ + datos.size()) {
        salida_.reserve(datos.size() / 2);
    }

    QString Leer() {
        Cabecera();
        while (p_ < fin_) {
            const char c = *p_++;
            if (c == '{') {
                AbrirGrupo();
            } else if (c == '}') {
                // Closing the outermost group stops reading, so anything after the final brace is
                // ignored.
                if (!CerrarGrupo()) break;
            } else if (c == '\\') {
                Control();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // Line ends of the file itself are not text.
            } else if (Saltando()) {
                --saltar_;
            } else if (grupos_.back().destino == Destino::Texto) {
                if (c == '\t') Caracter(u'\t');
                else Byte(static_cast<unsigned char>(c));
            }
        }
        // A brace still open at the end of the data means the file was cut short.
        if (!grupos_.empty()) throw vcl::Exception(QStringLiteral("The rich-text file is incomplete."));
        Volcar();
        // A final \par leaves no empty last line: "Hi", \par and the closing brace give "Hi",
        // because nothing followed the break recorded in finParrafo_.
        if (finParrafo_ == salida_.size() && salida_.endsWith(QLatin1String("\r\n"))) salida_.chop(2);
        return salida_;
    }

private:
    // p_ is left on the opening brace, so the main loop opens the first group.
    void Cabecera() {
        const char* q = p_;
        if (fin_ - q >= 3 && std::string_view(q, 3) == "\xEF\xBB\xBF") q += 3;
        while (q < fin_ && (*q == ' ' || *q == '\t' || *q == '\r' || *q == '\n')) ++q;
        if (fin_ - q < 5 || std::string_view(q, 5) != "{\\rtf")
            throw vcl::Exception(QStringLiteral("The file is not a rich-text (RTF) document."));
        p_ = q;
    }

    bool Saltando() const { return saltar_ > 0; }

    void AbrirGrupo() {
        Volcar();
        saltar_ = 0;
        if (grupos_.size() >= kProfundidadMaxima)
            throw vcl::Exception(QStringLiteral("The rich-text file nests its groups too deeply."));
        Grupo nuevo = grupos_.empty() ? Grupo{} : grupos_.back();
        nuevo.upr = false;
        nuevo.asterisco = false;
        grupos_.push_back(nuevo);
    }

    // False when the outermost group closed: the document ends there.
    bool CerrarGrupo() {
        Volcar();
        saltar_ = 0;
        if (grupos_.empty()) return false;
        grupos_.pop_back();
        return !grupos_.empty();
    }

    // Called after a backslash. \' and \* are handled before the skip check: \' reads its digits
    // and counts as one skipped character itself, and \* only marks the group.
    void Control() {
        if (p_ >= fin_) return;
        if (grupos_.empty()) return;
        const char c = *p_;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            Palabra();
            return;
        }
        ++p_;
        if (c == '\'') {
            Hexadecimal();
            return;
        }
        if (c == '*') {
            grupos_.back().asterisco = true;
            return;
        }
        if (Saltando()) {
            --saltar_;
            return;
        }
        if (grupos_.back().destino != Destino::Texto) return;
        switch (c) {
            // Escaped braces and backslash are literal bytes, decoded like other text.
            case '\\': case '{': case '}': Byte(static_cast<unsigned char>(c)); break;
            case '~': Caracter(u'\u00A0'); break;
            case '_': Caracter(u'\u2011'); break;
            // A backslash before a raw line break acts as \par.
            case '\r': case '\n': Parrafo(); break;
            default: break;  // \- optional hyphen, \: index entry, \| formula: nothing to show
        }
    }

    // With fewer than two hex digits the escape is dropped and the offending character is left to
    // be read as ordinary text; "\'41" yields byte 0x41 in the current page.
    void Hexadecimal() {
        int valor = 0;
        for (int i = 0; i < 2; ++i) {
            if (p_ >= fin_) return;
            const int d = DigitoHex(*p_);
            if (d < 0) return;
            valor = valor * 16 + d;
            ++p_;
        }
        if (Saltando()) {
            --saltar_;
            return;
        }
        if (grupos_.back().destino == Destino::Texto) Byte(static_cast<unsigned char>(valor));
    }

    static int DigitoHex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The single space after a word delimits it and is not text. Digits stop accumulating at ten
    // billion to avoid overflow and are then clamped to int, so \bin99999999999 gives INT32_MAX.
    void Palabra() {
        const char* inicio = p_;
        while (p_ < fin_ && ((*p_ >= 'a' && *p_ <= 'z') || (*p_ >= 'A' && *p_ <= 'Z'))) ++p_;
        const std::string_view letras(inicio, p_ - inicio);
        bool hayParametro = false;
        bool negativo = false;
        long long valor = 0;
        // A minus counts only when a digit follows it; otherwise the hyphen stays in the input.
        if (p_ < fin_ && *p_ == '-' && p_ + 1 < fin_ && *(p_ + 1) >= '0' && *(p_ + 1) <= '9') {
            negativo = true;
            ++p_;
        }
        while (p_ < fin_ && *p_ >= '0' && *p_ <= '9') {
            hayParametro = true;
            if (valor < 10000000000LL) valor = valor * 10 + (*p_ - '0');
            ++p_;
        }
        if (p_ < fin_ && *p_ == ' ') ++p_;
        if (negativo) valor = -valor;
        const int parametro = static_cast<int>(std::clamp<long long>(valor, INT32_MIN, INT32_MAX));
        const PalabraRTF palabra =
            letras.size() > kLetrasMaximas ? PalabraRTF{} : ClasificarPalabraRTF(letras);
        Accion(palabra, hayParametro, parametro);
    }

    void Accion(const PalabraRTF& palabra, bool hayParametro, int parametro) {
        Grupo& grupo = grupos_.back();
        const bool asterisco = grupo.asterisco;
        grupo.asterisco = false;

        // Binary data is skipped whatever the destination, so its bytes never look like RTF.
        if (palabra.accion == AccionRTF::Binario) {
            const long long n = std::max(0, parametro);
            p_ += std::min<long long>(n, fin_ - p_);
            if (Saltando()) --saltar_;
            return;
        }
        if (palabra.accion == AccionRTF::Ud) {
            if (grupos_.size() >= 2 && grupos_[grupos_.size() - 2].upr)
                grupo.destino = grupos_[grupos_.size() - 2].destinoUpr;
            return;
        }
        if (asterisco && palabra.accion != AccionRTF::TablaFuentes && palabra.accion != AccionRTF::Upr) {
            // An optional destination that is not read as text.
            Volcar();
            grupo.destino = Destino::Ignorar;
            return;
        }
        if (Saltando()) {
            --saltar_;
            return;
        }
        switch (palabra.accion) {
            case AccionRTF::Destino:
                Volcar();
                grupo.destino = Destino::Ignorar;
                return;
            case AccionRTF::TablaFuentes:
                Volcar();
                grupo.destino = Destino::Fuentes;
                return;
            case AccionRTF::Upr:
                Volcar();
                grupo.upr = true;
                grupo.destinoUpr = grupo.destino;
                grupo.destino = Destino::Ignorar;
                return;
            case AccionRTF::SaltoUnicode:
                // The count is bounded to 0..1000.
                if (hayParametro) grupo.uc = std::clamp(parametro, 0, 1000);
                return;
            case AccionRTF::PaginaAnsi:
                if (hayParametro) paginaDocumento_ = parametro;
                return;
            case AccionRTF::JuegoAnsi: paginaDocumento_ = 1252; return;
            case AccionRTF::JuegoMac: paginaDocumento_ = 10000; return;
            case AccionRTF::JuegoPc: paginaDocumento_ = 437; return;
            case AccionRTF::JuegoPca: paginaDocumento_ = 850; return;
            case AccionRTF::FuenteDefecto:
                if (hayParametro) fuenteDefecto_ = parametro;
                return;
            default:
                break;
        }
        if (grupo.destino == Destino::Fuentes) {
            EntradaFuente(palabra.accion, parametro);
            return;
        }
        if (grupo.destino != Destino::Texto) return;
        switch (palabra.accion) {
            case AccionRTF::Caracter: Caracter(palabra.caracter); break;
            case AccionRTF::Parrafo: Parrafo(); break;
            case AccionRTF::Linea: Salto(); break;
            // A cell end writes no tab itself: the tab goes before the next text, so a row a|b
            // gives "a\tb\r\n" with no trailing tab, while a second \cell with nothing between
            // writes the pending tab at once and keeps the empty cell.
            case AccionRTF::Celda:
                Caracter(0);
                if (celdaPendiente_) salida_.append(u'\t');
                celdaPendiente_ = true;
                break;
            case AccionRTF::Fila:
                Volcar();
                celdaPendiente_ = false;
                Salto();
                break;
            case AccionRTF::Unicode: {
                const int codigo = parametro < 0 ? parametro + 65536 : parametro;
                if (codigo >= 0 && codigo <= 0xFFFF) Caracter(static_cast<char16_t>(codigo));
                saltar_ = grupo.uc;
                break;
            }
            case AccionRTF::Fuente:
                Volcar();
                // Flushed before the change, because the new font may use another code page.
                grupo.fuente = parametro;
                break;
            case AccionRTF::Normal:
                Volcar();
                grupo.fuente = -1;
                break;
            default: break;
        }
    }

    // Inside the table \fN starts an entry that \fcharset and \cpg then fill. Past 4096 fonts new
    // numbers are ignored, but entries already stored can still change.
    void EntradaFuente(AccionRTF accion, int parametro) {
        // Only a bounded number of fonts is remembered; a real font table is far smaller.
        constexpr std::size_t kFuentesMaximas = 4096;
        if (accion == AccionRTF::Fuente) {
            fuenteEntrada_ = parametro;
            return;
        }
        if (accion != AccionRTF::JuegoFuente && accion != AccionRTF::PaginaFuente) return;
        if (fuentes_.size() >= kFuentesMaximas && !fuentes_.count(fuenteEntrada_)) return;
        Fuente& fuente = fuentes_[fuenteEntrada_];
        if (accion == AccionRTF::JuegoFuente) fuente.juego = parametro;
        else fuente.pagina = parametro;
    }

    // Falls back from the group's font to \deff, then from the font's \cpg to its \fcharset, then
    // to the document's page, and finally to 1252.
    int PaginaActual() const {
        const int numero = grupos_.back().fuente >= 0 ? grupos_.back().fuente : fuenteDefecto_;
        const auto it = fuentes_.find(numero);
        if (it != fuentes_.end()) {
            if (it->second.pagina > 0) return it->second.pagina;
            const int pagina = PaginaDeJuegoCaracteres(it->second.juego);
            if (pagina > 0) return pagina;
        }
        return paginaDocumento_ > 0 ? paginaDocumento_ : 1252;
    }

    void Byte(unsigned char b) {
        if (celdaPendiente_) {
            celdaPendiente_ = false;
            Volcar();
            salida_.append(u'\t');
        }
        // The page is fixed when a run starts; font changes flush first, so one run never mixes
        // pages.
        if (bytes_.isEmpty()) paginaBytes_ = PaginaActual();
        bytes_.append(static_cast<char>(b));
    }

    // Appends a character; 0 only brings the pending bytes out.
    void Caracter(char16_t c) {
        Volcar();
        if (c == 0) return;
        if (celdaPendiente_) {
            celdaPendiente_ = false;
            salida_.append(u'\t');
        }
        salida_.append(QChar(c));
    }

    void Salto() {
        Caracter(0);
        salida_.append(QLatin1String("\r\n"));
    }

    void Parrafo() {
        Salto();
        // Records where the output stood after this break, so Leer can drop a trailing one.
        finParrafo_ = salida_.size();
    }

    void Volcar() {
        if (bytes_.isEmpty()) return;
        salida_.append(decodificadores_.Decodificar(paginaBytes_, bytes_));
        bytes_.clear();
    }

    const char* p_;
    const char* fin_;
    std::vector<Grupo> grupos_;
    QString salida_;
    QByteArray bytes_;            // 8-bit text not yet decoded
    int paginaBytes_ = 1252;      // the code page of those bytes
    int paginaDocumento_ = 0;     // \ansicpg or the character set word
    int fuenteDefecto_ = -1;
    int fuenteEntrada_ = -1;      // the font-table entry being read
    std::unordered_map<int, Fuente> fuentes_;
    DecodificadoresPaginas decodificadores_;
    int saltar_ = 0;              // characters still to skip after \uN
    bool celdaPendiente_ = false; // a cell ended; a tab goes before any further text
    qsizetype finParrafo_ = -1;   // output length right after the last \par
};

}  // namespace

// Each call uses a fresh reader that borrows datos's buffer while it runs.
QString LeerDocumentoRTF(const QByteArray& datos) {
    return LectorRTF(datos).Leer();
}

QString LeerDocumentoRTF(const QString& ruta) {
    return LeerDocumentoRTF(LeerArchivoRegular(ruta));
}

}  // namespace platform
