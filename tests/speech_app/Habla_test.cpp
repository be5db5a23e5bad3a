#include "app/QeFunciones.h"
#include "platform/vcl/Excepciones.h"
#include "speech/Habla.h"

#include <gtest/gtest.h>

TEST(HablarTexto, RecordsTheRunningSpeechAndMapsItsWords) {
    const QString memo = QStringLiteral("Uno\r\ndos & tres cuatro");
    QString dado;
    ASSERT_TRUE(HablarTexto(memo, 5, 10, 100, 0, 0, [&](const QString& s) { dado = s; }));
    EXPECT_EQ(dado, QStringLiteral("<volume level=\"100\"><rate absspeed=\"0\"><pitch absmiddle=\"0\">"
                                   "dos &amp; tres</pitch></rate></volume>"));
    EXPECT_EQ(InicioLectura, 5);
    EXPECT_EQ(LongitudEtiquetas, 60);
    EXPECT_EQ(PalabraHablada(int(dado.indexOf(QStringLiteral("tres"))), 4), (tSeleccionMemo{11, 4}));

    InicioSeleccion = 5;
    LongitudSeleccion = 10;
    EXPECT_EQ(SeleccionGuardada(), (tSeleccionMemo{5, 10}));
}

TEST(HablarTexto, EveryFailureIsCaught) {
    EXPECT_FALSE(HablarTexto(QStringLiteral("<b>mal</i>"), 0, 0, 100, 0, 0,
                             [](const QString&) { throw vcl::Exception(QStringLiteral("markup")); }));
    EXPECT_FALSE(HablarTexto(QStringLiteral("x"), 0, 0, 100, 0, 0, [](const QString&) { throw 42; }));
    EXPECT_FALSE(HablarTexto(QStringLiteral("x"), 0, 0, 100, 0, 0, [](const QString&) { vcl::Abort(); }));
}

TEST(HablarTexto, BrokenSpeechMarkupIsRefusedAtItsMemoPosition) {
    bool llamado = false;
    // The fault of a selection is counted from the start of the memo.
    const QString memo = QStringLiteral("Before.\r\nThen <pitch middle=\"2\">x & y");
    EXPECT_FALSE(HablarTexto(memo, 9, int(memo.size()) - 9, 100, 0, 0, [&](const QString&) { llamado = true; }));
    EXPECT_FALSE(llamado);
    EXPECT_EQ(PosicionFalloMarcado(), memo.indexOf(u'<'));
    // Text that is no markup is spoken, and a success leaves no fault behind.
    EXPECT_TRUE(HablarTexto(QStringLiteral("if x<y>z then"), 0, 0, 100, 0, 0, [&](const QString&) { llamado = true; }));
    EXPECT_TRUE(llamado);
    EXPECT_EQ(PosicionFalloMarcado(), -1);
}
