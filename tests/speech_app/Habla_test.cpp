#include "app/QeFunciones.h"
#include "platform/vcl/Excepciones.h"
#include "speech/Habla.h"

#include <gtest/gtest.h>

using platform::speech::HablaPreparada;
using platform::speech::PrepararHabla;

namespace {

// Speaks as the window does and keeps the preparation, which the engine would run later.
PrepararHabla Hablar(const QString& memo, int selStart, int selLength, bool* bien = nullptr) {
    PrepararHabla preparar;
    const bool r = HablarTexto(memo, selStart, selLength, 100, 0, 0, [&](PrepararHabla p) { preparar = std::move(p); });
    if (bien) *bien = r;
    return preparar;
}

QString Unido(const HablaPreparada& p) {
    return p.apertura + p.cuerpo + p.cierre;
}

}  // namespace

TEST(HablarTexto, RecordsTheRunningSpeechAndMapsItsWords) {
    const QString memo = QStringLiteral("Uno\r\ndos & tres cuatro");
    bool bien = false;
    PrepararHabla preparar = Hablar(memo, 5, 10, &bien);
    ASSERT_TRUE(bien);
    ASSERT_TRUE(preparar);
    // What the word events need is known before the text is prepared.
    EXPECT_EQ(InicioLectura, 5);
    EXPECT_EQ(LongitudEtiquetas, 60);

    const HablaPreparada p = preparar();
    EXPECT_FALSE(p.rehusada);
    const QString dado = Unido(p);
    EXPECT_EQ(dado, QStringLiteral("<volume level=\"100\"><rate absspeed=\"0\"><pitch absmiddle=\"0\">"
                                   "dos &amp; tres</pitch></rate></volume>"));
    EXPECT_EQ(PalabraHablada(int(dado.indexOf(QStringLiteral("tres"))), 4), (tSeleccionMemo{11, 4}));

    InicioSeleccion = 5;
    LongitudSeleccion = 10;
    EXPECT_EQ(SeleccionGuardada(), (tSeleccionMemo{5, 10}));
}

TEST(HablarTexto, TheMemoTextIsNotCopiedForSpeaking) {
    // A whole memo with nothing to escape is handed to the engine as the memo gave it.
    QString memo;
    for (int i = 0; i < 1000; ++i) memo += QStringLiteral("A plain sentence with nothing to escape.\r\n");
    const HablaPreparada p = Hablar(memo, 0, 0)();
    EXPECT_EQ(p.cuerpo.constData(), memo.constData());
    // A word event before the preparation is done selects nothing (it cannot be of this text).
    Hablar(memo, 7, 0);
    EXPECT_EQ(PalabraHablada(70, 5), (tSeleccionMemo{0, 0}));
}

TEST(HablarTexto, EveryFailureIsCaught) {
    EXPECT_FALSE(HablarTexto(QStringLiteral("x"), 0, 0, 100, 0, 0,
                             [](PrepararHabla) { throw vcl::Exception(QStringLiteral("engine")); }));
    EXPECT_FALSE(HablarTexto(QStringLiteral("x"), 0, 0, 100, 0, 0, [](PrepararHabla) { throw 42; }));
    EXPECT_FALSE(HablarTexto(QStringLiteral("x"), 0, 0, 100, 0, 0, [](PrepararHabla) { vcl::Abort(); }));
}

TEST(HablarTexto, BrokenSpeechMarkupIsRefusedAtItsMemoPosition) {
    // The fault of a selection is counted from the start of the memo.
    const QString memo = QStringLiteral("Before.\r\nThen <pitch middle=\"2\">x & y");
    bool bien = false;
    PrepararHabla preparar = Hablar(memo, 9, int(memo.size()) - 9, &bien);
    EXPECT_TRUE(bien);
    EXPECT_EQ(PosicionFalloMarcado(), -1);   // not prepared yet
    EXPECT_TRUE(preparar().rehusada);
    EXPECT_EQ(PosicionFalloMarcado(), memo.indexOf(u'<'));
    // Text that is no markup is spoken, and a success leaves no fault behind.
    const HablaPreparada p = Hablar(QStringLiteral("if x<y>z then"), 0, 0)();
    EXPECT_FALSE(p.rehusada);
    EXPECT_EQ(PosicionFalloMarcado(), -1);
}
