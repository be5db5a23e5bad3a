#include "platform/documents/TextoWordML.h"

#include "platform/vcl/Excepciones.h"

#include <pugixml.hpp>

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

constexpr const char* kNsWord[] = {"http://schemas.openxmlformats.org/wordprocessingml/2006/main",
                                   "http://purl.oclc.org/ooxml/wordprocessingml/main"};
constexpr const char* kNsCompatibilidad[] = {"http://schemas.openxmlformats.org/markup-compatibility/2006"};
constexpr const char* kNsMatematicas[] = {"http://schemas.openxmlformats.org/officeDocument/2006/math",
                                          "http://purl.oclc.org/ooxml/officeDocument/math"};

enum class Tipo {
    Otro,           // walked through: its content counts
    Documento, Cuerpo,
    Omitir,         // properties, deletions, instructions: nothing inside is text
    Parrafo, Fila, Celda,
    Texto, Tab, Salto, Guion, CampoCaracter, CajaTexto,
    Alternativa, Opcion, Reserva,
};

// Element names are compared with the prefixes that the root element binds to the
// WordprocessingML, markup-compatibility and math namespaces.
class Nombres {
public:
    explicit Nombres(pugi::xml_node raiz) {
        for (pugi::xml_attribute a : raiz.attributes()) {
            const std::string_view nombre = a.name();
            std::string prefijo;
            if (nombre == "xmlns") prefijo.clear();
            else if (nombre.substr(0, 6) == "xmlns:") prefijo = std::string(nombre.substr(6)) + ":";
            else continue;
            for (const char* ns : kNsWord)
                if (!std::strcmp(a.value(), ns)) Anadir(prefijo, Word());
            for (const char* ns : kNsCompatibilidad)
                if (!std::strcmp(a.value(), ns)) Anadir(prefijo, Compatibilidad());
            for (const char* ns : kNsMatematicas)
                if (!std::strcmp(a.value(), ns)) Anadir(prefijo, {{"t", Tipo::Texto}});
        }
    }

    Nombres(const Nombres&) = delete;  // the map's keys point into this object
    Nombres& operator=(const Nombres&) = delete;

    Tipo Clasificar(const char* nombre) const {
        const auto it = tipos_.find(nombre);
        return it == tipos_.end() ? Tipo::Otro : it->second;
    }

private:
    using Lista = std::vector<std::pair<const char*, Tipo>>;

    static Lista Word() {
        return {{"document", Tipo::Documento}, {"body", Tipo::Cuerpo},
                {"p", Tipo::Parrafo}, {"tr", Tipo::Fila}, {"tc", Tipo::Celda}, {"t", Tipo::Texto},
                {"tab", Tipo::Tab}, {"ptab", Tipo::Tab}, {"br", Tipo::Salto}, {"cr", Tipo::Salto},
                {"noBreakHyphen", Tipo::Guion}, {"fldChar", Tipo::CampoCaracter},
                {"txbxContent", Tipo::CajaTexto},
                {"pPr", Tipo::Omitir}, {"rPr", Tipo::Omitir}, {"sectPr", Tipo::Omitir},
                {"tblPr", Tipo::Omitir}, {"tblGrid", Tipo::Omitir}, {"trPr", Tipo::Omitir},
                {"tcPr", Tipo::Omitir}, {"sdtPr", Tipo::Omitir}, {"sdtEndPr", Tipo::Omitir},
                {"tblPrEx", Tipo::Omitir}, {"del", Tipo::Omitir}, {"moveFrom", Tipo::Omitir},
                {"instrText", Tipo::Omitir}, {"delText", Tipo::Omitir},
                {"delInstrText", Tipo::Omitir}, {"fldData", Tipo::Omitir},
                {"footnoteReference", Tipo::Omitir}, {"endnoteReference", Tipo::Omitir},
                {"commentReference", Tipo::Omitir}, {"softHyphen", Tipo::Omitir},
                {"sym", Tipo::Omitir}};
    }
    static Lista Compatibilidad() {
        return {{"AlternateContent", Tipo::Alternativa}, {"Choice", Tipo::Opcion}, {"Fallback", Tipo::Reserva}};
    }

