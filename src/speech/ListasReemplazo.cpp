#include "speech/ListasReemplazo.h"

#include "platform/files/ReemplazoConjunto.h"
#include "platform/text/TextoArchivo.h"

#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

const QString MarcaEspacio = QStringLiteral("-[E]-");
const QString MarcaSalto = QStringLiteral("-[^]-");
const QString MarcaComa = QStringLiteral("-[C]-");
const QString MarcaFecha = QStringLiteral("-[/]-");
const QString MarcaHora = QStringLiteral("-[:]-");
const QString SaltoLinea = QStringLiteral("\r\n");

// The first run of non-letters between two fields of a date or time format ("dd/MM/yyyy"
// gives "/", "yyyy. MM. dd." gives ". "); quoted literals are skipped.
QString SeparadorDeFormato(const QString& formato, const QString& porDefecto) {
    bool enCampo = false;
    bool entreComillas = false;
    QString separador;
    for (const QChar c : formato) {
        if (c == u'\'') {
            entreComillas = !entreComillas;
            continue;
        }
        if (entreComillas) continue;
        if (c.isLetter()) {
            if (!separador.isEmpty()) return separador;
            enCampo = true;
        } else if (enCampo) {
            separador += c;
        }
    }
    return porDefecto;
}

// Applies one kind of the encoder: existing markers out, then the characters in.
void CodificarTipo(QString& texto, const QString& marca, const QString& caracter) {
    texto.remove(marca, Qt::CaseInsensitive);
    if (!caracter.isEmpty()) texto.replace(caracter, marca);
}

// Splits a line's value into replacement field and flag. A well-formed value has exactly
// one ",", since the writer writes commas as markers; a hand-made value may hold more (or
// none), and then the last field is the flag only when it is a whole number.
void PartirValor(const QString& valor, QString& campo, bool& mayMin) {
    const qsizetype coma = valor.lastIndexOf(u',');
    bool ok = false;
    const int bandera = coma < 0 ? 0 : valor.mid(coma + 1).toInt(&ok, 10);
    campo = ok ? valor.left(coma) : valor;
    mayMin = ok && bandera == 1;
}

QString TextoDeLineas(const QStringList& lineas) {
    qsizetype largo = 0;
    for (const QString& linea : lineas) largo += linea.size() + SaltoLinea.size();
    QString texto;
    texto.reserve(largo);
    for (const QString& linea : lineas) texto += linea + SaltoLinea;
    return texto;
}

QString OriginalDeLinea(const QString& linea) {
    const qsizetype igual = linea.indexOf(u'=');
    return igual < 0 ? QString() : linea.left(igual);
}

// The length of a line's original text in UTF-16 code units (0 without "=").
qsizetype LongitudOriginal(const QString& linea) {
    return qMax<qsizetype>(linea.indexOf(u'='), 0);
}

// Both files of a language, replaced together: they never disagree.
void EscribirPar(const QString& carpeta, const QString& codigo, const QString& edicion, const QString& aplicacion) {
    platform::ReemplazarArchivos({{ArchivoListaEdicion(carpeta, codigo), platform::CodificarUtf16(edicion)},
                                  {ArchivoListaAplicacion(carpeta, codigo), platform::CodificarUtf16(aplicacion)}});
}

}  // namespace

