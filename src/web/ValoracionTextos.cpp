/*
 * Builds the rating page's texts and star pictures, and keeps the user's own stars as a small
 * state held by value. MostrarMiValoracionDatos joins the title from TituloValoracion with the
 * pictures from ImagenesEstrellas. TextoTotalVotos builds on TextoCuentaVotos.
 * EstrellasUsuarioInicio gives the first state, and EstrellasUsuarioEvento returns a changed copy
 * for each event, so the caller must store what it returns.
 */
#include "web/ValoracionTextos.h"

#include "app/QeFunciones.h"

QString TituloValoracion(int n, const QLocale& locale) {
    return locale.toUpper(TextoIdioma(QStringLiteral("Rate")) + QStringLiteral(": ") +
                          TextoIdioma(QStringLiteral("Rate") + QString::number(n)));
}

QString TextoCuentaVotos(qint64 n, const QLocale& locale) {
    // Groups of three digits whatever the locale's own grouping rules, as the user's
    // thousands separator is used for every count.
    const QString separador = locale.groupSeparator();
    // The magnitude goes through quint64 so that the most negative qint64 still has a positive
    // form: negating in unsigned arithmetic gives 2^63 instead of overflowing.
    const QString digitos = QString::number(n < 0 ? -static_cast<quint64>(n) : static_cast<quint64>(n));
    QString texto;
    for (qsizetype i = 0; i < digitos.size(); ++i) {
        // A separator goes before a digit when the count of digits from it to the end is a
        // multiple of three: 1234567 has 7 digits, so separators go before i=1 and i=4, giving
        // 1,234,567 with a comma.
        if (i > 0 && (digitos.size() - i) % 3 == 0) texto += separador;
        texto += digitos[i];
    }
    return n < 0 ? QStringLiteral("-") + texto : texto;
}

QString TextoTotalVotos(int total, const QLocale& locale) {
    if (total == 0) return TextoIdioma(QStringLiteral("RateNoVotes"));
    return TextoCuentaVotos(total, locale) + u' ' +
           TextoIdioma(total == 1 ? QStringLiteral("RateVote") : QStringLiteral("RateVotes"));
}

std::array<int, 5> ImagenesEstrellas(int n) {
    std::array<int, 5> imagenes{};
    // Values of 0 or less give five empty stars, and values of 5 or more give five filled ones;
    // n=3 gives filled, filled, filled, empty, empty.
    for (int k = 1; k <= 5; ++k) imagenes[k - 1] = k <= n ? ImagenEstrellaLlena : ImagenEstrellaVacia;
    return imagenes;
}

tMostrarMiValoracion MostrarMiValoracionDatos(int n, const QLocale& locale) {
    return {TituloValoracion(n, locale), ImagenesEstrellas(n)};
}

tEstrellasUsuario EstrellasUsuarioInicio(int registrada) {
    tEstrellasUsuario e;
    e.MiValoracion = registrada;
    e.Mostrada = registrada;
    // Only a user with no recorded rating can still choose; a recorded value starts locked.
    e.Abiertas = registrada == 0;
    return e;
}

// Events that need open stars leave a locked state unchanged, while the three sending events act
// whatever Abiertas holds.
tEstrellasUsuario EstrellasUsuarioEvento(tEstrellasUsuario e, eEventoEstrella evento, int tag) {
    switch (evento) {
    case eEventoEstrella::Entrar:
        if (e.Abiertas) e.Mostrada = tag;
        break;
    case eEventoEstrella::Salir:
        // Leaving restores the chosen value, so hovering previews a value without choosing it.
        if (e.Abiertas) e.Mostrada = e.MiValoracion;
        break;
    case eEventoEstrella::Clic:
        if (e.Abiertas) {
            e.MiValoracion = tag;
            e.Mostrada = tag;
            e.EnviarVisible = true;
        }
        break;
    case eEventoEstrella::EnvioIniciado:
        e.EnviarVisible = false;
        break;
    case eEventoEstrella::EnvioFallido:
        e.EnviarVisible = true;
        break;
    case eEventoEstrella::EnvioAceptado:
        // No case in this switch sets Abiertas back to true, so an accepted rating keeps the stars
        // locked for the rest of the state's life.
        e.Abiertas = false;
        e.EnviarVisible = false;
        break;
    }
    return e;
}
