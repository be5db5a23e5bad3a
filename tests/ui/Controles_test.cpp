// Behaviour of the skinned controls that the program relies on.
#include "platform/ui/Hint.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscAdvancedListBox.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscCheckBox.h"
#include "platform/ui/TscGPComboBox.h"
#include "platform/ui/TscGPDial.h"
#include "platform/ui/TscGPEdit.h"
#include "platform/ui/TscGPMeter120.h"
#include "platform/ui/TscGPSlider.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"
#include "platform/ui/TscStyledForm.h"
#include "platform/vcl/Excepciones.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

using namespace ui;

namespace {
// Returns the point radio pixels from the widget's centre at an angle of grados, counted
// anticlockwise from the right. The y term is subtracted because screen y grows downward. For
// example, 90 degrees at radius 40 on a 127 x 127 dial gives the point straight above the centre,
// (64, 24) after rounding.
QPoint PuntoEnAngulo(const QWidget& w, double grados, double radio) {
    const QPointF c = QRectF(w.rect()).center();
    return QPointF(c.x() + radio * std::cos(qDegreesToRadians(grados)), c.y() - radio * std::sin(qDegreesToRadians(grados))).toPoint();
}
}  // namespace

TEST(Dial, ValueStaysInRangeAndChangesRaiseOnChangeOnce) {
    TscGPDial dial;
    EXPECT_EQ(dial.Value(), 100);
    // The spy counts every OnChange from here on.
    QSignalSpy cambios(&dial, &TscGPDial::OnChange);
    dial.SetValue(-5);
    EXPECT_EQ(dial.Value(), 0);
    dial.SetValue(150);
    EXPECT_EQ(dial.Value(), 100);
    dial.SetValue(100);  // no change, no event
    // Two events: -5 is clamped to 0 and 150 is clamped to 100; setting 100 again changes nothing
    // and raises nothing.
    EXPECT_EQ(cambios.count(), 2);
    dial.SetValue(42.7);  // the program may set a fraction; it is kept
    EXPECT_DOUBLE_EQ(dial.Value(), 42.7);
}

TEST(Dial, PointerMovesTheKnobInWholeStepsAlongTheScale) {
    TscGPDial dial;
    dial.resize(127, 127);
    dial.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dial));
    // Focus is cleared so that the final check shows a click did not take it.
    dial.clearFocus();
    struct Caso { double angulo, valor; };
    // The scale runs 270 degrees clockwise from 225 (value 0) to -45 (value 100), so 90 degrees is
    // halfway at 50, and 9 degrees is 216 of 270, giving 80. At 180 degrees the pointer is 45 of
    // 270, which is 16.7, and the expected 17 shows that the value is rounded to a whole step.
    // Angles past either end (-80 and 260) clamp to that end.
    const Caso casos[] = {{225, 0}, {180, 17}, {90, 50}, {9, 80}, {-45, 100}, {-80, 100}, {260, 0}};
    for (const Caso& c : casos) {
        QTest::mousePress(&dial, Qt::LeftButton, {}, PuntoEnAngulo(dial, c.angulo, 40));
        QTest::mouseRelease(&dial, Qt::LeftButton, {}, PuntoEnAngulo(dial, c.angulo, 40));
        EXPECT_EQ(dial.Value(), c.valor) << c.angulo;
        // A value that comes from the pointer never has a fraction, unlike one set by SetValue.
        EXPECT_EQ(dial.Value(), std::trunc(dial.Value()));
    }
    EXPECT_FALSE(dial.hasFocus());  // a click does not take the focus
}

TEST(Dial, SectionsAreTheTenVolumeColours) {
    TscGPDial dial;
    const auto& s = dial.Sections();
    ASSERT_EQ(s.size(), 10);
    EXPECT_EQ(s.first().Color, QColor(255, 0, 0, 125));
    EXPECT_EQ(s[1].Color, QColor(0xFF, 0x60, 0x01, 125));  // 90367
    EXPECT_EQ(s.last().Color, QColor(0, 255, 0, 125));
    // The last section ends at 100, the top of the dial's range.
    EXPECT_EQ(s.last().Hasta, 100);
    EXPECT_EQ(dial.FillColor(), QColor(145, 188, 247));
}

class SliderTest : public ::testing::Test {
protected:
    // Every slider test starts with a 57 x 177 slider that is shown and active and has no focus,
    // so the tests can check that clicks do not give it the focus.
    void SetUp() override {
        slider.resize(57, 177);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&slider));
        slider.clearFocus();
    }
    TscGPSlider slider;
};

