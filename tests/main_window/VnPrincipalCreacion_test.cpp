// Creation of the main window: language list and chooser, first language load, list pages,
// flags, remembered size, and failures of the creation.
#include "EntornoVentana.h"
#include "main_window/ListaIdiomas.h"
#include "platform/text/IniFile.h"
#include "platform/vcl/Componentes.h"
#include "support/Modal.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

using namespace prueba;

TEST(ListaIdiomas, NombresYCodigos) {
    const QStringList lineas{QStringLiteral("English=EN"), QStringLiteral("english=XX"), QStringLiteral("Sin igual"),
                             QStringLiteral("=ZZ"), QString(), QStringLiteral("Dos=a=b")};
    const QVector<tIdiomaLista> l = LeerListaIdiomas(lineas);
    ASSERT_EQ(l.size(), 6);
    const struct {
        const char* nombre;
        const char* codigo;
    } esperado[] = {{"English", "EN"}, {"english", "EN"}, {"", "ZZ"}, {"", "ZZ"}, {"", "ZZ"}, {"Dos", "a=b"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(l[i].Nombre, QString::fromUtf8(esperado[i].nombre)) << i;
        EXPECT_EQ(l[i].Codigo, QString::fromUtf8(esperado[i].codigo)) << i;
    }
    // Without any line that begins with "=", a line without "=" gets no code.
    EXPECT_EQ(LeerListaIdiomas({QStringLiteral("A=1"), QStringLiteral("B")}).at(1).Codigo, QString());
}

class Creacion : public EntornoVentana {};

TEST_F(Creacion, ElSelectorEmpiezaEnElIdiomaGuardadoSinLeerSuArchivo) {
    PrepararIngles();
    IdiomaActual = QStringLiteral("ES");
    // The Spanish file says otherwise; the first load must use the texts start-up loaded.
    EscribirArchivo(CarpetaARC + QStringLiteral("LgES.ini"), QStringLiteral("Speech=Hablar\nNew=Nuevo\n"));
    EscribirArchivo(CarpetaARC + QStringLiteral("LgCA.ini"), QStringLiteral("Speech=Parla\n"));
    TfVnPrincipal* v = Crear();
    EXPECT_EQ(v->scgpcbIdioma->ItemIndex(), 1);
    EXPECT_EQ(vcl::Tag(v->scgpcbIdioma), 1);
    EXPECT_EQ(IdiomaActual, QStringLiteral("ES"));
    EXPECT_TRUE(IdiomaCargado);
    EXPECT_EQ(v->scbHablar->Caption(), QStringLiteral("Speak"));
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    EXPECT_FALSE(v->scbAceptar->isVisible());  // the creation's language change leaves options in step
    // A later choice reads the language's file.
    v->scgpcbIdioma->SetItemIndex(2);
    EXPECT_EQ(IdiomaActual, QStringLiteral("CA"));
    EXPECT_EQ(v->scbHablar->Caption(), QStringLiteral("Parla"));
}

TEST_F(Creacion, CodigoGuardadoQueNingunaLineaLleva) {
    PrepararIngles();
    IdiomaActual = QStringLiteral("DE");
    TfVnPrincipal* v = Crear();
    EXPECT_EQ(v->scgpcbIdioma->ItemIndex(), 0);
    EXPECT_EQ(IdiomaActual, QStringLiteral("EN"));
    EXPECT_EQ(v->lTexto->Caption(), QStringLiteral("Text to speak"));
}

TEST_F(Creacion, CodigoConOtraCajaNoCoincideYGanaLaUltimaLinea) {
    Preparar(QStringLiteral("Uno=en\nDos=EN\nTres=FR\nCuatro=EN"), {"EN"}, "EN");
    TfVnPrincipal* v = Crear();
    EXPECT_EQ(v->scgpcbIdioma->ItemIndex(), 3);
    EXPECT_EQ(v->scgpcbIdioma->ItemDetail(0), QStringLiteral("en"));
}

TEST_F(Creacion, PaginasDeListaYBanderas) {
    Preparar(QStringLiteral("English=EN\nEspañol=ES\nCatalà=CA"), {"EN", "CA"}, "EN");
    // The common flag differs from the others, so the Spanish one can be told apart.
    TfVnPrincipal* v = Crear();
    ASSERT_EQ(v->scpcConfigTexto->PageCount(), 3);
    EXPECT_EQ(v->scpcConfigTexto->Pages(1)->objectName(), QStringLiteral("sctsConfigTexto2"));
    EXPECT_EQ(v->scpcConfigTexto->Pages(1)->Caption(), QStringLiteral("Español"));
    EXPECT_EQ(v->scpcConfigTexto->Pages(2)->ImageIndex(), 2);
    EXPECT_EQ(vcl::Tag(v->scpcConfigTexto->Pages(2)), 1);
    for (int n = 1; n <= 3; ++n) {
        auto* etiqueta = v->Componente<ui::TscLabel>(QStringLiteral("lConfigTextoLista%1").arg(n));
        ASSERT_NE(etiqueta, nullptr) << n;
        EXPECT_EQ(etiqueta->Caption(), QStringLiteral("Replacements (0)"));
        auto* nueva = v->Componente<ui::TscGPEdit>(QStringLiteral("scgpeConfigTextoNueva%1").arg(n));
        ASSERT_NE(nueva, nullptr);
        EXPECT_EQ(nueva->MaxLength(), 50);
        EXPECT_TRUE(v->Componente<ui::TscGPEdit>(QStringLiteral("scgpeConfigTextoOriginal%1").arg(n))->ReadOnly());
    }
    ASSERT_EQ(v->ilIdiomas->Count(), 3);
    EXPECT_EQ(v->ilIdiomas->Pixmap(0).toImage().pixelColor(32, 22), QColor(Qt::red));
    EXPECT_EQ(v->ilIdiomas->Pixmap(1).toImage().pixelColor(32, 22), QColor(Qt::gray));
    EXPECT_EQ(v->scgpvilIconos20x14->SourceImageList(), v->ilIdiomas);
}

TEST_F(Creacion, TamanoRecordadoYCentrado) {
    // The test screen's work area bounds every size: what does not fit is made to fit, and the
    // window lies wholly on the work area (its caption bar within reach).
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize diseno(925, 566 + 32);  // design client area + caption bar
    struct Caso {
        const char* ini;
        QSize esperado;
    };
    const Caso casos[] = {
        {"[Default]\n", QSize(640, 600)},  // 500 x 500 asked for: the minimum wins
        {"[Default]\nWinSizeW=700\nWinSizeH=590\n", QSize(700, 600)},
        {"[Default]\nWinSizeW=800\nWinSizeH=700\n", QSize(800, 700).boundedTo(area.size())},
        {"[Default]\nWinSizeW=32767\nWinSizeH=32767\n", area.size()},  // settings brought from a huge screen
        {"[Default]\nWinSize=0\nWinSizeW=800\nWinSizeH=700\n", diseno.expandedTo(QSize(640, 600)).boundedTo(area.size())},
    };
    for (const Caso& c : casos) {
        PrepararIngles();
        EscribirArchivo(Ini(), QString::fromLatin1(c.ini));
        TfVnPrincipal* v = Crear();
        EXPECT_EQ(v->size(), c.esperado) << c.ini;
        EXPECT_EQ(VentanaAncho, c.esperado.width());
        EXPECT_EQ(VentanaAlto, c.esperado.height());
        EXPECT_TRUE(area.contains(v->frameGeometry())) << c.ini << " " << v->x() << "," << v->y();
        ventana_.reset();
    }
}

TEST_F(Creacion, SinBanderaNiBanderaComunLaCreacionTerminaEnElManejador) {
    PrepararIngles();
    QFile::remove(CarpetaARC + QStringLiteral("LgES.png"));
    QFile::remove(CarpetaARC + QStringLiteral("LgALL.png"));
    PulsarResultadoEnModal(1);
    TfVnPrincipal* v = Crear(false);
    EXPECT_TRUE(v->Terminando());
    EXPECT_TRUE(UltimoTextoModal().contains(QStringLiteral("LgALL.png"))) << UltimoTextoModal().toStdString();
    EXPECT_TRUE(QFile::exists(CarpetaUsuario + QStringLiteral("Parlomir.error.log")));
}
