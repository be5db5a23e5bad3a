#include "speech/Voces.h"

#include "app/CodigoIdioma.h"

QString DescripcionMenuVoz(const QString& descripcion) {
    QString d = descripcion;
    if (d.contains(QStringLiteral("Spanish"), Qt::CaseSensitive)) {
        d.replace(QStringLiteral("Spanish"), QStringLiteral("Español"), Qt::CaseInsensitive);
        d.replace(QStringLiteral("Spain"), QStringLiteral("España"), Qt::CaseInsensitive);
    } else if (d.contains(QStringLiteral("Catalan"), Qt::CaseSensitive)) {
        d.replace(QStringLiteral("Catalan"), QStringLiteral("Català"), Qt::CaseInsensitive);
        d.replace(QStringLiteral("Spain"), QStringLiteral("Espanya"), Qt::CaseInsensitive);
    }
    d.replace(QStringLiteral(" Desktop"), QString(), Qt::CaseInsensitive);
    return d;
}

QString TituloBotonVoz(const QString& descripcionMenu) {
    return QString(descripcionMenu).replace(QStringLiteral(" - "), QStringLiteral("\r\n"));
}

QString IdentificadorIdiomaVoz(const QString& atributoIdioma) {
    return atributoIdioma.size() < 4 ? atributoIdioma.rightJustified(4, u'0') : atributoIdioma;
}

tVozSeleccionada VozElegida(const QString& descripcionMenu, const QString& atributoIdioma) {
    return {descripcionMenu, CodigoIdioma(IdentificadorIdiomaVoz(atributoIdioma))};
}

QString VozBuscada(bool voiceLast, const QString& voiceGuardada, const QString& descripcionVozActual) {
    if (voiceLast && !voiceGuardada.isEmpty()) return voiceGuardada;
    // The menu holds rewritten captions, so the engine's own description is rewritten too
    // before it is looked for; otherwise a default voice whose description needs a rewrite
    // (every Spanish or Catalan voice) would never be found.
    return DescripcionMenuVoz(descripcionVozActual);
}

int VozInicial(const QStringList& descripcionesMenu, const QString& buscada) {
    const qsizetype i = descripcionesMenu.lastIndexOf(buscada);
    if (i >= 0) return int(i);
    return descripcionesMenu.isEmpty() ? -1 : 0;
}

bool HayVozElegida(const tVozSeleccionada& voz) {
    return !voz.Idioma.isEmpty();
}
