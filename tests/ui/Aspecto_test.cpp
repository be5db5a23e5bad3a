// How the skinned controls look where a user noticed faults: pictures beside captions, tab
// pictures, the level meter's scale and the colour of hints. Painted in the Candy skin.
#include "platform/ui/Estilo.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// Pure green that ListaVerde paints; the tests treat any pixel of exactly this colour as part of
// the picture, and every other colour as not.
const QColor kVerde(0, 255, 0);

// A 16 x 16 picture of one pure colour, easy to find in a screenshot.
TImageList* ListaVerde(QObject* dueno) {
    // The list is a child of dueno, so it is deleted along with the window or control that owns
    // it.
    auto* lista = new TImageList(QSize(16, 16), dueno);
    QPixmap p(16, 16);
    p.fill(kVerde);
    lista->Add(p);
    return lista;
}

// Caja returns the smallest rectangle covering every pixel for which es is true, built by uniting
// one-pixel rectangles. If no pixel matches it stays an empty QRect, which is why callers check
// isEmpty before reading its edges. It visits every pixel, so the cost grows with the image's
// area.
QRect Caja(const QImage& imagen, const std::function<bool(QColor)>& es) {
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (es(imagen.pixelColor(x, y))) caja |= QRect(x, y, 1, 1);
    return caja;
}

class Aspecto : public ::testing::Test {
protected:
    // Each test starts with the Candy skin applied; if TrySetStyle fails, the test stops before
    // anything is painted.
    void SetUp() override { ASSERT_TRUE(platform::TrySetStyle(QStringLiteral("Candy"))); }
};

}  // namespace

TEST_F(Aspecto, PictureAndCaptionSideBySideSitInTheMiddleOfTheButton) {
    QWidget ventana;
    TImageList* verde = ListaVerde(&ventana);
    for (const char* caption : {"Hide", "Accept", "Undo"}) {
        SCOPED_TRACE(caption);
        auto* boton = new TscButton(&ventana);
        boton->setGeometry(0, 0, 97, 35);
        boton->SetImages(verde);
        boton->SetImageIndex(0);
        boton->SetCaption(QString::fromLatin1(caption));
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        // grab renders the button as it is painted now, so the pixel search below sees the real
        // skin, picture and caption.
        const QImage imagen = boton->grab().toImage();
        const QRect dibujo = Caja(imagen, [](QColor c) { return c == kVerde; });
        // The caption: the dark letters (face and border are light).
        const QRect letras = Caja(imagen, [](QColor c) { return c.lightness() < 120; });
        ASSERT_FALSE(dibujo.isEmpty());
        ASSERT_FALSE(letras.isEmpty());
        // The whole picture must lie to the left of the first dark letter, so the picture and the
        // caption never overlap.
        EXPECT_LT(dibujo.right(), letras.left());
        // The left margin runs from the button's edge to the picture, the right margin from the
        // last dark pixel to the far edge. For example, a picture starting at x 20 and letters
        // ending at x 77 in a 97-pixel-wide image give margins of 20 and 19, which are within 3 of
        // each other.
        const int izquierda = dibujo.left(), derecha = imagen.width() - 1 - letras.right();
        EXPECT_NEAR(izquierda, derecha, 3) << izquierda << " | " << derecha;
        // Each button is deleted before the next caption, so buttons do not pile up in the window.
        delete boton;
    }
}

TEST_F(Aspecto, TabPicturesStayInsideTheirTabs) {
    TscPageControl control;
    control.resize(400, 200);
    control.SetImages(ListaVerde(&control));
    control.SetTabHeight(22);
    for (const char* caption : {"Options", "Text improvement"}) {
        auto* pagina = new TscTabSheet(&control);
        pagina->SetCaption(QString::fromLatin1(caption));
        pagina->SetImageIndex(0);
    }
    control.SetActivePageIndex(0);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    const QImage imagen = control.grab().toImage();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // TabRect is in the control's coordinates, so copying that rectangle from the grab
        // isolates one tab. The picture box is then in the tab's own coordinates, which is why it
        // is compared against a rectangle of the tab's size at the origin.
        const QRect pestana = control.TabRect(i);
        QImage recorte = imagen.copy(pestana);
        const QRect dibujo = Caja(recorte, [](QColor c) { return c == kVerde; });
        ASSERT_FALSE(dibujo.isEmpty());
        EXPECT_TRUE(QRect(QPoint(0, 0), pestana.size()).contains(dibujo));
        // Going down from above the tab through the picture's middle, the tab's outline comes
        // before the picture.
        const int x = pestana.left() + dibujo.center().x();
        // The top row at that column is taken as the background above the tabs.
        const QColor fondo = imagen.pixelColor(x, 0);
        int y = 0;
        while (y < imagen.height() && imagen.pixelColor(x, y) == fondo) ++y;
        EXPECT_NE(imagen.pixelColor(x, y), kVerde) << "the picture starts at " << y;
    }
}

TEST_F(Aspecto, TheNeedleNeverCoversTheScaleLabels) {
    TscGPMeter120 medidor;
    medidor.resize(153, 88);
    // Both ends of the range and three points between them, so the needle is checked at several
    // angles.
    for (double valor : {0.0, 50.0, 100.0, 25.0, 75.0}) {
        medidor.SetValue(valor);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(QStringLiteral("value %1, label %2").arg(valor).arg(i).toStdString());
            const QRectF etiqueta = medidor.RectEtiqueta(i);
            // The label's rectangle is turned into a polygon so it can be tested against the
            // needle's polygon for any overlap.
            EXPECT_FALSE(medidor.PoligonoAguja().intersects(QPolygonF(etiqueta)));
            EXPECT_TRUE(QRectF(medidor.rect()).contains(etiqueta));
        }
    }
}

TEST_F(Aspecto, ALinkHintLooksLikeEveryOtherHint) {
    QWidget ventana;
    auto* enlace = new TscLabel(QStringLiteral("Visit the web site"), &ventana);
    enlace->SetFontColor(Qt::blue);
    SetHint(enlace, QStringLiteral("Opens the web site"));
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_EQ(enlace->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // A tooltip request at (2, 2) inside the label, with its global position mapped from the
    // label, as a real hover would produce.
    QHelpEvent ayuda(QEvent::ToolTip, QPoint(2, 2), enlace->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(enlace, &ayuda);
    QWidget* hint = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) hint = w;
    ASSERT_TRUE(hint);
    // Polishing first makes the palette reflect the style before the colour is compared.
    hint->ensurePolished();
    EXPECT_EQ(hint->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::ToolTipText));
    // Hides the hint so it does not stay on screen for later tests.
    OcultarHint();
}
