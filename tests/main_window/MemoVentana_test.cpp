// The main window's memo with the keyboard (Tab and Ctrl+Tab) and while an import warning
// is up over it.
#include "EntornoVentana.h"
#include "app/ImportarDocumento.h"
#include "support/Modal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

using namespace prueba;

class MemoVentana : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        v = Crear();
        v->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    }
    TfVnPrincipal* v = nullptr;
};

// Tab and Shift+Tab go on to the next and previous controls and leave the text alone;
// Ctrl+Tab types a tab at the caret and keeps the focus.
TEST_F(MemoVentana, TabPasaElFocoYCtrlTabEscribeUnTabulador) {
    v->mTexto->SetText(QStringLiteral("one two"));
    v->mTexto->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(v->mTexto->hasFocus());
    v->mTexto->SetSelStart(3);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("one two"));
    QWidget* siguiente = QApplication::focusWidget();
    ASSERT_NE(siguiente, nullptr);
    EXPECT_NE(siguiente, v->mTexto);
    EXPECT_FALSE(v->mTexto->isAncestorOf(siguiente));

    QTest::keyClick(siguiente, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), v->mTexto);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("one two"));

    QTest::keyClick(v->mTexto, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("one\t two"));
    EXPECT_EQ(QApplication::focusWidget(), v->mTexto);
}

// While the warning of a failed import is up, the memo shows its text as before, in the
// window and in its own picture; afterwards it still holds it.
TEST_F(MemoVentana, AvisoDeImportacionNoBorraElMemo) {
    v->mTexto->SetText(QStringLiteral("keep me\r\nplease, I am the user's text"));
    v->mTexto->clearFocus();  // no blinking caret
    QCoreApplication::processEvents();
    const QRect zona(v->mTexto->mapTo(v, QPoint(0, 0)), v->mTexto->size());
    auto enPantalla = [&] { return v->screen()->grabWindow(v->winId(), zona.x(), zona.y(), zona.width(), zona.height()).toImage(); };
    const QImage antes = v->mTexto->grab().toImage();
    const QImage antesPantalla = enPantalla();

    QImage durante, durantePantalla;
    AlAparecerModal([&](QWidget* caja) {
        QCoreApplication::processEvents();
        durante = v->mTexto->grab().toImage();
        durantePantalla = enPantalla();
        caja->close();
    });
    ImportarDocumento(CarpetaUsuario + QStringLiteral("no-existe.txt"));

    ASSERT_FALSE(durante.isNull());
    EXPECT_EQ(durante, antes);
    EXPECT_EQ(durantePantalla, antesPantalla);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("keep me\r\nplease, I am the user's text"));
}
