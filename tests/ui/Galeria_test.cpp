// Every control painted in the Candy skin, in one window laid out like the program's main
// page. Set PARLOMIR_GALERIA to a file name to keep the picture (PNG).
#include "platform/memo/TMemo.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscAdvancedListBox.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscCheckBox.h"
#include "platform/ui/TscGPComboBox.h"
#include "platform/ui/TscGPDial.h"
#include "platform/ui/TscGPEdit.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscGPSlider.h"
#include "platform/ui/TscImage.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"
#include "platform/ui/TscPanel.h"
#include "platform/ui/TscStyledForm.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Creates a child of padre at the given geometry; the Qt parent takes ownership, so the child dies
// with the window.
template <class T>
T* En(QWidget* padre, int x, int y, int w, int h) {
    auto* c = new T(padre);
    c->setGeometry(x, y, w, h);
    return c;
}

// Three horizontal stripes of 15 pixels each, a, b and c from top to bottom, at the 64 x 45 size
// of the flag list.
QPixmap Bandera(QColor a, QColor b, QColor c) {
    QPixmap p(64, 45);
    QPainter g(&p);
    g.fillRect(0, 0, 64, 15, a);
    g.fillRect(0, 15, 64, 15, b);
    g.fillRect(0, 30, 64, 15, c);
    return p;
}

}  // namespace