TEST_F(SliderTest, ValueStaysInRange) {
    slider.SetValue(-30);
    // The range is -10 to 10; values outside it are clamped to the nearer end.
    EXPECT_EQ(slider.Value(), -10);
    slider.SetValue(12);
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(SliderTest, ClickOnTheTrackDoesNotMoveTheThumb) {
    QSignalSpy cambios(&slider, &TscGPSlider::OnChange);
    const QRectF pista = slider.RectPista();
    // Points on the track well above and below its middle, where the thumb sits at value 0.
    for (int y : {15, 40, 140, 165}) {
        const QPoint p(int(pista.center().x()), y);
        QTest::mousePress(&slider, Qt::LeftButton, {}, p);
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, p);
    }
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_EQ(cambios.count(), 0);
    EXPECT_FALSE(slider.hasFocus());
}

TEST_F(SliderTest, DraggingTheThumbMovesInWholeSteps) {
    QSignalSpy cambios(&slider, &TscGPSlider::OnChange);
    const QPoint agarre = slider.RectCursor().center().toPoint();
    // The track's height divided by 20 (the span from -10 to 10) is the number of pixels per step.
    const double porUnidad = slider.RectPista().height() / 20.0;
    QTest::mousePress(&slider, Qt::LeftButton, {}, agarre);
    // A move with the left button held down is a drag; it is sent straight to the slider while the
    // press is still in effect.
    QMouseEvent mover(QEvent::MouseMove, QPointF(agarre.x(), agarre.y() - 3.4 * porUnidad), slider.mapToGlobal(QPointF(agarre)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &mover);
    // Dragging 3.4 steps upward lands on the whole value 3.
    EXPECT_EQ(slider.Value(), 3);  // upward is faster / higher
    QMouseEvent bajar(QEvent::MouseMove, QPointF(agarre.x(), agarre.y() + 30 * porUnidad), slider.mapToGlobal(QPointF(agarre)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &bajar);
    // Thirty steps downward goes past the bottom, so the value is clamped at -10.
    EXPECT_EQ(slider.Value(), -10);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, agarre);
    // One OnChange for each move that changed the value; the release adds none.
    EXPECT_EQ(cambios.count(), 2);
}

TEST_F(SliderTest, TrackColourAndAlphaAreTheProgramsToSet) {
    slider.SetTrackColor(Qt::red);
    slider.SetTrackAlpha(255);
    EXPECT_EQ(slider.TrackColor(), QColor(Qt::red));
    EXPECT_EQ(slider.TrackAlpha(), 255);
    slider.SetTrackAlpha(400);
    // The alpha is clamped at 255.
    EXPECT_EQ(slider.TrackAlpha(), 255);
}

TEST(Meter, ValueStaysWithinItsBoundsAndTheNeedleSweeps120Degrees) {
    TscGPMeter120 medidor;
    medidor.SetValue(150);
    EXPECT_EQ(medidor.Value(), 100);
    // The angle is 150 minus 1.2 per unit, so 100 points at 30 degrees, 0 at 150 degrees and 50 at
    // 90 degrees; for example, 25 would give 120 degrees.
    EXPECT_DOUBLE_EQ(medidor.AnguloAguja(), 30);
    medidor.SetValue(-3);
    EXPECT_EQ(medidor.Value(), 0);
    EXPECT_DOUBLE_EQ(medidor.AnguloAguja(), 150);
    medidor.SetValue(50);
    EXPECT_DOUBLE_EQ(medidor.AnguloAguja(), 90);
}

TEST(CheckBox, WidthRuleIsCaptionPlus48AndOnlyForCheckBoxes) {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(11);
    TscCheckBox casilla;
    casilla.SetCaption(QStringLiteral("Buscar actualizaciones al iniciar"));
    AjustarAnchoCasilla(&casilla, fuente);
    // The width is the caption's advance in the given font plus 48 pixels.
    EXPECT_EQ(casilla.width(), QFontMetrics(fuente).horizontalAdvance(casilla.Caption()) + 48);

    TscLabel etiqueta(QStringLiteral("Una etiqueta"));
    etiqueta.resize(17, 13);
    AjustarAnchoCasilla(&etiqueta, fuente);
    // For a widget that is not a check box, AjustarAnchoCasilla leaves the width as it was.
    EXPECT_EQ(etiqueta.width(), 17);
}

TEST(CheckBox, OnClickComesForUserClicksAndForEveryChangeOfChecked) {
    TscCheckBox casilla;
    casilla.resize(120, 24);
    QSignalSpy clics(&casilla, &TscCheckBox::OnClick);
    casilla.SetChecked(true);
    casilla.SetChecked(true);  // no change
    // Setting the same state twice raises OnClick only once; a change made by the program counts
    // like a click.
    EXPECT_EQ(clics.count(), 1);
    // A user click toggles the box off and raises the second OnClick.
    QTest::mouseClick(&casilla, Qt::LeftButton, {}, QPoint(60, 12));
    EXPECT_FALSE(casilla.Checked());
    EXPECT_EQ(clics.count(), 2);
}

class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.resize(400, 300);
        // Three pages are created; each TscTabSheet joins the control through its parent.
        for (const char* n : {"Uno", "Dos", "Tres"}) (new TscTabSheet(&control))->SetCaption(QString::fromLatin1(n));
        control.SetActivePageIndex(0);
        // OnChanging logs the index before the switch. It may throw the abort exception or deny
        // the switch through permitir.
        control.OnChanging = [this](TscPageControl*, bool& permitir) {
            registro << QStringLiteral("changing %1").arg(control.ActivePageIndex());
            if (abortar) vcl::Abort();
            // The AND keeps any refusal that was already set in permitir.
            permitir = permitir && permitir_;
        };
        // OnChange logs the index after the switch, so the log shows both sides of it.
        control.OnChange = [this](TscPageControl*) { registro << QStringLiteral("change %1").arg(control.ActivePageIndex()); };
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    TscPageControl control;
    QStringList registro;
    bool abortar = false;
    bool permitir_ = true;
};