    void Anadir(const std::string& prefijo, const Lista& lista) {
        for (const auto& [local, tipo] : lista) {
            nombres_.push_back(prefijo + local);
            tipos_[nombres_.back()] = tipo;
        }
    }

    std::deque<std::string> nombres_;  // the keys of tipos_ point into these
    std::unordered_map<std::string_view, Tipo> tipos_;
};

// What a run of text is being added to: the body (or a text box), a table row or a cell.
struct Marco {
    Tipo tipo;
    bool primero = true;                      // nothing written into it yet
    std::vector<pugi::xml_node> cajas;        // text boxes anchored in this paragraph
};

class Lector {
public:
    explicit Lector(const Nombres& nombres) : nombres_(nombres) {}

    QString Leer(pugi::xml_node cuerpo) {
        marcos_.push_back(Marco{Tipo::Otro, true, {}});
        pila_.push_back({cuerpo, Paso::Hijos});
        while (!pila_.empty()) {
            const Paso paso = pila_.back();
            pila_.pop_back();
            if (paso.fase == Paso::Entrar) Entrar(paso.nodo);
            else if (paso.fase == Paso::Hijos) Hijos(paso.nodo);
            else Salir(paso.nodo);
        }
        return salida_;
    }

private:
    struct Paso {
        enum Fase { Entrar, Hijos, Salir };
        pugi::xml_node nodo;
        Fase fase;
    };

    // Visits the children of a node, one after another; the stack grows with the depth of
    // the document, never with its breadth.
    void Hijos(pugi::xml_node nodo) {
        if (pugi::xml_node primero = nodo.first_child()) pila_.push_back({primero, Paso::Entrar});
    }

    void Entrar(pugi::xml_node nodo) {
        if (pugi::xml_node siguiente = nodo.next_sibling()) pila_.push_back({siguiente, Paso::Entrar});
        if (nodo.type() != pugi::node_element) return;
        const Tipo tipo = nombres_.Clasificar(nodo.name());
        switch (tipo) {
            case Tipo::Omitir: return;
            case Tipo::Parrafo:
            case Tipo::Fila:
                Separar();
                Apilar(tipo);
                pila_.push_back({nodo, Paso::Salir});
                Hijos(nodo);
                return;
            case Tipo::Celda:
                if (marcos_.back().tipo == Tipo::Fila) {
                    if (!marcos_.back().primero) salida_.append(u'\t');
                    marcos_.back().primero = false;
                }
                Apilar(tipo);
                pila_.push_back({nodo, Paso::Salir});
                Hijos(nodo);
                return;
            case Tipo::Texto:
                if (Visible()) {
                    const char* texto = nodo.text().get();
                    salida_.append(QString::fromUtf8(texto, qsizetype(std::strlen(texto))));
                }
                return;
            case Tipo::Tab:
                if (Visible()) salida_.append(u'\t');
                return;
            case Tipo::Salto:
                if (Visible()) salida_.append(DentroDeCelda() ? QStringLiteral(" ") : QStringLiteral("\r\n"));
                return;
            case Tipo::Guion:
                if (Visible()) salida_.append(u'-');
                return;
            case Tipo::CampoCaracter:
                Campo(nodo);
                return;
            case Tipo::CajaTexto:
                Caja(nodo);
                return;
            case Tipo::Alternativa: {
                // The first choice stands for the whole; the fallback only when there is none.
                pugi::xml_node elegido;
                for (pugi::xml_node hijo : nodo.children()) {
                    const Tipo t = nombres_.Clasificar(hijo.name());
                    if (t == Tipo::Opcion) { elegido = hijo; break; }
                    if (t == Tipo::Reserva && !elegido) elegido = hijo;
                }
                if (elegido) pila_.push_back({elegido, Paso::Hijos});
                return;
            }
            default:
                Hijos(nodo);
                return;
        }
    }

