// The about page's copyright line and its two web links.
#include "web/AcercaDe.h"

#include "platform/shell/AbrirDireccion.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>

// The holder's name is cut from the 2017 line itself by skipping its first seven characters (the
// sign, a space, the four digits of 2017 and a space: 1 + 1 + 4 + 1 = 7), so each expected line is
// built from it. A year up to 2017, such as 2009, gives 2017 alone; a later year gives the range
// from 2017.
TEST(LineaCopyright, SecondYearOnlyAfter2017) {
    const QString titular = LineaCopyright(2017).mid(7);
    EXPECT_EQ(titular.size(), 11);
    EXPECT_EQ(LineaCopyright(2017), QStringLiteral("\u00A9 2017 ") + titular);
    EXPECT_EQ(LineaCopyright(2009), QStringLiteral("\u00A9 2017 ") + titular);
    EXPECT_EQ(LineaCopyright(2018), QStringLiteral("\u00A9 2017 - 2018 ") + titular);
    EXPECT_EQ(LineaCopyright(2025), QStringLiteral("\u00A9 2017 - 2025 ") + titular);
    // Called without a year, the line must hold the current year, which becomes the range's second
    // year for any year after 2017.
    EXPECT_TRUE(LineaCopyright().contains(QString::number(QDate::currentDate().year())));
    EXPECT_EQ(TituloEnlaceWeb().size(), 14);
}

TEST(DireccionesAcercaDe, LanguagePartOnlyForCatalanEnglishAndSpanish) {
    // The pieces, from an address that carries the language.
    const QString web = DireccionWeb(QStringLiteral("EN"));
    const QString donativo = DireccionDonativo(QStringLiteral("EN"));
    // The English address is split around its language code: 18 characters before it, the two
    // letters "en", and the rest from position 20. Every expected address is rebuilt from these
    // pieces.
    const QString webInicio = web.left(18), webFin = web.mid(20);
    const QString donInicio = donativo.left(18), donFin = donativo.mid(20);
    ASSERT_EQ(web.mid(18, 2), QStringLiteral("en"));
    EXPECT_EQ(webFin.size(), 5);
    EXPECT_EQ(donFin.size(), 7);

    struct Caso {
        const char* idioma;
        const char* web;       // language part of the web site; null: first piece alone
        const char* donativo;  // language part of the donation page
    } casos[] = {{"CA", "ca", "ca"}, {"EN", "en", "en"}, {"ES", "es", "es"},
                 {"ca", nullptr, "en"}, {"Es", nullptr, "en"}, {"DE", nullptr, "en"}, {"", nullptr, "en"}};
    // Only the exact upper-case codes CA, EN and ES add a language part. Any other code, including
    // lower or mixed case, another language or an empty one, gives the web site without a language
    // part and the donation page in English.
    for (const Caso& c : casos) {
        const QString idioma = QString::fromUtf8(c.idioma);
        EXPECT_EQ(DireccionWeb(idioma), c.web ? webInicio + QString::fromUtf8(c.web) + webFin : webInicio) << c.idioma;
        EXPECT_EQ(DireccionDonativo(idioma), donInicio + QString::fromUtf8(c.donativo) + donFin) << c.idioma;
    }
}

TEST(DireccionesAcercaDe, LinksOpenThroughTheDefaultBrowser) {
    QStringList abiertas;
    // The opener is swapped for a recorder, so the calls only collect addresses. Afterwards it is
    // cleared with nullptr and IdiomaActual gets its old value back, so later tests see neither
    // change.
    platform::SustituirAbrirDireccion([&](const QString& d) { abiertas << d; });
    const QString antes = IdiomaActual;
    IdiomaActual = QStringLiteral("CA");
    // Without an argument the links follow IdiomaActual, here CA. An explicit code, as in the
    // third call, is used instead.
    AbrirDireccionWeb();
    AbrirDireccionDonativo();
    AbrirDireccionWeb(QStringLiteral("DE"));
    IdiomaActual = antes;
    platform::SustituirAbrirDireccion(nullptr);
    EXPECT_EQ(abiertas, (QStringList{DireccionWeb(QStringLiteral("CA")), DireccionDonativo(QStringLiteral("CA")),
                                     DireccionWeb(QStringLiteral("DE"))}));
    // In the Catalan web address the code sits between slashes.
    EXPECT_TRUE(abiertas[0].contains(QStringLiteral("/ca/")));
}

TEST(ColorEnlace, GreenUnderThePointerElseBlue) {
    EXPECT_EQ(ColorEnlace(true), QColor(0, 128, 0));
    EXPECT_EQ(ColorEnlace(false), QColor(0, 0, 255));
}