TEST_F(PageControlTest, SettingThePageDirectlyRaisesNoEvents) {
    control.SetActivePageIndex(2);
    EXPECT_EQ(control.ActivePageIndex(), 2);
    EXPECT_TRUE(control.Pages(2)->isVisible());
    EXPECT_FALSE(control.Pages(0)->isVisible());
    control.SetActivePage(control.Pages(1));
    EXPECT_EQ(control.ActivePage(), control.Pages(1));
    // Setting the page directly, by index or by page, raises neither OnChanging nor OnChange.
    EXPECT_TRUE(registro.isEmpty());
}

TEST_F(PageControlTest, ATabClickRaisesChangingThenChange) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.TabRect(2).center());
    EXPECT_EQ(control.ActivePageIndex(), 2);
    // OnChanging still sees the old page 0; OnChange sees the new page 2.
    EXPECT_EQ(registro, QStringList({"changing 0", "change 2"}));
    registro.clear();
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.TabRect(2).center());  // already active
    EXPECT_TRUE(registro.isEmpty());
}

TEST_F(PageControlTest, ChangingMayStopTheSwitch) {
    abortar = true;
    // Called directly, SeleccionarPagina lets the abort reach the caller, and the page stays as it
    // was.
    EXPECT_THROW(control.SeleccionarPagina(1), vcl::EAbort);
    EXPECT_EQ(control.ActivePageIndex(), 0);
    // From a tab click the abort ends in the application's handler, silently.
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.TabRect(1).center());
    EXPECT_EQ(control.ActivePageIndex(), 0);
    // Each of the two attempts logged one changing entry, and neither reached OnChange.
    EXPECT_EQ(registro, QStringList({"changing 0", "changing 0"}));

    abortar = false;
    permitir_ = false;
    registro.clear();
    // A refusal through permitir stops the switch without any exception and without OnChange.
    control.SeleccionarPagina(2);
    EXPECT_EQ(control.ActivePageIndex(), 0);
    EXPECT_EQ(registro, QStringList({"changing 0"}));
}

TEST_F(PageControlTest, HiddenTabsCannotBeClicked) {
    control.SetHideTabs(true);
    EXPECT_TRUE(control.TabRect(1).isEmpty());
    // With the tabs hidden, the page area starts 4 pixels below the control's top.
    EXPECT_EQ(control.PageRect().top(), control.rect().top() + 4);
    // A click where the tab strip would be selects nothing and raises no event.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(60, 10));
    EXPECT_EQ(control.ActivePageIndex(), 0);
    EXPECT_TRUE(registro.isEmpty());
}