    void Salir(pugi::xml_node) {
        Marco marco = std::move(marcos_.back());
        marcos_.pop_back();
        if (marco.tipo == Tipo::Parrafo) parrafos_.pop_back();
        else --tablas_;
        // The text boxes of a paragraph come next, each paragraph of them on its own.
        for (auto it = marco.cajas.rbegin(); it != marco.cajas.rend(); ++it)
            pila_.push_back({*it, Paso::Hijos});
    }

    // Starts a paragraph or row in the current container.
    void Separar() {
        Marco& marco = marcos_.back();
        if (marco.tipo == Tipo::Parrafo) {
            return;  // a paragraph inside a paragraph (not valid): keep its text in line
        }
        if (!marco.primero) salida_.append(marco.tipo == Tipo::Celda ? QStringLiteral(" ") : QStringLiteral("\r\n"));
        marco.primero = false;
    }

    void Apilar(Tipo tipo) {
        if (tipo == Tipo::Parrafo) parrafos_.push_back(marcos_.size());
        else ++tablas_;
        marcos_.push_back(Marco{tipo, true, {}});
    }

    bool DentroDeCelda() const { return tablas_ > 0; }

    void Caja(pugi::xml_node nodo) {
        if (parrafos_.empty()) pila_.push_back({nodo, Paso::Hijos});
        else marcos_[parrafos_.back()].cajas.push_back(nodo);
    }

    // Complex fields: between "begin" and "separate" come the instructions, which are not
    // shown; between "separate" and "end" the result, which is.
    void Campo(pugi::xml_node nodo) {
        std::string_view clase;
        for (pugi::xml_attribute a : nodo.attributes()) {
            const std::string_view nombre = a.name();
            if (nombre == "fldCharType" || (nombre.size() > 12 && nombre.substr(nombre.size() - 12) == ":fldCharType"))
                clase = a.value();
        }
        if (clase == "begin") {
            campos_.push_back(true);
            ++instrucciones_;
        } else if (clase == "separate") {
            if (!campos_.empty() && campos_.back()) {
                campos_.back() = false;
                --instrucciones_;
            }
        } else if (clase == "end") {
            if (!campos_.empty()) {
                if (campos_.back()) --instrucciones_;
                campos_.pop_back();
            }
        }
    }

    bool Visible() const { return instrucciones_ == 0; }

    const Nombres& nombres_;
    std::vector<Paso> pila_;
    std::vector<Marco> marcos_;
    std::vector<std::size_t> parrafos_;  // where the open paragraphs are in marcos_
    int tablas_ = 0;                     // open rows and cells
    std::vector<bool> campos_;   // open fields: true while in their instructions
    int instrucciones_ = 0;
    QString salida_;
};

}  // namespace

QString TextoWordML(const QByteArray& xml) {
    // Each element costs the parser some 70 bytes; a part made of nothing but tiny elements
    // would need far more memory than any real document, and is refused beforehand.
    constexpr qsizetype kElementosMaximos = 6'000'000;
    if (xml.count('<') > kElementosMaximos)
        throw vcl::Exception(QStringLiteral("The document has too many elements to be read."));
    pugi::xml_document documento;
    // Whitespace alone in w:t (a single space between runs) is text; no DOCTYPE is
    // processed, so no entity can expand.
    const unsigned opciones = pugi::parse_default | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result resultado = documento.load_buffer(xml.constData(), xml.size(), opciones);
    if (!resultado)
        throw vcl::Exception(QStringLiteral("The document's text is damaged (%1).").arg(QString::fromUtf8(resultado.description())));
    const pugi::xml_node raiz = documento.document_element();
    const Nombres nombres(raiz);
    if (nombres.Clasificar(raiz.name()) != Tipo::Documento)
        throw vcl::Exception(QStringLiteral("The package is not a word-processor document."));
    pugi::xml_node cuerpo;
    for (pugi::xml_node hijo : raiz.children())
        if (nombres.Clasificar(hijo.name()) == Tipo::Cuerpo) { cuerpo = hijo; break; }
    if (!cuerpo) return QString();
    return Lector(nombres).Leer(cuerpo);
}

}  // namespace platform
