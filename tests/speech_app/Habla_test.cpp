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