TEST(PageControl, NoPageGivesIndexMinusOne) {
    TscPageControl vacio;
    EXPECT_EQ(vacio.ActivePageIndex(), -1);
    EXPECT_EQ(vacio.ActivePage(), nullptr);
    auto* pagina = new TscTabSheet(&vacio);
    // The first page added becomes the active one.
    EXPECT_EQ(vacio.ActivePageIndex(), 0);
    delete pagina;
    // Deleting the only page brings the index back to -1.
    EXPECT_EQ(vacio.ActivePageIndex(), -1);
}

TEST(CaptionBar, ButtonsAreLaidOutFromTheRightAndEmitTheirClicks) {
    QWidget ventana;
    ventana.resize(640, 200);
    auto* barra = new TscStyledForm(&ventana);
    barra->setGeometry(0, 0, 640, TscStyledForm::AltoBarra);
    using L = TscNCButtonItem::Lado;
    // Each item gives an image index, a hint, a side and, for button 3, a gap of 16 pixels;
    // ButtonRect numbers the buttons in the order they were added.
    barra->AddButton({{}, 0, {}, L::Izquierda});
    barra->AddButton({{}, 7, QStringLiteral("Cerrar"), L::Derecha});
    barra->AddButton({{}, 5, QStringLiteral("Maximizar"), L::Derecha});
    barra->AddButton({{}, 4, QStringLiteral("Minimizar"), L::Derecha});
    barra->AddButton({{}, 3, QStringLiteral("Acerca de"), L::Derecha, 16});
    barra->AddButton({{}, 2, QStringLiteral("Valorar"), L::Derecha});
    barra->AddButton({{}, 1, QStringLiteral("Opciones"), L::Derecha});
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    // The first button on the right ends 8 pixels from the bar's right edge; each later right-hand
    // button sits directly to the left of the one before it.
    EXPECT_EQ(barra->ButtonRect(1).right() + 1, 640 - 8);
    EXPECT_EQ(barra->ButtonRect(2).right() + 1, barra->ButtonRect(1).left());
    // The 16 given with button 3 becomes a gap between it and button 4 on its left.
    EXPECT_EQ(barra->ButtonRect(4).right() + 1 + 16, barra->ButtonRect(3).left());
    EXPECT_LT(barra->ButtonRect(0).left(), 20);
    // The title area keeps more than 300 of the 640 pixels.
    EXPECT_GT(barra->ZonaTitulo().width(), 300);

    QSignalSpy clics(barra, &TscStyledForm::OnButtonClick);
    for (int i = 1; i <= 6; ++i) QTest::mouseClick(barra, Qt::LeftButton, {}, barra->ButtonRect(i).center());
    ASSERT_EQ(clics.count(), 6);
    // Each click raises OnButtonClick with that button's number as its first argument, in click
    // order.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(clics.at(i).at(0).toInt(), i + 1);

    barra->SetButtonImageIndex(2, 6);
    barra->SetButtonHint(2, QStringLiteral("Restaurar"));
    EXPECT_EQ(barra->Button(2).ImageIndex, 6);
    EXPECT_EQ(barra->Button(2).Hint, QStringLiteral("Restaurar"));
    // The caption bar makes its window frameless, since it takes the frame's place.
    EXPECT_TRUE(ventana.windowFlags() & Qt::FramelessWindowHint);
}

