// Figures, texts and star rules of the rating page.
#include "app/QeFunciones.h"
#include "web/ValoracionRespuesta.h"
#include "web/ValoracionTextos.h"

#include <gtest/gtest.h>

namespace {

// Fixture that points the global TextosIdioma at its own list of key=value lines, so the text
// functions read these entries. TearDown sets the pointer back to null so later tests do not reach
// the destroyed lineas_.
class ValoracionTextosTest : public ::testing::Test {
protected:
    void SetUp() override {
        lineas_ = QStringList{QStringLiteral("Rate=Rating"), QStringLiteral("Rate0=Not rated"),
                              QStringLiteral("Rate4=Very good"), QStringLiteral("Rate5=Excellent"),
                              QStringLiteral("RateVote=rating"), QStringLiteral("RateVotes=ratings"),
                              QStringLiteral("RateNoVotes=No ratings yet")};
        // The functions see the list through a pointer, not a copy, so a test that changes lineas_
        // afterwards (as in the title test) changes what they read.
        TextosIdioma = &lineas_;
    }
    void TearDown() override { TextosIdioma = nullptr; }
    QStringList lineas_;
};

const QLocale Ingles(QLocale::English, QLocale::UnitedStates);

}  // namespace

// Each case gives counts for stars 1 to 5, the expected rounded average and the expected bar
// widths. Example {2,0,0,0,1}: (2·1+5)/3 = 2.33 gives 2, and the bars split 236 as 157 and 78.
// When all votes sit on one star, that bar gets the whole 236. With no votes the average and every
// width are 0.
TEST(CalcularCifrasValoracion, AverageRoundsHalvesUpAndBarsShareTheFrame) {
    struct Caso {
        std::array<int, 5> votos;
        int media;
        std::array<int, 5> anchos;
    } casos[] = {
        {{0, 0, 0, 1, 1}, 5, {0, 0, 0, 118, 118}},       // 4.5
        {{2, 0, 0, 0, 1}, 2, {157, 0, 0, 0, 78}},        // 2.33
        {{0, 0, 0, 51, 49}, 4, {0, 0, 0, 120, 115}},     // 4.49
        {{1, 1, 0, 0, 0}, 2, {118, 118, 0, 0, 0}},       // 1.5
        {{7, 0, 0, 0, 0}, 1, {236, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
        // Counts whose 32-bit products would overflow still give the right widths.
        {{0, 0, 0, 0, 2000000000}, 5, {0, 0, 0, 0, 236}},
        {{1000000000, 0, 0, 0, 1000000000}, 3, {118, 0, 0, 0, 118}},
    };
    for (const Caso& c : casos) {
        const tCifrasValoracion r = CalcularCifrasValoracion(c.votos);
        // The first and last counts are streamed into the failure message so the failing case can
        // be told apart.
        EXPECT_EQ(r.Media, c.media) << c.votos[0] << "," << c.votos[4];
        EXPECT_EQ(r.Anchos, c.anchos) << c.votos[0] << "," << c.votos[4];
    }
    // The bars scale with the width of the frame's middle image.
    EXPECT_EQ(CalcularCifrasValoracion({2, 0, 0, 0, 1}, 98).Anchos, (std::array<int, 5>{66, 0, 0, 0, 33}));
}

// A line matches only when its whole name equals the key: "Votos30" does not match "votos3", and
// no line is named just "Votos". The first match wins, so "VOTOS3=x=y" hides "Votos3=2".
// Everything after the first '=' is kept, including any further '='.
TEST(ValorDeLinea, FirstLineWithTheNameIgnoringCase) {
    const QStringList lineas{QStringLiteral("Votos30=1"), QStringLiteral("a=b=c"), QStringLiteral("VOTOS3=x=y"),
                             QStringLiteral("Votos3=2"), QStringLiteral(" Votos4=5")};
    EXPECT_EQ(ValorDeLinea(lineas, QStringLiteral("votos3")), QStringLiteral("x=y"));
    EXPECT_EQ(ValorDeLinea(lineas, QStringLiteral("A")), QStringLiteral("b=c"));
    EXPECT_FALSE(ValorDeLinea(lineas, QStringLiteral("Votos4")).has_value());  // the name is not trimmed
    EXPECT_FALSE(ValorDeLinea(lineas, QStringLiteral("Votos")).has_value());
}

TEST(VotosDeRespuesta, LinesSplitAtAnyLineBreak) {
    // Lines here end in \r, \n and \r\n, and there is an empty line. The first line starts with
    // '-'. " 4 " reads as 4 despite its spaces, and "0x10" reads as 16.
    const auto v = VotosDeRespuesta(QStringLiteral("-Votos1=1\rVotos2=2\nVotos3=3\r\nVotos4= 4 \n\nVotos5=0x10"));
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, (std::array<int, 5>{1, 2, 3, 4, 16}));
}

TEST(DireccionPeticionValoracion, KeysAndValuesArePercentEncoded) {
    // The base and path are joined as given, and the pairs follow '?' joined by '&'.
    EXPECT_EQ(DireccionPeticionValoracion(QStringLiteral("http://h:8"), QStringLiteral("/rateSet.php"),
                                          {{QStringLiteral("Ap"), QStringLiteral("Parlomir")},
                                           {QStringLiteral("Vo"), QStringLiteral("Votos4")}}),
              QStringLiteral("http://h:8/rateSet.php?Ap=Parlomir&Vo=Votos4"));
    // A space becomes %20, not '+'. Reserved characters are escaped, and é is written as its two
    // UTF-8 bytes %C3%A9.
    EXPECT_EQ(DireccionPeticionValoracion(QStringLiteral("http://h"), QStringLiteral("/r"),
                                          {{QStringLiteral("A p"), QStringLiteral("a&b=c+d/\u00E9?#%")}}),
              QStringLiteral("http://h/r?A%20p=a%26b%3Dc%2Bd%2F%C3%A9%3F%23%25"));
}

// The title is the "Rate" text, ": " and the "Rate<n>" text, all upper-cased. A missing key leaves
// only "RATING: ".
TEST_F(ValoracionTextosTest, TitlesAreUpperCasedInTheGivenLocale) {
    EXPECT_EQ(TituloValoracion(5, Ingles), QStringLiteral("RATING: EXCELLENT"));
    EXPECT_EQ(TituloValoracion(0, Ingles), QStringLiteral("RATING: NOT RATED"));
    EXPECT_EQ(TituloValoracion(9, Ingles), QStringLiteral("RATING: "));  // no such key
    // Prepending puts this line ahead of "Rate=Rating", so the lookup returns "i". In the Turkish
    // locale "i" upper-cases to dotted İ rather than I.
    lineas_.prepend(QStringLiteral("Rate=i"));
    EXPECT_EQ(TituloValoracion(4, QLocale(QLocale::Turkish, QLocale::Turkey)), QStringLiteral("\u0130: VERY GOOD"));
}

// Counts use the locale's group separator, including the C locale's comma, and a minus sign where
// the count is negative.
TEST_F(ValoracionTextosTest, CountsUseTheLocaleThousandsSeparator) {
    EXPECT_EQ(TextoCuentaVotos(1234, Ingles), QStringLiteral("1,234"));
    EXPECT_EQ(TextoCuentaVotos(1234, QLocale::c()), QStringLiteral("1,234"));
    EXPECT_EQ(TextoCuentaVotos(1234567, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("1.234.567"));
    EXPECT_EQ(TextoCuentaVotos(1234, QLocale(QLocale::Spanish, QLocale::Spain)), QStringLiteral("1.234"));
    EXPECT_EQ(TextoCuentaVotos(0, Ingles), QStringLiteral("0"));
    EXPECT_EQ(TextoCuentaVotos(123, Ingles), QStringLiteral("123"));
    EXPECT_EQ(TextoCuentaVotos(-1234, Ingles), QStringLiteral("-1,234"));
    // 0 shows the RateNoVotes text alone. 1 uses the singular RateVote text and every other count
    // the plural RateVotes, after the formatted number.
    EXPECT_EQ(TextoTotalVotos(0, Ingles), QStringLiteral("No ratings yet"));
    EXPECT_EQ(TextoTotalVotos(1, Ingles), QStringLiteral("1 rating"));
    EXPECT_EQ(TextoTotalVotos(2, Ingles), QStringLiteral("2 ratings"));
    EXPECT_EQ(TextoTotalVotos(1234, Ingles), QStringLiteral("1,234 ratings"));
}

// In the star images 4 is a filled star and 5 an empty one; the first n stars are filled. Values
// above 5 fill all five and negative values fill none.
TEST_F(ValoracionTextosTest, MostrarMiValoracionFillsStarsUpToTheValue) {
    using A = std::array<int, 5>;
    EXPECT_EQ(MostrarMiValoracionDatos(0, Ingles).Imagenes, (A{5, 5, 5, 5, 5}));
    EXPECT_EQ(MostrarMiValoracionDatos(3, Ingles).Imagenes, (A{4, 4, 4, 5, 5}));
    EXPECT_EQ(MostrarMiValoracionDatos(7, Ingles).Imagenes, (A{4, 4, 4, 4, 4}));
    EXPECT_EQ(MostrarMiValoracionDatos(-2, Ingles).Imagenes, (A{5, 5, 5, 5, 5}));
    EXPECT_EQ(MostrarMiValoracionDatos(4, Ingles).Titulo, QStringLiteral("RATING: VERY GOOD"));
}

// A start value of 0 leaves the stars open. While open, Entrar shows the hovered star, Salir goes
// back to MiValoracion, and Clic stores the choice and shows the send control.
TEST(EstrellasUsuario, OpenStarsFollowThePointerAndTheSending) {
    using E = eEventoEstrella;
    tEstrellasUsuario e = EstrellasUsuarioInicio(0);
    EXPECT_TRUE(e.Abiertas);
    EXPECT_EQ(e.Mostrada, 0);
    EXPECT_FALSE(e.EnviarVisible);

    e = EstrellasUsuarioEvento(e, E::Entrar, 3);
    EXPECT_EQ(e.Mostrada, 3);
    e = EstrellasUsuarioEvento(e, E::Salir);
    EXPECT_EQ(e.Mostrada, 0);  // leaving before any click shows all stars empty
    EXPECT_FALSE(e.EnviarVisible);

    e = EstrellasUsuarioEvento(EstrellasUsuarioEvento(e, E::Entrar, 4), E::Clic, 4);
    EXPECT_EQ(e.MiValoracion, 4);
    EXPECT_TRUE(e.EnviarVisible);
    e = EstrellasUsuarioEvento(EstrellasUsuarioEvento(e, E::Entrar, 2), E::Salir);
    EXPECT_EQ(e.Mostrada, 4);  // back to the choice

    // Starting a send hides the send control. A failure shows it again and keeps the stars open.
    // Only an accepted send closes them, and the chosen value is kept.
    e = EstrellasUsuarioEvento(e, E::EnvioIniciado);
    EXPECT_FALSE(e.EnviarVisible);
    e = EstrellasUsuarioEvento(e, E::EnvioFallido);
    EXPECT_TRUE(e.EnviarVisible);
    EXPECT_TRUE(e.Abiertas);  // another value may be picked and sent
    e = EstrellasUsuarioEvento(EstrellasUsuarioEvento(e, E::Clic, 5), E::EnvioIniciado);
    e = EstrellasUsuarioEvento(e, E::EnvioAceptado);
    EXPECT_FALSE(e.Abiertas);
    EXPECT_FALSE(e.EnviarVisible);
    EXPECT_EQ(e.MiValoracion, 5);
}

// The stars start locked for any nonzero start value (3 or 9) and after an accepted send. While
// locked, pointer events and clicks return a state equal to the one passed in.
TEST(EstrellasUsuario, LockedStarsIgnoreThePointerAndClicks) {
    using E = eEventoEstrella;
    tEstrellasUsuario aceptada = EstrellasUsuarioInicio(0);
    for (E ev : {E::Clic, E::EnvioIniciado, E::EnvioAceptado})
        aceptada = EstrellasUsuarioEvento(aceptada, ev, 2);
    for (const tEstrellasUsuario& bloqueada : {EstrellasUsuarioInicio(3), EstrellasUsuarioInicio(9), aceptada}) {
        EXPECT_FALSE(bloqueada.Abiertas);
        EXPECT_FALSE(bloqueada.EnviarVisible);
        for (E ev : {E::Entrar, E::Salir, E::Clic})
            for (int tag = 1; tag <= 5; ++tag) EXPECT_EQ(EstrellasUsuarioEvento(bloqueada, ev, tag), bloqueada);
    }
    // A start value of 9 is displayed as 9, with no limit to 5.
    EXPECT_EQ(EstrellasUsuarioInicio(9).Mostrada, 9);
}
