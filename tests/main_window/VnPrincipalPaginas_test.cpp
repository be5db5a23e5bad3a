// Page changes, their push directions, the Time 50 switch and the caption-bar buttons.
#include "EntornoVentana.h"
#include "app/Ventanas.h"
#include "app/QeFuncionesControles.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"
#include "support/Modal.h"
#include "platform/text/TextoArchivo.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace prueba;
using ui::TseRotation;

class Paginas : public EntornoVentana {
protected:
    // Each test starts from a new main window built with the English texts.
    void SetUp() override {
        PrepararIngles();
        v = Crear();
    }
    TfVnPrincipal* v = nullptr;
};

TEST_F(Paginas, DireccionesDeLasSecciones) {
    // The fifth caption button shows the Valora page, pushed with a 270 rotation. The sections
    // control's Tag records the page left.
    v->scsfVentanaButtons5Click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsValora);
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krRotate270);
    EXPECT_EQ(vcl::Tag(v->scpcSecciones), 0);  // the page left
    EXPECT_FALSE(v->seaPageControl.Congelado());  // restored after playing
    v->scsfVentanaButtons4Click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsAcercaDe);
    // Leaving Valora for About sets the Tag to 2 and uses the same 270 push.
    EXPECT_EQ(vcl::Tag(v->scpcSecciones), 2);
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krRotate270);
    v->scbOcultarAcercaDe->click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    // Hiding About returns to the main page with the opposite push, 90.
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krRotate90);
}

TEST_F(Paginas, SubpaginasDeOpcionesYBotonDeOpciones) {
    v->scsfVentanaButtons6Click();
    ASSERT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);
    v->scpcConfig->SeleccionarPagina(1);  // as a tab click
    // Moving to options sub-page 1 pushes with 180.
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krRotate180);
    v->scpcConfigTexto->SetActivePageIndex(2);
    v->scbDeshacer->click();  // Hide
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    // Back to options: first sub-page and first list page, with one transition only.
    vcl::SetTag(v->scpcConfig, -7);
    v->scsfVentanaButtons6Click();
    EXPECT_EQ(v->scpcConfig->ActivePageIndex(), 0);
    EXPECT_EQ(v->scpcConfigTexto->ActivePageIndex(), 0);
    EXPECT_EQ(vcl::Tag(v->scpcConfig), -7);  // its changing handler did not run
    // After showing options, the transition time is 150.
    EXPECT_EQ(v->seaPageControl.Time(), 150);
    v->scpcConfig->SeleccionarPagina(1);
    v->scpcConfig->SeleccionarPagina(0);
    // Going back from sub-page 1 to sub-page 0 sets no rotation.
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krNone);
}

TEST_F(Paginas, TiempoCincuentaApagaLasTransiciones) {
    // A time of 50 turns the animation off. The page changes at once, the -7 marker is not
    // overwritten and the control is not left frozen, though a direction is still chosen.
    v->seaPageControl.SetTime(50);
    vcl::SetTag(v->scpcSecciones, -7);
    CambiarPagina(v->scpcSecciones, v->sctsValora);
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsValora);
    EXPECT_EQ(vcl::Tag(v->scpcSecciones), -7);
    EXPECT_FALSE(v->seaPageControl.Congelado());
    EXPECT_EQ(v->seaPageControl.Rotation(), TseRotation::krRotate270);  // the direction is still set
}

TEST_F(Paginas, LosEventosSiguenDuranteLaTransicion) {
    bool disparado = false;
    // A 10 ms timer that fires before the click returns shows that events are still processed
    // while the transition plays.
    QTimer::singleShot(10, [&] { disparado = true; });
    v->scsfVentanaButtons5Click();
    EXPECT_TRUE(disparado);
}

TEST_F(Paginas, BotonDeLaPaginaYaMostradaNoHaceNada) {
    v->scsfVentanaButtons5Click();
    // The 42 marker and the visible Accept button would both change if the button of the page
    // already shown did anything: the Tag would be rewritten, or a box would ask about pending
    // changes.
    vcl::SetTag(v->scpcSecciones, 42);
    v->scbAceptar->setVisible(true);  // pending changes would ask, if anything happened
    auto pregunta = std::make_shared<bool>(false);
    // The watcher closes any box that appears, so a failure cannot hang the test. The 400 ms wait
    // outlasts its 300 ms window.
    AlAparecerModal([pregunta](QWidget* m) { *pregunta = true; m->close(); }, 300);
    v->scsfVentanaButtons5Click();
    QTest::qWait(400);
    EXPECT_FALSE(*pregunta);
    EXPECT_EQ(vcl::Tag(v->scpcSecciones), 42);
    v->scbAceptar->setVisible(false);
    v->scsfVentanaButtons4Click();
    vcl::SetTag(v->scpcSecciones, 42);
    v->scsfVentanaButtons4Click();
    EXPECT_EQ(vcl::Tag(v->scpcSecciones), 42);
}

TEST_F(Paginas, CambiosPendientesPreguntanAntes) {
    v->scsfVentanaButtons6Click();
    v->sccbVoz->SetChecked(!v->sccbVoz->Checked());  // a change on the options page
    ASSERT_TRUE(v->scbAceptar->isVisible());
    EXPECT_EQ(v->scbDeshacer->Caption(), QStringLiteral("Undo"));
    // Cancel on the pending-changes box aborts the page change with EAbort, leaving options shown
    // and the change still pending.
    PulsarResultadoEnModal(mrCancel);
    EXPECT_THROW(v->scsfVentanaButtons5Click(), vcl::EAbort);
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);
    EXPECT_TRUE(v->scbAceptar->isVisible());
    // No discards the change and goes to Valora directly, hiding Accept and resetting the options
    // page's Tag to 0.
    PulsarResultadoEnModal(mrNo);
    v->scsfVentanaButtons5Click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsValora);  // straight there
    EXPECT_FALSE(v->scbAceptar->isVisible());
    EXPECT_EQ(vcl::Tag(v->sctsConfig), 0);
}

TEST_F(Paginas, CerrarConCambiosPendientesYCancelar) {
    v->scsfVentanaButtons6Click();
    v->sccbVoz->SetChecked(!v->sccbVoz->Checked());
    PulsarResultadoEnModal(mrCancel);
    // A cancelled close returns false, and no window size is written to the settings file.
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(QFile::exists(Ini()) && platform::LeerTexto(Ini()).contains(QStringLiteral("WinSizeW")));
}