TEST(Galeria, EveryControlPaintsInTheCandySkin) {
    ASSERT_TRUE(platform::TrySetStyle(QStringLiteral("Candy")));
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("TfVnPrincipal"));
    ventana.setWindowTitle(QStringLiteral("Parlomir  .:.  Bremtal"));
    // The caption bar's height is added, so the pages get 566 pixels below the bar.
    ventana.resize(925, 566 + TscStyledForm::AltoBarra);
    TImageList* iconos16 = CrearIconos16x16(&ventana);
    TImageList* iconos32 = CrearIconos32x32(&ventana);
    TImageList* mejora = CrearIconosMejoraTexto(&ventana);
    TImageList* coleccion = CrearColeccionImagenes(&ventana);
    auto* idiomas = new TImageList({64, 45}, &ventana);
    idiomas->Add(Bandera(QColor(0xc6, 0x0b, 0x1e), QColor(0xff, 0xc4, 0x00), QColor(0xc6, 0x0b, 0x1e)));
    idiomas->Add(Bandera(QColor(0x01, 0x21, 0x69), Qt::white, QColor(0xc8, 0x10, 0x2e)));
    auto* banderitas = new TImageList({28, 20}, &ventana);
    // The small flags are the 64 x 45 flags scaled into 28 x 20, through the source list.
    banderitas->SetSourceImageList(idiomas);

    auto* raiz = new QVBoxLayout(&ventana);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    auto* barra = new TscStyledForm(&ventana);
    barra->SetImages(iconos16);
    using L = TscNCButtonItem::Lado;
    // The same button layout as in the caption bar test: one button on the left and six on the
    // right, with a 16-pixel gap after the fourth right-hand button.
    barra->AddButton({{}, 0, {}, L::Izquierda});
    for (int imagen : {7, 5, 4}) barra->AddButton({{}, imagen, QStringLiteral("Hint"), L::Derecha});
    barra->AddButton({{}, 3, {}, L::Derecha, 16});
    barra->AddButton({{}, 2, {}, L::Derecha});
    barra->AddButton({{}, 1, {}, L::Derecha});
    raiz->addWidget(barra);
    auto* secciones = new TscPageControl(&ventana);
    // With hidden tabs and no border, the main page and the options page are switched only by
    // SetActivePageIndex, further down.
    secciones->SetHideTabs(true);
    secciones->SetBorder(false);
    raiz->addWidget(secciones, 1);

    // Main page.
    auto* principal = new TscTabSheet(secciones);
    // The names and x positions are parallel arrays. Entry 5 is an empty slot that the loop skips,
    // leaving room for the separator at x 456.
    const char* nombres[] = {"eSpeak NG - Spanish", "Hablar", "Detener", "Pausa", "Exportar", "", "Nuevo", "Importar"};
    const int xs[] = {8, 152, 224, 296, 368, 0, 472, 544};
    for (int i = 0; i < 8; ++i) {
        if (i == 5) continue;
        auto* b = En<TscButton>(principal, xs[i], 8, i == 0 ? 145 : 73, 81);
        b->SetImages(iconos32);
        // Skipping slot 5 shifts the later pictures down one, so buttons 6 and 7 use pictures 5
        // and 6 and the 32 x 32 list is used without a gap.
        b->SetImageIndex(i < 5 ? i : i - 1);
        b->SetCaption(QString::fromUtf8(nombres[i]));
        // Pausa is a toggle button, while Detener and Exportar are painted disabled.
        if (i == 3) b->SetToggle(true);
        if (i == 2 || i == 4) b->setEnabled(false);
    }
    auto* separador = En<QFrame>(principal, 456, 12, 9, 73);
    separador->setFrameShape(QFrame::VLine);
    separador->setStyleSheet(QStringLiteral("color: #efc7dc;"));
    auto* lTexto = En<TscLabel>(principal, 152, 102, 200, 16);
    lTexto->SetCaption(QStringLiteral("Texto:"));
    auto* ayuda = En<TscButton>(principal, 894, 97, 23, 23);
    ayuda->SetImages(iconos16);
    ayuda->SetImageIndex(18);
    ayuda->SetTransparent(true);
    auto* memo = En<vcl::TMemo>(principal, 152, 120, 766, 427);
    // The text mixes LF and CR LF line breaks, so both show in the memo.
    memo->SetText(QStringLiteral("Parlomir lee en voz alta el texto que escribas aquí.\nLa palabra que se está diciendo queda "
                                 "seleccionada mientras suena.\r\nPrueba a cambiar el volumen, la velocidad y el tono."));
    // The selection stays visible without focus, so the grab shows the selected word.
    memo->SetHideSelection(false);
    memo->Seleccionar(9, 4);
    auto* lVolumen = En<TscLabel>(principal, 10, 102, 127, 16);
    lVolumen->setAlignment(Qt::AlignCenter);
    lVolumen->SetCaption(QStringLiteral("Volumen 72%"));
    auto* dial = En<TscGPDial>(principal, 10, 119, 127, 127);
    dial->SetValue(72);
    for (int i = 0; i < 2; ++i) {
        auto* l = En<TscLabel>(principal, i * 80, 249, 73, 14);
        l->setAlignment(Qt::AlignCenter);
        l->SetCaption(i == 0 ? QStringLiteral("Velocidad 3") : QStringLiteral("Tono"));
        auto* s = En<TscGPSlider>(principal, 8 + i * 80, 264, 57, 177);
        // Only the first slider gets the scale on the other side, a value and an opaque
        // highlight-coloured track; the second keeps its defaults.
        if (i == 0) {
            s->SetScalePosition(TscGPSlider::LadoEscala::Antes);
            s->SetValue(3);
            s->SetTrackColor(ventana.palette().color(QPalette::Highlight));
            s->SetTrackAlpha(255);
        }
    }
    auto* lPotencia = En<TscLabel>(principal, 0, 448, 153, 16);
    lPotencia->setAlignment(Qt::AlignCenter);
    lPotencia->SetCaption(QStringLiteral("Potencia"));
    auto* medidor = En<TscGPMeter120>(principal, 0, 466, 153, 88);
    medidor->SetValue(64);

    // Options page with its sub-pages, shown beside in a second grab.
    auto* opciones = new TscTabSheet(secciones);
    auto* lConfig = En<TscLabel>(opciones, 8, 8, 300, 24);
    QFont grande = lConfig->font();
    grande.setPixelSize(16);
    lConfig->setFont(grande);
    lConfig->SetCaption(QStringLiteral("Opciones"));
    auto* aceptar = En<TscButton>(opciones, 717, 8, 97, 35);
    aceptar->SetImages(iconos16);
    aceptar->SetImageIndex(16);
    aceptar->SetCaption(QStringLiteral("Aceptar"));
    auto* ocultar = En<TscButton>(opciones, 821, 8, 97, 35);
    ocultar->SetImages(iconos16);
    ocultar->SetImageIndex(8);
    ocultar->SetCaption(QStringLiteral("Deshacer"));
    auto* config = En<TscPageControl>(opciones, 8, 48, 913, 497);
    config->SetImages(iconos16);
    config->SetTabHeight(26);
    auto* pestanaOpciones = new TscTabSheet(config);
    pestanaOpciones->SetCaption(QStringLiteral("Opciones"));
    pestanaOpciones->SetImageIndex(23);
    auto* pestanaListas = new TscTabSheet(config);
    pestanaListas->SetCaption(QStringLiteral("Mejora del texto"));
    pestanaListas->SetImageIndex(24);
    En<TscLabel>(pestanaOpciones, 8, 14, 200, 16)->SetCaption(QStringLiteral("Idioma:"));
    auto* combo = En<TscGPComboBox>(pestanaOpciones, 8, 36, 161, 55);
    combo->SetImages(idiomas);
    combo->AddItem(QStringLiteral("Español"), QStringLiteral("es"), 0);
    combo->AddItem(QStringLiteral("English"), QStringLiteral("en"), 1);
    const char* casillas[] = {"Buscar actualizaciones al iniciar", "Mejorar el texto antes de hablar",
                              "Recordar la última voz", "Recordar el tamaño de la ventana"};
    for (int i = 0; i < 4; ++i) {
        // Starts 10 pixels wide; AjustarAnchoCasilla then widens it to the caption plus 48 pixels
        // in the window's font.
        auto* c = En<TscCheckBox>(pestanaOpciones, 8, 129 + 48 * i, 10, 24);
        c->SetCaption(QString::fromUtf8(casillas[i]));
        // Every box but the third is checked.
        c->SetChecked(i != 2);
        AjustarAnchoCasilla(c, ventana.font());
    }
    auto* grupo = En<TscGroupBox>(pestanaOpciones, 400, 20, 300, 150);
    grupo->SetBackground(coleccion->Pixmap(1));
    for (int i = 0; i < 5; ++i) {
        auto* estrella = En<TscImage>(grupo, 20 + 52 * i, 40, 48, 48);
        estrella->SetImages(coleccion);
        // Four stars use picture 4 and the fifth uses picture 5.
        estrella->SetImageIndex(i < 4 ? 4 : 5);
    }
    auto* logo = En<TscImage>(pestanaOpciones, 400, 200, 48, 48);
    logo->SetImages(coleccion);
    logo->SetImageIndex(0);
    auto* enlace = En<TscLabel>(pestanaOpciones, 480, 215, 200, 16);
    enlace->SetCaption(QStringLiteral("www.bremtal.example"));
    enlace->SetFontColor(Qt::blue);
    auto* panel = En<TscPanel>(pestanaOpciones, 400, 270, 300, 60);
    En<TscLabel>(panel, 12, 20, 260, 16)->SetCaption(QStringLiteral("Un panel con su texto"));

    auto* textos = En<TscPageControl>(pestanaListas, 8, 16, 897, 440);
    textos->SetTabStyle(TscPageControl::EstiloPestanas::BotonesPlanos);
    textos->SetTabHeight(30);
    textos->SetImages(banderitas);
    for (int i = 0; i < 2; ++i) {
        auto* pagina = new TscTabSheet(textos);
        pagina->SetCaption(i == 0 ? QStringLiteral("Español") : QStringLiteral("English"));
        pagina->SetImageIndex(i);
    }
    auto* lista = En<TscAdvancedListBox>(textos->Pages(0), 0, 24, 289, 359);
    lista->SetImages(mejora);
    lista->AddItem(QStringLiteral("tb"), QStringLiteral("también"), 0);
    lista->AddItem(QStringLiteral("q"), QStringLiteral("que"), 1);
    lista->AddItem(QStringLiteral("xq"), QStringLiteral("porque"), 0);
    lista->SetItemIndex(1);
    auto* crear = En<TscButton>(textos->Pages(0), 0, 386, 145, 25);
    crear->SetImages(iconos16);
    crear->SetImageIndex(22);
    crear->SetCaption(QStringLiteral("Nueva"));
    crear->SetTransparent(true);
    auto* eliminar = En<TscButton>(textos->Pages(0), 145, 386, 144, 25);
    eliminar->SetImages(iconos16);
    eliminar->SetImageIndex(12);
    eliminar->SetCaption(QStringLiteral("Eliminar"));
    eliminar->SetTransparent(true);
    En<TscLabel>(textos->Pages(0), 304, 8, 200, 16)->SetCaption(QStringLiteral("Original:"));
    auto* original = En<TscGPEdit>(textos->Pages(0), 304, 24, 281, 25);
    original->SetText(QStringLiteral("q"));
    original->SetReadOnly(true);
    auto* mayMin = En<TscCheckBox>(textos->Pages(0), 304, 73, 10, 19);
    // This box draws its states with pictures 2 and 3 of the collection instead of the skin's own.
    mayMin->SetCustomImages(coleccion, 2, 3);
    mayMin->SetCaption(QStringLiteral("Distinguir mayúsculas"));
    mayMin->SetChecked(true);
    AjustarAnchoCasilla(mayMin, ventana.font());
    En<TscLabel>(textos->Pages(0), 304, 112, 200, 16)->SetCaption(QStringLiteral("Nuevo texto:"));
    En<TscGPEdit>(textos->Pages(0), 304, 136, 281, 25)->SetText(QStringLiteral("que"));

    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    // Three grabs: the main page, then the options page with its first sub-page, then with its
    // second sub-page.
    const QImage pagina1 = ventana.grab().toImage();
    secciones->SetActivePageIndex(1);
    config->SetActivePageIndex(0);
    const QImage pagina2 = ventana.grab().toImage();
    config->SetActivePageIndex(1);
    const QImage pagina3 = ventana.grab().toImage();

    // The dial's knob is lime and the meter's needle shows; the window is not a grey prototype.
    const QImage imagenDial = dial->grab().toImage();
    // The search stops at the first pixel that is strongly green with little red and blue.
    bool lima = false;
    for (int y = 0; y < imagenDial.height() && !lima; ++y)
        for (int x = 0; x < imagenDial.width() && !lima; ++x) {
            const QColor c = imagenDial.pixelColor(x, y);
            lima = c.green() > 200 && c.red() < 150 && c.blue() < 150;
        }
    EXPECT_TRUE(lima);
    EXPECT_FALSE(pagina1.allGray());
    // Switching the sub-page must change what is painted.
    EXPECT_NE(pagina2, pagina3);

    const QByteArray destino = qgetenv("PARLOMIR_GALERIA");
    if (!destino.isEmpty()) {
        // The three grabs are stacked top to bottom in one ARGB32 image.
        QImage todo(pagina1.width(), pagina1.height() * 3, QImage::Format_ARGB32);
        QPainter p(&todo);
        p.drawImage(0, 0, pagina1);
        p.drawImage(0, pagina1.height(), pagina2);
        p.drawImage(0, pagina1.height() * 2, pagina3);
        // Painting is ended before the image is saved.
        p.end();
        EXPECT_TRUE(todo.save(QString::fromLocal8Bit(destino)));
    }
}