TEST(CaptionBar, DraggingTheCaptionMovesTheWindow) {
    QWidget ventana;
    ventana.setGeometry(100, 100, 640, 300);
    auto* barra = new TscStyledForm(&ventana);
    barra->setGeometry(0, 0, 640, TscStyledForm::AltoBarra);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QPoint antes = ventana.pos();
    const QPoint inicio(200, 15);
    QTest::mousePress(barra, Qt::LeftButton, {}, inicio);
    QMouseEvent mover(QEvent::MouseMove, QPointF(inicio + QPoint(30, 20)), barra->mapToGlobal(QPointF(inicio + QPoint(30, 20))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &mover);
    QTest::mouseRelease(barra, Qt::LeftButton, {}, inicio + QPoint(30, 20));
    // A drag of (30, 20) on the caption moves the window by exactly (30, 20).
    EXPECT_EQ(ventana.pos(), antes + QPoint(30, 20));
}

TEST(ComboBox, SettingItemIndexAlwaysRaisesOnChange) {
    TscGPComboBox combo;
    combo.AddItem(QStringLiteral("Español"), QStringLiteral("es"), 0);
    combo.AddItem(QStringLiteral("English"), QStringLiteral("en"), 1);
    QSignalSpy cambios(&combo, &TscGPComboBox::OnChange);
    // After items are added, the first one is already selected.
    EXPECT_EQ(combo.ItemIndex(), 0);
    combo.SetItemIndex(0);
    combo.SetItemIndex(0);
    combo.SetItemIndex(1);
    // Three calls raise three events, even for the repeated index 0.
    EXPECT_EQ(cambios.count(), 3);
    EXPECT_EQ(combo.ItemDetail(1), QStringLiteral("en"));
    EXPECT_EQ(combo.ItemImageIndex(1), 1);
    // The item height is 55 pixels, and the drop-down list shows at most 10 items.
    EXPECT_EQ(combo.ItemHeight(), 55);
    EXPECT_EQ(combo.maxVisibleItems(), 10);
}

TEST(ListBox, ItemsKeepCaptionDetailAndPictureAndClicksComeFromTheUser) {
    TscAdvancedListBox lista;
    lista.resize(289, 359);
    lista.AddItem(QStringLiteral("tb"), QStringLiteral("también"), 0);
    lista.AddItem(QStringLiteral("q"), QStringLiteral("que"), 1);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    QSignalSpy elementos(&lista, &TscAdvancedListBox::OnItemClick);
    lista.SetItemIndex(1);
    EXPECT_EQ(lista.ItemIndex(), 1);
    // Selecting an item from the program raises no OnItemClick.
    EXPECT_EQ(elementos.count(), 0);
    // The click goes to the viewport, the widget that receives mouse input for the items.
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(lista.item(0)).center());
    EXPECT_EQ(lista.ItemIndex(), 0);
    EXPECT_EQ(elementos.count(), 1);
    lista.SetItemDetail(0, QStringLiteral("tambien"));
    lista.SetItemImageIndex(0, 1);
    EXPECT_EQ(lista.ItemDetail(0), QStringLiteral("tambien"));
    EXPECT_EQ(lista.ItemImageIndex(0), 1);
    // Each row is 33 pixels high.
    EXPECT_EQ(lista.visualItemRect(lista.item(0)).height(), 33);
    lista.DeleteItem(0);
    EXPECT_EQ(lista.Count(), 1);
    // After item 0 is deleted, the remaining item moves up to index 0.
    EXPECT_EQ(lista.ItemCaption(0), QStringLiteral("q"));
}

TEST(Edit, PasteDropsLineBreaksAndPositionsFollowTheSelection) {
    TscGPEdit campo;
    QApplication::clipboard()->setText(QStringLiteral("uno\r\ndos\ntres"));
    campo.PasteFromClipboard();
    // Both CR LF and LF line breaks are dropped, with nothing put in their place.
    EXPECT_EQ(campo.Text(), QStringLiteral("unodostres"));
    campo.SetSelStart(3);
    campo.SetSelLength(3);
    EXPECT_EQ(campo.SelText(), QStringLiteral("dos"));
    EXPECT_EQ(campo.SelStart(), 3);
    campo.ClearSelection();
    // ClearSelection deletes the selected text, here the characters 3 to 5.
    EXPECT_EQ(campo.Text(), QStringLiteral("unotres"));
    campo.SetReadOnly(true);
    campo.SelectAll();
    campo.CutToClipboard();
    // In a read-only field, cut removes nothing.
    EXPECT_EQ(campo.Text(), QStringLiteral("unotres"));
    EXPECT_NE(ComoCampo(&campo), nullptr);
}

TEST(Hints, CaretsBreakLinesAndShowHintCanBeSwitchedOff) {
    TscLabel etiqueta(QStringLiteral("x"));
    SetHint(&etiqueta, QStringLiteral("uno^dos"));
    // Each caret in the hint becomes a line break.
    EXPECT_EQ(Hint(&etiqueta), QStringLiteral("uno\ndos"));
    EXPECT_TRUE(ShowHint(&etiqueta));
    SetShowHint(&etiqueta, false);
    EXPECT_FALSE(ShowHint(&etiqueta));
    // A tooltip request is swallowed while ShowHint is off.
    etiqueta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&etiqueta));
    QHelpEvent pedido(QEvent::ToolTip, QPoint(2, 2), etiqueta.mapToGlobal(QPoint(2, 2)));
    // sendEvent returns true because the label takes the request without showing a tooltip.
    EXPECT_TRUE(QApplication::sendEvent(&etiqueta, &pedido));
    EXPECT_TRUE(QToolTip::text().isEmpty());
}

