/*
 * Checks how engine voice descriptions become menu captions and button titles, how a chosen
 * voice's language attribute becomes a two-letter code, and which menu entry is selected at start.
 * Each test feeds a table of cases to the functions under test, so a new rule is added as one more
 * row. The language code is derived in two steps: IdentificadorIdiomaVoz shapes the attribute,
 * then CodigoIdioma looks that identifier up, falling back to "EN".
 */
#include "app/CodigoIdioma.h"
#include "speech/Voces.h"

#include <gtest/gtest.h>

// The rows show that only occurrences of "desktop" after a space are dropped, in any letter case.
// Spanish is detected only by "Spanish" with that exact capitalisation, and Catalan only by
// "Catalan", so "(Spain)" alone rewrites nothing. Once detected, the Spanish or Catalan names are
// rewritten in any letter case. When both languages are named, only the Spanish rewrite is
// applied.
TEST(DescripcionMenuVoz, RewriteRules) {
    struct Caso {
        const char* motor;
        const char* menu;
    } casos[] = {
        {"Voz A Desktop - Spanish (Spain)", "Voz A - Español (España)"},
        {"eSpeak NG - Spanish (Latin America)", "eSpeak NG - Español (Latin America)"},
        {"Voz B - Catalan (Spain)", "Voz B - Català (Espanya)"},
        // Both languages named: Spanish only.
        {"Voz C - Spanish and Catalan (Spain)", "Voz C - Español and Catalan (España)"},
        // Detection needs the exact capitals; the replacements then ignore letter case.
        {"Voz D - spanish (spain)", "Voz D - spanish (spain)"},
        {"Voz E - Spanish SPANISH (SPAIN) spain", "Voz E - Español Español (España) España"},
        {"Voz F - Catalan CATALAN (sPaIn)", "Voz F - Català Català (Espanya)"},
        {"Voz G - English (Spain)", "Voz G - English (Spain)"},
        {"Microsoft Zira DESKTOP - English (United States)", "Microsoft Zira - English (United States)"},
        {"Desktop Voice desktop desktop", "Desktop Voice"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DescripcionMenuVoz(QString::fromUtf8(c.motor)), QString::fromUtf8(c.menu)) << c.motor;
}

// TituloBotonVoz breaks the caption at each " - " into CRLF-separated lines, and a caption without
// that separator comes back unchanged.
TEST(VozElegida, ButtonCaptionAndRecord) {
    const QString menu = DescripcionMenuVoz(QStringLiteral("Voz A Desktop - Spanish (Spain)"));
    EXPECT_EQ(TituloBotonVoz(menu), QStringLiteral("Voz A\r\nEspañol (España)"));
    EXPECT_EQ(TituloBotonVoz(QStringLiteral("eSpeak NG - Català - Andorra")),
              QStringLiteral("eSpeak NG\r\nCatalà\r\nAndorra"));
    EXPECT_EQ(TituloBotonVoz(QStringLiteral("Sin-guion")), QStringLiteral("Sin-guion"));

    // HayVozElegida is false for a default tVozSeleccionada, so an empty description marks "no
    // voice".
    const tVozSeleccionada v = VozElegida(menu, QStringLiteral("c0a"));
    EXPECT_EQ(v.Descripcion, QStringLiteral("Voz A - Español (España)"));
    EXPECT_EQ(v.Idioma, QStringLiteral("ES"));
    EXPECT_TRUE(HayVozElegida(v));
    EXPECT_FALSE(HayVozElegida(tVozSeleccionada{}));

    // IdentificadorIdiomaVoz left-pads an attribute shorter than four characters with zeros and
    // keeps letter case ("1a" gives "001a", "C0C" gives "0C0C", "" gives "0000"). Longer
    // attributes pass through unchanged, so "00c0a" and "409;9" find no table entry and give "EN".
    struct Caso {
        const char* atributo;
        const char* identificador;
        const char* codigo;
    } casos[] = {
        {"c0a", "0c0a", "ES"}, {"C0C", "0C0C", "FR"}, {"40C", "040C", "FR"}, {"409", "0409", "EN"},
        {"403", "0403", "CA"}, {"1a", "001a", "HR"},  {"", "0000", "EN"},    {"0c0a", "0c0a", "ES"},
        {"409;9", "409;9", "EN"},  // several identifiers: no match
        {"00c0a", "00c0a", "EN"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(IdentificadorIdiomaVoz(QString::fromUtf8(c.atributo)), QString::fromUtf8(c.identificador));
        EXPECT_EQ(VozElegida(menu, QString::fromUtf8(c.atributo)).Idioma, QString::fromUtf8(c.codigo)) << c.atributo;
    }
}

// The lookup needs exactly four characters, so surrounding spaces, truncation, doubling or two
// identifiers all fall back to "EN", while A to Z compare without case.
TEST(CodigoIdioma, Table) {
    struct Caso {
        const char* id;
        const char* codigo;
    } casos[] = {
        {"0c07", "DE"}, {"0807", "DE"}, {"1401", "AR"}, {"2401", "AR"}, {"0402", "BG"}, {"0403", "CA"},
        {"0405", "CS"}, {"7c04", "ZH"}, {"0004", "ZH"}, {"0412", "KO"}, {"001a", "HR"}, {"041a", "HR"},
        {"0406", "DA"}, {"041b", "SK"}, {"0424", "SL"}, {"040a", "ES"}, {"0456", "ES"}, {"0803", "ES"},
        {"0c0a", "ES"}, {"540a", "ES"}, {"3c0a", "ES"}, {"300a", "ES"}, {"080c", "FR"}, {"100c", "FR"},
        {"040b", "FI"}, {"0408", "EL"}, {"040d", "HE"}, {"0439", "HI"}, {"0813", "NL"}, {"040e", "HU"},
        {"0421", "ID"}, {"0810", "IT"}, {"0411", "JA"}, {"083e", "MS"}, {"0814", "NO"}, {"0415", "PL"},
        {"0816", "PT"}, {"0418", "RO"}, {"0419", "RU"}, {"081d", "SV"}, {"041e", "TH"}, {"0849", "TA"},
        {"041f", "TR"}, {"042a", "VI"},
        // Letter case of A to Z does not count.
        {"0C0A", "ES"}, {"7C04", "ZH"}, {"041F", "TR"},
        // English and everything outside the table.
        {"0409", "EN"}, {"0809", "EN"}, {"0000", "EN"}, {"", "EN"}, {"0c0", "EN"}, {"c0a", "EN"},
        {" 0c0a", "EN"}, {"0c0a ", "EN"}, {"0c0a0c0a", "EN"}, {"0403 ", "EN"}, {"040", "EN"},
        {"0c0", "EN"}, {"0406 0405", "EN"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodigoIdioma(QString::fromUtf8(c.id)), QString::fromUtf8(c.codigo)) << c.id;
}

// Index 1 and index 3 are rewritten captions, while index 4 is a literal caption that equals index
// 3. This duplicate lets the test check which of two matching entries wins.
TEST(VozInicial, RememberedOrDefaultVoice) {
    const QStringList menu = {
        QStringLiteral("eSpeak NG - Afrikaans"),
        DescripcionMenuVoz(QStringLiteral("eSpeak NG - Spanish (Spain)")),
        QStringLiteral("eSpeak NG - English (Great Britain)"),
        DescripcionMenuVoz(QStringLiteral("Voz A Desktop - Spanish (Spain)")),
        QStringLiteral("Voz A - Español (España)"),
    };
    // The engine's current voice, used when nothing is remembered or remembering is off.
    const QString actual = QStringLiteral("eSpeak NG - English (Great Britain)");

    // Remembered and installed.
    EXPECT_EQ(VozInicial(menu, VozBuscada(true, QStringLiteral("eSpeak NG - Español (España)"), actual)), 1);
    // Remembered but no longer installed: the first voice.
    EXPECT_EQ(VozInicial(menu, VozBuscada(true, QStringLiteral("Gone - Voice"), actual)), 0);
    // Letter case counts.
    EXPECT_EQ(VozInicial(menu, VozBuscada(true, QStringLiteral("espeak ng - afrikaans"), actual)), 0);
    // Nothing remembered, or remembering off: the engine's current voice.
    EXPECT_EQ(VozInicial(menu, VozBuscada(true, QString(), actual)), 2);
    // With remembering off, the remembered name is ignored even though it is in the menu.
    EXPECT_EQ(VozInicial(menu, VozBuscada(false, QStringLiteral("eSpeak NG - Afrikaans"), actual)), 2);
    // A current voice whose description needs a rewrite is found by its menu caption.
    EXPECT_EQ(VozInicial(menu, VozBuscada(false, QString(), QStringLiteral("eSpeak NG - Spanish (Spain)"))), 1);
    // Two voices with the same caption: the later one.
    EXPECT_EQ(VozInicial(menu, VozBuscada(true, QStringLiteral("Voz A - Español (España)"), actual)), 4);
    // No voice at all.
    EXPECT_EQ(VozInicial({}, VozBuscada(true, QStringLiteral("x"), actual)), -1);
}
