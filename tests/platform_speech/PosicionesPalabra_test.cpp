// Word events of the real engine, mapped back to a memo the way the main window does it:
// memo position = start of the spoken text + CharacterPosition - length of the opening
// markup. Every event must land on the start of a whole word of the memo.
#include "AyudaVoz.h"
#include "platform/audio/SalidaAudio.h"

#include <gtest/gtest.h>

using platform::SpVoice;

namespace {

bool EsLetra(const QString& s, int i) {
    if (i < 0 || i >= s.size()) return false;
    const QChar c = s.at(i);
    return c.isLetterOrNumber() || c.isMark();
}

struct Caso {
    const char* nombre;
    QString memo;
    int inicioSeleccion;   // -1: the whole memo
    int largoSeleccion;
    QStringList esperadas; // words that must be highlighted, in this order
};

}  // namespace

TEST(PosicionesPalabra, EventsLandOnWholeWordsOfTheMemo) {
    prueba::UsarSalidaNula(0);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString memo = QStringLiteral("Primera l\u00ednea con caf\u00e9.\r\nCuesta 5 \u20ac ") + emoji +
                         QStringLiteral(" y Tom &amp; Jerry\r\n\r\nlo pagan.");
    const Caso casos[] = {
        {"whole text", memo, -1, 0, 
         {"Primera", "l\u00ednea", "con", "caf\u00e9", "Cuesta", "5", "\u20ac", emoji, "y", "Tom", "&amp;", "Jerry", "lo", "pagan"}},
        {"selection in the middle", memo, static_cast<int>(memo.indexOf(u"con")),
         static_cast<int>(memo.indexOf(u"Tom") - memo.indexOf(u"con") + 3), {"con", "caf\u00e9", "Cuesta", "5", "\u20ac", emoji, "y", "Tom"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SpVoice voz;
        prueba::Registro r(voz);
        const QString apertura =
            QStringLiteral("<volume level=\"100\"><rate absspeed=\"0\"><pitch absmiddle=\"0\">");
        const QString texto = c.inicioSeleccion < 0 ? c.memo : c.memo.mid(c.inicioSeleccion, c.largoSeleccion);
        const int inicioLectura = c.inicioSeleccion < 0 ? 0 : c.inicioSeleccion;
        voz.Speak(apertura + texto + QStringLiteral("</pitch></rate></volume>"), platform::SVSFlagsAsync);
        ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }));

        QStringList resaltadas;
        int anterior = -1;
        for (const auto& p : r.palabras) {
            const int enMemo = inicioLectura + p.inicio - static_cast<int>(apertura.size());
            ASSERT_GE(enMemo, inicioLectura);
            ASSERT_LE(enMemo + p.largo, inicioLectura + static_cast<int>(texto.size()));
            EXPECT_GE(enMemo, anterior) << "events go forward";
            anterior = enMemo;
            const QString trozo = c.memo.mid(enMemo, p.largo);
            EXPECT_FALSE(trozo.isEmpty());
            EXPECT_FALSE(trozo.front().isSpace() || trozo.back().isSpace()) << trozo.toStdString();
            if (EsLetra(c.memo, enMemo)) {
                EXPECT_FALSE(EsLetra(c.memo, enMemo - 1)) << "starts a word: " << trozo.toStdString();
                EXPECT_FALSE(EsLetra(c.memo, enMemo + p.largo)) << "ends a word: " << trozo.toStdString();
            }
            if (resaltadas.isEmpty() || resaltadas.back() != trozo) resaltadas << trozo;
        }
        // Each expected word is highlighted, in order (other symbols may be read too).
        int desde = 0;
        for (const QString& w : c.esperadas) {
            const int donde = static_cast<int>(resaltadas.indexOf(w, desde));
            EXPECT_GE(donde, 0) << w.toStdString() << " in " << resaltadas.join(u'|').toStdString();
            if (donde >= 0) desde = donde + 1;
        }
    }
}

// espeak-ng reads a heart as "heart suit" and an emoji as its name, and reports the later
// words on the blank after the symbol. The symbol stays selected until the next word's own
// audio plays: "you" is selected at the same sample as when the symbol's words are written
// out (the same audio), never at the symbol's extra events.
TEST(PosicionesPalabra, ASymbolReadAsSeveralWordsKeepsItsSelectionUntilTheNextWordIsHeard) {
    prueba::UsarSalidaNula(0);
    struct Caso {
        QString simbolo;
        QString escrito;   // the words espeak-ng says for it
    };
    const Caso casos[] = {
        {QStringLiteral("\u2665"), QStringLiteral("heart suit")},
        {QString::fromUcs4(U"\U0001F600"), QStringLiteral("grinning face")},
    };
    // The words selected, each with the stream position at which it was selected.
    auto Seleccion = [](const QString& texto) {
        SpVoice voz;
        prueba::Registro r(voz);
        voz.Speak(texto, platform::SVSFlagsAsync);
        EXPECT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }));
        std::vector<std::pair<QString, qlonglong>> palabras;
        for (const auto& p : r.palabras) palabras.emplace_back(texto.mid(p.inicio, p.largo), p.posicionFlujo);
        return palabras;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        const auto conSimbolo = Seleccion(QStringLiteral("I ") + c.simbolo + QStringLiteral(" you and more"));
        const auto escrito = Seleccion(QStringLiteral("I ") + c.escrito + QStringLiteral(" you and more"));
        QStringList vistas;
        for (const auto& p : conSimbolo) vistas << p.first;
        EXPECT_EQ(vistas.join(u'|').toStdString(), (QStringLiteral("I|") + c.simbolo + QStringLiteral("|you|and|more")).toStdString())
            << "each word selected once, in order";
        auto Momento = [](const std::vector<std::pair<QString, qlonglong>>& palabras, const QString& w) {
            for (const auto& p : palabras)
                if (p.first == w) return p.second;
            return qlonglong(-1);
        };
        // The engine places an event within a few samples from run to run; the symbol's extra
        // events come 300 ms and more before the next word.
        const qlonglong margen = 2 * platform::audio::FrecuenciaVoz / 20;   // 50 ms of 16-bit audio
        const qlonglong you = Momento(escrito, QStringLiteral("you"));
        ASSERT_GT(you, 0);
        EXPECT_NEAR(Momento(conSimbolo, QStringLiteral("you")), you, margen) << "selected when its own audio plays";
        EXPECT_NEAR(Momento(conSimbolo, QStringLiteral("more")), Momento(escrito, QStringLiteral("more")), margen);
        EXPECT_NEAR(Momento(conSimbolo, c.simbolo), Momento(escrito, c.escrito.section(u' ', 0, 0)), margen);
    }
}