TEST(Pictures, ImageListsHoldEveryPictureAtItsIndex) {
    QObject dueno;
    struct Caso { TImageList* lista; int cuantos; QSize tamano; };
    const Caso casos[] = {{CrearIconos16x16(&dueno), 25, {16, 16}},
                          {CrearIconos32x32(&dueno), 7, {32, 32}},
                          {CrearIconosMejoraTexto(&dueno), 2, {20, 34}}};
    for (const Caso& c : casos) {
        ASSERT_EQ(c.lista->Count(), c.cuantos);
        for (int i = 0; i < c.cuantos; ++i) {
            const QPixmap p = c.lista->Pixmap(i);
            ASSERT_FALSE(p.isNull()) << i;
            EXPECT_EQ(p.size(), c.tamano);
            // A picture counts as blank when it is all grey and transparent at its centre.
            EXPECT_FALSE(p.toImage().allGray() && p.toImage().pixelColor(p.width() / 2, p.height() / 2).alpha() == 0) << i;
        }
    }
    TImageList* coleccion = CrearColeccionImagenes(&dueno);
    ASSERT_EQ(coleccion->Count(), 8);
    // The collection holds pictures of several sizes, such as 48 x 48 at index 4 and 33 x 16 at
    // index 6.
    EXPECT_EQ(coleccion->Pixmap(4).size(), QSize(48, 48));
    EXPECT_EQ(coleccion->Pixmap(6).size(), QSize(33, 16));

    TImageList banderas({64, 45});
    TImageList vista({28, 20});
    // The view follows its source list, so a picture added to the source after linking appears in
    // the view, scaled to the view's height of 20.
    vista.SetSourceImageList(&banderas);
    QPixmap bandera(64, 45);
    bandera.fill(Qt::red);
    banderas.Add(bandera);
    EXPECT_EQ(vista.Count(), 1);
    EXPECT_EQ(vista.Pixmap(0).height(), 20);
}

TEST(Pictures, HandCursorsReplaceTheStandardOnes) {
    for (TCursor c : {TCursor::crHandPoint, TCursor::crDrag, TCursor::crMultiDrag, TCursor::crNoDrop}) {
        const QCursor cursor = Cursor(c);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_FALSE(cursor.pixmap().isNull());
    }
    QWidget estrella;
    SetCursor(&estrella, TCursor::crHandPoint);
    EXPECT_EQ(CursorDe(&estrella), TCursor::crHandPoint);
    SetCursor(&estrella, TCursor::crDefault);
    EXPECT_EQ(CursorDe(&estrella), TCursor::crDefault);
    estrella.setCursor(Qt::ForbiddenCursor);
    // A Qt cursor set outside SetCursor is still mapped back: ForbiddenCursor reads as crNo.
    EXPECT_EQ(CursorDe(&estrella), TCursor::crNo);
}

TEST(Button, ACaptionTooWideBesideItsPictureGetsASmallerLetterInsteadOfBeingCut) {
    QFont letra = QApplication::font();
    letra.setPixelSize(11);
    // The application font is set for the whole test program, so every button below starts at 11
    // pixels.
    QApplication::setFont(letra);
    // The list has no parent, so the unique_ptr owns it and frees it at the end of the test.
    std::unique_ptr<ui::TImageList> iconos(ui::CrearIconos16x16(nullptr));
    struct Caso {
        const char* caption;
        bool menor;
    } casos[] = {{"Next", false}, {"Previous sentence", true}};
    for (const auto& c : casos) {
        ui::TscButton boton;
        boton.resize(73, 41);
        boton.SetImages(iconos.get());
        boton.SetImageIndex(20);
        boton.SetCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(boton.font().pixelSize() < 11, c.menor) << c.caption;
        // When the letter has shrunk to more than 8 pixels, the caption must fit in 73 minus 16
        // minus 16, which is 41 pixels.
        if (c.menor && boton.font().pixelSize() > 8)
            EXPECT_LE(QFontMetrics(boton.font()).horizontalAdvance(boton.text()), 73 - 16 - 16) << c.caption;
    }
}
