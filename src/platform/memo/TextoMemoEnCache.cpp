#include "platform/memo/TextoMemoEnCache.h"

#include "platform/memo/PosicionesMemo.h"

#include <QTextDocument>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <new>

namespace vcl {

namespace {
// Below this size, reading the document on the first Text() costs less than a thread.
constexpr qsizetype ConversionAparte = 64 * 1024;

// The memo's own threads, so that a conversion never queues behind other work.
QThreadPool& Hilos() {
    static QThreadPool hilos;
    return hilos;
}
}  // namespace

void TextoMemoEnCache::Descartar() {
    conversion_ = {};
    texto_ = QString();
    valido_ = cambiado_ = false;
}

void TextoMemoEnCache::Leer() {
    conversion_ = {};
    texto_ = QString();  // the old text goes before the new one is built
    texto_ = TextoMemo(documento_);
    valido_ = true;
    cambiado_ = false;
}

void TextoMemoEnCache::Poner(const QString& texto) {
    if (EnFormaMemo(texto)) {
        conversion_ = {};
        texto_ = texto;
    } else if (texto.size() >= ConversionAparte) {
        texto_ = QString();
        auto promesa = std::make_shared<std::promise<QString>>();
        conversion_ = promesa->get_future();
        Hilos().start([promesa, texto] {
            try {
                promesa->set_value(AFormaMemo(texto));
            } catch (...) {
                promesa->set_exception(std::current_exception());
            }
        });
    } else {
        Descartar();
        return;
    }
    valido_ = true;
    cambiado_ = false;
}

void TextoMemoEnCache::Cambio(int posicion, int agregados) {
    if (!valido_) return;
    // The range Qt reports may reach past the end (the last paragraph's separator).
    const int editor = documento_.characterCount() - 1;
    if (posicion < 0 || agregados < 0 || posicion > editor) {
        Descartar();
        return;
    }
    // Nothing before the change moved; after it, as many units as after the end of what was added.
    const qsizetype inicio = PosicionEditorAMemo(documento_, posicion);
    const qsizetype fin = LongitudMemo(documento_) -
                          PosicionEditorAMemo(documento_, int(qMin<qint64>(qint64(posicion) + agregados, editor)));
    if (!cambiado_) {
        prefijo_ = inicio;
        sufijo_ = fin;
        cambiado_ = true;
    } else {
        prefijo_ = qMin(prefijo_, inicio);
        sufijo_ = qMin(sufijo_, fin);
    }
}

void TextoMemoEnCache::Reparar() {
    const qsizetype largo = LongitudMemo(documento_);
    const qsizetype viejo = texto_.size();
    qsizetype prefijo = prefijo_, sufijo = sufijo_;
    if (prefijo + sufijo > viejo || prefijo + sufijo > largo) return Leer();
    // A CR LF pair stays whole on one side.
    if (prefijo > 0 && texto_.at(prefijo - 1) == u'\r') --prefijo;
    if (sufijo > 0 && texto_.at(viejo - sufijo) == u'\n') --sufijo;
    const QString medio = TextoMemo(documento_, int(prefijo), int(largo - sufijo));
    if (prefijo + medio.size() + sufijo != largo) return Leer();
    texto_.replace(prefijo, viejo - sufijo - prefijo, medio);  // in place unless shared
    cambiado_ = false;
}

QString TextoMemoEnCache::Texto() {
    if (conversion_.valid()) {
        try {
            texto_ = conversion_.get();
        } catch (const std::bad_alloc&) {
            Descartar();  // read from the document instead
        }
    }
    if (!valido_) Leer();
    else if (cambiado_) Reparar();
    return texto_;
}

}  // namespace vcl