QString SeparadorFecha() {
    return SeparadorDeFormato(QLocale::system().dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
}

QString SeparadorHora() {
    return SeparadorDeFormato(QLocale::system().timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

QString CodificarLista(const QString& texto, bool espacios, bool saltos, bool comas, bool fecha, bool hora) {
    QString r = texto;
    if (espacios) CodificarTipo(r, MarcaEspacio, QStringLiteral(" "));
    if (saltos) CodificarTipo(r, MarcaSalto, SaltoLinea);
    if (comas) CodificarTipo(r, MarcaComa, QStringLiteral(","));
    if (fecha) CodificarTipo(r, MarcaFecha, SeparadorFecha());
    if (hora) CodificarTipo(r, MarcaHora, SeparadorHora());
    return r;
}

QString DecodificarLista(const QString& texto) {
    QString r = texto;
    r.replace(MarcaEspacio, QStringLiteral(" "), Qt::CaseInsensitive);
    r.replace(MarcaSalto, SaltoLinea, Qt::CaseInsensitive);
    r.replace(MarcaComa, QStringLiteral(","), Qt::CaseInsensitive);
    r.replace(MarcaFecha, SeparadorFecha(), Qt::CaseInsensitive);
    r.replace(MarcaHora, SeparadorHora(), Qt::CaseInsensitive);
    return r;
}

QString ArchivoListaEdicion(const QString& carpeta, const QString& codigo) {
    return carpeta + QStringLiteral("Rp") + codigo + QStringLiteral(".ed.ini");
}

QString ArchivoListaAplicacion(const QString& carpeta, const QString& codigo) {
    return carpeta + QStringLiteral("Rp") + codigo + QStringLiteral(".ini");
}

bool OriginalAdmisible(const QString& original) {
    return !original.isEmpty() && !original.contains(u'=') && !original.contains(u'\r') &&
           !original.contains(u'\n');
}

QString LineaLista(const tEntradaLista& entrada) {
    QString campo = CodificarLista(entrada.Reemplazo, false, false, true, false, false);
    // A line break would cut the line in two: it is written as its marker, which every
    // reader turns back. A lone CR or LF becomes a full line break, as in the memo.
    campo.replace(SaltoLinea, MarcaSalto);
    campo.replace(u'\r', MarcaSalto);
    campo.replace(u'\n', MarcaSalto);
    return entrada.Original + u'=' + campo + u',' + (entrada.MayMin ? u'1' : u'0');
}

QList<tEntradaLista> EntradasDeLineas(const QStringList& lineas) {
    // The value of an original text is that of its first line.
    QHash<QString, qsizetype> primera;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString original = OriginalDeLinea(lineas[i]);
        if (!original.isEmpty() && !primera.contains(original)) primera.insert(original, i);
    }
    QList<tEntradaLista> entradas;
    entradas.reserve(lineas.size());
    for (const QString& linea : lineas) {
        const QString original = OriginalDeLinea(linea);
        if (original.isEmpty()) continue;
        const QString& fuente = lineas[primera.value(original)];
        tEntradaLista entrada;
        entrada.Original = original;
        QString campo;
        PartirValor(fuente.mid(original.size() + 1), campo, entrada.MayMin);
        entrada.Reemplazo = DecodificarLista(campo);
        entradas.append(entrada);
    }
    return entradas;
}

QStringList OrdenAplicacion(const QStringList& lineasEdicion) {
    // Longest original first; lines with originals of equal length keep their order. The
    // same order as placing each line before the first placed line with a strictly shorter
    // original, in n log n.
    struct tLinea {
        qsizetype longitud;
        qsizetype indice;
    };
    std::vector<tLinea> orden;
    orden.reserve(size_t(lineasEdicion.size()));
    for (qsizetype i = 0; i < lineasEdicion.size(); ++i) orden.push_back({LongitudOriginal(lineasEdicion[i]), i});
    std::stable_sort(orden.begin(), orden.end(),
                     [](const tLinea& a, const tLinea& b) { return a.longitud > b.longitud; });
    QStringList colocadas;
    colocadas.reserve(lineasEdicion.size());
    for (const tLinea& l : orden) colocadas.append(lineasEdicion[l.indice]);
    return colocadas;
}

QList<tEntradaLista> LeerLista(const QString& ruta) {
    return EntradasDeLineas(platform::LeerLineas(ruta));
}

QStringList EscribirLista(const QString& carpeta, const QString& codigo, const QList<tEntradaLista>& entradas) {
    QStringList lineas;
    QStringList omitidas;
    for (const tEntradaLista& entrada : entradas) {
        if (OriginalAdmisible(entrada.Original))
            lineas.append(LineaLista(entrada));
        else
            omitidas.append(entrada.Original);
    }
    EscribirPar(carpeta, codigo, TextoDeLineas(lineas), TextoDeLineas(OrdenAplicacion(lineas)));
    return omitidas;
}

void EscribirListaVacia(const QString& carpeta, const QString& codigo) {
    EscribirPar(carpeta, codigo, QString(), QString());
}

void CopiarListasFabrica(const QString& carpetaARC, const QString& carpetaComun, const QString& codigo) {
    if (!QFile::exists(ArchivoListaEdicion(carpetaARC, codigo))) return;
    for (const auto archivo : {&ArchivoListaEdicion, &ArchivoListaAplicacion}) {
        const QString destino = archivo(carpetaComun, codigo);
        // QFile::copy never replaces an existing file; a failure is ignored.
        if (!QFile::exists(destino)) QFile::copy(archivo(carpetaARC, codigo), destino);
    }
}

bool SembrarListas(const QString& carpetaARC, const QString& carpetaComun, const QString& codigo) {
    CopiarListasFabrica(carpetaARC, carpetaComun, codigo);
    if (QFile::exists(ArchivoListaEdicion(carpetaComun, codigo))) return true;
    EscribirListaVacia(carpetaComun, codigo);
    return false;
}

ListaReemplazo ListaReemplazo::Cargar(const QString& carpeta, const QString& codigo) {
    ListaReemplazo lista;
    lista.Entradas = LeerLista(ArchivoListaEdicion(carpeta, codigo));
    return lista;
}

QStringList ListaReemplazo::Guardar(const QString& carpeta, const QString& codigo) const {
    return EscribirLista(carpeta, codigo, Entradas);
}

int ListaReemplazo::BuscarEntrada(const QString& texto) const {
    for (qsizetype i = 0; i < Entradas.size(); ++i)
        if (Entradas[i].Original == texto) return int(i);
    return -1;
}

QStringList ListaReemplazo::LineasEdicion() const {
    QStringList lineas;
    for (const tEntradaLista& entrada : Entradas)
        if (OriginalAdmisible(entrada.Original)) lineas.append(LineaLista(entrada));
    return lineas;
}

QStringList ListaReemplazo::LineasAplicacion() const {
    return OrdenAplicacion(LineasEdicion());
}
