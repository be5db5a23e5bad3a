/*
 * Drives the message box through a hook that acts on the modal window once it is shown, because
 * MensajeDlg does not return until the box closes. The fixture points the global language lines at
 * a short list so the caption's kind text resolves, and clears the pointer afterwards. The tests
 * check button order, the default button, the caption and body, and the result of pressing a
 * button, Escape or Enter, or closing the box.
 */
#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Lineas() {
    static QStringList l{QStringLiteral("DlgWarning=Warning"), QStringLiteral("DlgConfirmation=Confirm"),
                         QStringLiteral("DlgError=Error")};
    return l;
}

struct Botones {
    QStringList textos;
    QString defecto;
};

// Opens a box and, once shown, reads its buttons in visual order and runs `responder`.
int Mostrar(int botones, const QStringList& textos, std::function<void(QWidget*)> responder, Botones* vistos = nullptr,
            TMsgDlgType tipo = mtConfirmation) {
    // The hook is registered before MensajeDlg is called, since that call blocks. Buttons are
    // sorted by x position so their texts come out in the order seen on screen.
    prueba::AlAparecerModal([&](QWidget* modal) {
        if (vistos) {
            auto lista = modal->findChildren<QPushButton*>();
            std::sort(lista.begin(), lista.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (auto* b : lista) {
                vistos->textos << b->text();
                if (b->isDefault()) vistos->defecto = b->text();
            }
        }
        responder(modal);
    });
    return MensajeDlg(QStringLiteral("Message"), tipo, botones, textos, nullptr);
}

}  // namespace

class MensajeDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        lineas_ = Lineas();
        TextosIdioma = &lineas_;
        NombrePrograma = QStringLiteral("Parlomir Voice");
    }
    void TearDown() override { TextosIdioma = nullptr; }
    QStringList lineas_;
};

// The flags are passed out of order, yet the texts appear as Y, N, O, C: buttons stand in a fixed
// order and take the caller's texts in that order. OK is the default when present; with only Yes
// and No, Yes is the default.
TEST_F(MensajeDlgTest, ButtonsStandInTheFixedOrderWithTheCallersTexts) {
    Botones vistos;
    Mostrar(mbCancel | mbOK | mbNo | mbYes, {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("C")},
            [](QWidget* m) { m->close(); }, &vistos);
    EXPECT_EQ(vistos.textos, (QStringList{QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("O"), QStringLiteral("C")}));
    EXPECT_EQ(vistos.defecto, QStringLiteral("O"));
    EXPECT_EQ(prueba::UltimoTituloModal(), QStringLiteral("Parlomir Voice  .:.  Confirm"));
    EXPECT_EQ(prueba::UltimoTextoModal(), QStringLiteral("Message"));

    Botones yesNo;
    Mostrar(mbNo | mbYes, {QStringLiteral("Yes"), QStringLiteral("No")}, [](QWidget* m) { m->close(); }, &yesNo);
    EXPECT_EQ(yesNo.defecto, QStringLiteral("Yes"));
}

// Escape gives No with only Yes and No, Cancel when Cancel is offered, and OK when OK stands
// alone. Closing gives Cancel in both cases shown. Enter presses the default button.
TEST_F(MensajeDlgTest, ResultsOfButtonsEscapeAndClosing) {
    auto esc = [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); };
    auto cerrar = [](QWidget* m) { m->close(); };
    auto enter = [](QWidget* m) { QTest::keyClick(m->focusWidget() ? m->focusWidget() : m, Qt::Key_Return); };
    const QStringList dos{QStringLiteral("a"), QStringLiteral("b")};
    const QStringList tres{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(Mostrar(mbYes | mbNo, dos, esc), mrNo);
    EXPECT_EQ(Mostrar(mbYes | mbNo, dos, cerrar), mrCancel);
    EXPECT_EQ(Mostrar(mbYes | mbNo, dos, enter), mrYes);
    EXPECT_EQ(Mostrar(mbYes | mbNo | mbCancel, tres, esc), mrCancel);
    EXPECT_EQ(Mostrar(mbYes | mbNo | mbCancel, tres, cerrar), mrCancel);
    EXPECT_EQ(Mostrar(mbOK, {QStringLiteral("a")}, esc), mrOk);
    EXPECT_EQ(Mostrar(mbOK | mbCancel, dos, enter), mrOk);
    // Here the hook presses the button for mrNo directly instead of sending a key.
    prueba::PulsarResultadoEnModal(mrNo);
    EXPECT_EQ(MensajeDlg(QStringLiteral("m"), mtWarning, mbYes | mbNo, dos, nullptr), mrNo);
}

TEST_F(MensajeDlgTest, ACaptionWithAnEmptyKindTextStillEndsWithTheSeparator) {
    // Clearing the member empties the very list the global pointer refers to, so every kind text
    // is empty.
    lineas_.clear();
    Mostrar(mbOK, {QStringLiteral("a")}, [](QWidget* m) { m->close(); }, nullptr, mtInformation);
    EXPECT_EQ(prueba::UltimoTituloModal(), QStringLiteral("Parlomir Voice  .:.  "));
}

// The expected positions centre the box over the owner. Without an owner, the box is centred on
// the area's width and height measured from zero, not from the area's corner. The result is then
// clamped 8 pixels inside the area, left bound first and right bound after, so the right bound
// wins for a box wider than the area. For example, the first case gives 100 + (600 - 200) / 2 =
// 300 and 100 + (400 - 100) / 2 = 250.
TEST(CentrarVentana, CentringArithmeticAndTheEightPixelBounds) {
    // Work area 0,0 .. 1000,700 unless stated.
    struct Caso {
        const char* que;
        int ancho, alto;
        bool prop;
        int pl, pt, pw, ph;
        int al, at, ar, ab;
        int left, top;
    } casos[] = {
        {"over the owner", 200, 100, true, 100, 100, 600, 400, 0, 0, 1000, 700, 300, 250},
        {"no owner: work-area size from the origin", 200, 100, false, 0, 0, 0, 0, 0, 40, 1000, 740, 400, 300},
        {"owner at the left edge, box wider", 500, 100, true, 0, 100, 300, 400, 0, 0, 1000, 700, 8, 250},
        {"right bound", 200, 100, true, 900, 100, 200, 400, 0, 0, 1000, 700, 792, 250},
        {"wider than the area: right bound wins", 1200, 100, true, 10, 0, 1200, 400, 0, 0, 1000, 700, -208, 150},
        {"bottom bound", 200, 300, true, 100, 600, 200, 300, 0, 0, 1000, 700, 100, 392},
        {"negative halves drop toward zero", 203, 103, true, 0, 0, 200, 100, -100, -100, 1000, 700, -1, -1},
    };
    // In the last case (200 - 203) / 2 truncates toward zero to -1, which lies inside a left bound
    // of -100 + 8 = -92.
    for (const auto& c : casos) {
        const tPosicion p = CalcularCentrado(c.ancho, c.alto, c.prop, c.pl, c.pt, c.pw, c.ph, c.al, c.at, c.ar, c.ab);
        EXPECT_EQ(p.Left, c.left) << c.que;
        EXPECT_EQ(p.Top, c.top) << c.que;
    }
}
