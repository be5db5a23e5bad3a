// The about page on the real window: its fixed texts, the two links with their icons, the
// hover colours and the hide button.
#include "EntornoVentana.h"
#include "platform/shell/AbrirDireccion.h"
#include "web/AcercaDe.h"

#include <QEnterEvent>

using namespace prueba;

// Opens the real main window on its about page, with address opening replaced by a recorder. Each
// link click then appends its address to abiertas_ instead of leaving the program.
class AcercaDePagina : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        // The recorder is installed before Crear, so no address the window opens escapes it.
        platform::SustituirAbrirDireccion([this](const QString& d) { abiertas_ << d; });
        v = Crear();
        v->scsfVentanaButtons4Click();
        ASSERT_EQ(v->scpcSecciones->ActivePage(), v->sctsAcercaDe);
    }
    void TearDown() override {
        // The recorder captures this fixture, so it is removed before the fixture goes away.
        platform::SustituirAbrirDireccion(nullptr);
        EntornoVentana::TearDown();
    }
    static void Entrar(QWidget* w) {
        // A synthetic enter event at (2,2), inside the widget and sent straight to it, runs the
        // hover handling without moving a real pointer.
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(w, &e);
    }
    static void Salir(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

    TfVnPrincipal* v = nullptr;
    QStringList abiertas_;
};

TEST_F(AcercaDePagina, FixedTextsComeFromTheSharedRules) {
    EXPECT_EQ(v->lCpr->Caption(), LineaCopyright());
    EXPECT_EQ(v->sclWeb->Caption(), TituloEnlaceWeb());
    EXPECT_EQ(v->lVersion->Caption(), QStringLiteral("Version 1.0"));
    EXPECT_EQ(v->sclDonar->Caption(), QStringLiteral("Make a donation"));
}

TEST_F(AcercaDePagina, LinksAndTheirIconsOpenTheAddressesOfTheInterfaceLanguage) {
    struct Caso {
        const char* idioma;
        QWidget* control;
        bool web;
    } casos[] = {{"EN", v->sclWeb, true},   {"EN", v->sciWeb, true},    {"EN", v->sclDonar, false},
                 {"EN", v->sciDonar, false}, {"CA", v->sclWeb, true},    {"FR", v->sclWeb, true},
                 {"FR", v->sciDonar, false}, {"es", v->sclDonar, false}};
    QStringList esperadas;
    for (const Caso& c : casos) {
        // The link reads IdiomaActual when clicked, so it is set before each click, and the
        // expected address is built from the same value.
        IdiomaActual = QString::fromLatin1(c.idioma);
        QTest::mouseClick(c.control, Qt::LeftButton);
        esperadas << (c.web ? DireccionWeb(IdiomaActual) : DireccionDonativo(IdiomaActual));
    }
    EXPECT_EQ(abiertas_, esperadas);
    // The language part as the interface language asks for it.
    EXPECT_EQ(abiertas_[5], DireccionWeb(QStringLiteral("DE")));  // no language part
    // The last case uses the lowercase code "es", and its donation address must equal the English
    // one.
    EXPECT_EQ(abiertas_[7], DireccionDonativo(QStringLiteral("EN")));
}

TEST_F(AcercaDePagina, LinkLabelsTurnGreenUnderThePointerOfLabelOrIcon) {
    const QColor verde = ColorEnlace(true), azul = ColorEnlace(false);
    EXPECT_EQ(v->sclWeb->FontColor(), azul);
    Entrar(v->sciWeb);
    // Hovering the icon turns its label green, while the other link stays blue.
    EXPECT_EQ(v->sclWeb->FontColor(), verde);
    EXPECT_EQ(v->sclDonar->FontColor(), azul);
    // From the icon onto its label: leave sets blue, enter green again.
    Salir(v->sciWeb);
    EXPECT_EQ(v->sclWeb->FontColor(), azul);
    Entrar(v->sclWeb);
    EXPECT_EQ(v->sclWeb->FontColor(), verde);
    Salir(v->sclWeb);
    EXPECT_EQ(v->sclWeb->FontColor(), azul);
    Entrar(v->sciDonar);
    EXPECT_EQ(v->sclDonar->FontColor(), verde);
    EXPECT_EQ(v->sclWeb->FontColor(), azul);
    Salir(v->sciDonar);
    Entrar(v->sclDonar);
    EXPECT_EQ(v->sclDonar->FontColor(), verde);
    Salir(v->sclDonar);
    EXPECT_EQ(v->sclDonar->FontColor(), azul);
}

TEST_F(AcercaDePagina, HideLeadsBackToTheMainPage) {
    QTest::mouseClick(v->scbOcultarAcercaDe, Qt::LeftButton);
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    EXPECT_TRUE(abiertas_.isEmpty());
}
