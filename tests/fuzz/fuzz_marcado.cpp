// libFuzzer target: the speech-markup reader, read at once and a piece at a time, the
// string espeak-ng gets, and the memo text prepared for speaking (whatever goes to the
// engine must be markup it reads).
#include "platform/speech/LecturaHablada.h"
#include "platform/speech/MarcadoSapi.h"
#include "platform/vcl/Excepciones.h"
#include "speech/HablaTexto.h"

#include <cstddef>
#include <cstdint>

using namespace platform::speech;

namespace {

void Verificar(bool condicion) {
    if (!condicion) __builtin_trap();
}

void RevisarTexto(const TextoHablado& t) {
    const int n = static_cast<int>(t.texto.size());
    const int f = static_cast<int>(t.fuente.size());
    for (int i = 0; i < n; ++i) Verificar(t.Origen(i) >= 0 && t.Origen(i) < t.OrigenFin(i) && t.OrigenFin(i) <= f);
    int anterior = 0;
    for (const Tramo& tramo : t.tramos) {
        Verificar(tramo.inicio >= anterior && tramo.inicio <= tramo.fin && tramo.fin <= n);
        Verificar(tramo.prosodia.volumen >= 0 && tramo.prosodia.volumen <= 100);
        Verificar(tramo.prosodia.velocidad >= -10 && tramo.prosodia.velocidad <= 10);
        Verificar(tramo.prosodia.tono >= -10 && tramo.prosodia.tono <= 10);
        anterior = tramo.inicio;
    }
    const EntradaEspeak e = ConstruirEntrada(t);
    for (int p : e.posicion) Verificar(p >= -1 && p < n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QString fuente = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const bool bien = !ComprobarMarcado(fuente);
    try {
        const TextoHablado t = AnalizarMarcado(fuente, true);
        Verificar(bien);
        RevisarTexto(t);
        // In pieces, as the engine reads it: the same text.
        LecturaHablada lectura(fuente, true);
        QString dicho;
        int desde = 0;
        while (auto pieza = lectura.Siguiente(desde)) {
            Verificar(pieza->desde == desde && pieza->hasta > desde);
            dicho += t.texto.mid(pieza->desde, pieza->hasta - pieza->desde);
            desde = pieza->hasta;
        }
        Verificar(dicho == t.texto);
        if (!t.texto.isEmpty()) {
            const DestinoSalto d = lectura.Saltar(static_cast<int>(t.texto.size()) / 2, 1);
            Verificar(d.fin || (d.desde >= 0 && d.desde < t.texto.size()));
        }
    } catch (const vcl::Exception&) {
        Verificar(!bien);
    }

    // The memo text as Speak hands it over: markup the engine reads, unless refused.
    const QString apertura = EtiquetasApertura(100, 0, 0);
    const tCuerpoHabla cuerpo = CuerpoHabla(fuente);
    if (cuerpo.Fallo < 0) {
        Verificar(!ComprobarMarcado(apertura + cuerpo.Texto + EtiquetasCierre));
    } else {
        Verificar(cuerpo.Fallo <= fuente.size() && NombraEtiquetaConocida(fuente));
    }
    return 0;
}
