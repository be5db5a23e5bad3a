// The edit menu's enabling rules and commands, New, the memo handlers and the memo lock.
#include "EntornoVentana.h"
#include "app/Ventanas.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/Hint.h"
#include "platform/vcl/Componentes.h"
#include "support/Modal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

using namespace prueba;

class Edicion : public EntornoVentana {
protected:
    // PrepararIngles runs before Crear so the window is built with the English texts that the
    // tests compare against, such as "Delete the whole text?".
    void SetUp() override {
        PrepararIngles();
        v = Crear();
    }

    // Holds whether each edit-menu entry is enabled, plus whether Select from start is shown at
    // all; the read-only field test expects it hidden.
    struct Estado {
        bool deshacer, cortar, copiar, pegar, eliminar, todo, desde, hasta, desdeVisible;
    };

    // Opens the edit menu for a control as a right click does, reads the entries, closes it.
    Estado Menu(QWidget* control) {
        Estado e{};
        // The zero-delay timer runs once the menu's handler is inside the menu's event loop, so
        // the entries are read after the handler has set them. Closing the menu ends that loop and
        // lets the emit return. The lambda captures e by reference, so it must run before Menu
        // returns.
        QTimer::singleShot(0, [&] {
            e = {v->miEdicionDeshacer->isEnabled(), v->miEdicionCortar->isEnabled(), v->miEdicionCopiar->isEnabled(),
                 v->miEdicionPegar->isEnabled(),    v->miEdicionEliminar->isEnabled(), v->miEdicionSelTodo->isEnabled(),
                 v->miEdicionSelDesdeInicio->isEnabled(), v->miEdicionSelHastaFin->isEnabled(),
                 v->miEdicionSelDesdeInicio->isVisible()};
            v->pmEdicion->close();
        });
        // Emitting the signal reaches the same handler a right click does, with no mouse events or
        // screen position needed.
        emit control->customContextMenuRequested(QPoint(5, 5));
        return e;
    }
    TfVnPrincipal* v = nullptr;
};

TEST_F(Edicion, TablaDeHabilitadoEnElMemo) {
    // Text on the clipboard keeps Paste enabled in every case of the table.
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    v->mTexto->SetText(QStringLiteral("Hello world, twenty"));
    struct Caso {
        int inicio, largo;
        bool copiar, todo, desde, hasta;
    };
    // The text has 19 characters. For {6,5}, "world" is selected: Copy is on because the selection
    // is not empty. Select all is on because not everything is selected. From start is on because
    // the selection starts after 0. To end is on because it ends at 11, before 19. With {0,19}
    // everything is selected, so all three selection commands are off. With {19,0} the caret is at
    // the end, so only To end is off.
    const Caso casos[] = {
        {0, 0, false, true, false, true},    // caret at 0, nothing selected
        {0, 19, true, false, false, false},  // everything selected
        {6, 5, true, true, true, true},      // a word in the middle
        {19, 0, false, true, true, false},   // caret at the end
    };
    for (const Caso& c : casos) {
        v->mTexto->Seleccionar(c.inicio, c.largo);
        const Estado e = Menu(v->mTexto);
        EXPECT_EQ(e.copiar, c.copiar) << c.inicio << "," << c.largo;
        // Cut and Delete are expected to follow Copy in every case, since all three need a
        // non-empty selection in the editable memo.
        EXPECT_EQ(e.cortar, c.copiar);
        EXPECT_EQ(e.eliminar, c.copiar);
        EXPECT_EQ(e.todo, c.todo);
        EXPECT_EQ(e.desde, c.desde);
        EXPECT_EQ(e.hasta, c.hasta);
        EXPECT_TRUE(e.desdeVisible);
        EXPECT_TRUE(e.pegar);
    }
    // Only a picture on the clipboard: Paste disabled.
    QImage imagen(4, 4, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    // Setting an image leaves no text on the clipboard, and Paste needs text.
    QApplication::clipboard()->setImage(imagen);
    EXPECT_FALSE(Menu(v->mTexto).pegar);
}

// In a read-only field only Copy can be enabled, and only while something is selected.
TEST_F(Edicion, CampoDeSoloLectura) {
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    v->scgpeConfigTextoOriginal1->SetText(QStringLiteral("colour"));
    v->scgpeConfigTextoOriginal1->SetSelStart(0);
    v->scgpeConfigTextoOriginal1->SetSelLength(3);
    const Estado e = Menu(v->scgpeConfigTextoOriginal1);
    EXPECT_FALSE(e.deshacer);
    EXPECT_FALSE(e.cortar);
    EXPECT_FALSE(e.pegar);
    EXPECT_FALSE(e.eliminar);
    EXPECT_TRUE(e.copiar);
    EXPECT_FALSE(e.desdeVisible);
    v->scgpeConfigTextoOriginal1->SetSelLength(0);
    EXPECT_FALSE(Menu(v->scgpeConfigTextoOriginal1).copiar);
}

TEST_F(Edicion, SeleccionarDesdeElInicioYHastaElFinal) {
    v->mTexto->SetText(QStringLiteral("01234567890123456789"));
    v->mTexto->Seleccionar(10, 5);
    Menu(v->mTexto);  // the menu remembers the memo as its field
    // The selection 10..15 becomes 0..10: Select from start keeps the selection's start as the new
    // end.
    v->miEdicionSelDesdeInicio->trigger();
    EXPECT_EQ(v->mTexto->SelStart(), 0);
    EXPECT_EQ(v->mTexto->SelLength(), 10);
    v->mTexto->Seleccionar(4, 0);
    // From a caret at 4 in the 20-character text, Select to end selects 16 characters.
    v->miEdicionSelHastaFin->trigger();
    EXPECT_EQ(v->mTexto->SelStart(), 4);
    EXPECT_EQ(v->mTexto->SelLength(), 16);
}

TEST_F(Edicion, NuevoPreguntaYLosBotonesSiguenAlTexto) {
    // On an empty memo New is off. One typed key enables New, Speak and Save, and deleting it
    // disables Speak again.
    EXPECT_FALSE(v->scbNuevo->isEnabled());
    QTest::keyClick(v->mTexto, Qt::Key_A);
    EXPECT_TRUE(v->scbNuevo->isEnabled());
    EXPECT_TRUE(v->scbHablar->isEnabled());
    EXPECT_TRUE(v->scbGuardar->isEnabled());
    QTest::keyClick(v->mTexto, Qt::Key_Backspace);
    EXPECT_FALSE(v->scbHablar->isEnabled());

    v->mTexto->SetText(QStringLiteral("Keep me"));
    // The queued answer No is given to the next box, so the text is kept.
    PulsarResultadoEnModal(mrNo);
    v->scbNuevo->click();
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Delete the whole text?"));
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Keep me"));
    // With Yes the memo is emptied, and the buttons go back to their empty-text state.
    PulsarResultadoEnModal(mrYes);
    v->scbNuevo->click();
    EXPECT_EQ(v->mTexto->Text(), QString());
    EXPECT_FALSE(v->scbNuevo->isEnabled());
    EXPECT_FALSE(v->scbGuardar->isEnabled());
}

TEST_F(Edicion, MarcaDeTextoMejoradoNoTocaLosBotones) {
    // With the memo's Tag set to MarcaTag, a text change leaves the buttons alone, so New stays
    // off.
    vcl::SetTag(v->mTexto, vcl::MarcaTag);
    v->mTexto->SetText(QStringLiteral("improved"));
    EXPECT_FALSE(v->scbNuevo->isEnabled());
}

TEST_F(Edicion, MemoBloqueadoMientrasHabla) {
    v->mTexto->SetText(QStringLiteral("one two three four five six"));
    v->mTexto->Seleccionar(0, 0);
    // The crNo cursor on the memo is what locks it.
    ui::SetCursor(v->mTexto, ui::TCursor::crNo);
    QWidget* vista = v->mTexto->viewport();
    // The point lies 5 pixels from the right edge of the first line, so an unlocked click there
    // moves the caret past 0.
    const QPoint lejos(vista->width() - 5, 8);
    QTest::mouseClick(vista, Qt::LeftButton, {}, lejos);
    QTest::mouseDClick(vista, Qt::LeftButton, {}, lejos);
    EXPECT_EQ(v->mTexto->SelStart(), 0);
    EXPECT_EQ(v->mTexto->SelLength(), 0);
    // It cannot keep the focus either.
    v->mTexto->setFocus();
    // QTRY_VERIFY polls, because the focus is taken away after setFocus returns.
    QTRY_VERIFY(!v->mTexto->hasFocus());
    // A click on a button of the page still works.
    bool pulsado = false;
    QObject::connect(v->scbImportar, &QAbstractButton::clicked, [&] { pulsado = true; });
    // Import opens a file dialog; closing it as soon as it appears keeps the click from blocking
    // the test.
    AlAparecerModal([](QWidget* dialogo) { dialogo->close(); });  // Import's file dialog
    QTest::mouseClick(v->scbImportar, Qt::LeftButton);
    EXPECT_TRUE(pulsado);
    // Unlocked, the click moves the caret.
    ui::SetCursor(v->mTexto, ui::TCursor::crDefault);
    QTest::mouseClick(vista, Qt::LeftButton, {}, lejos);
    EXPECT_GT(v->mTexto->SelStart(), 0);
}

TEST_F(Edicion, SugerenciasCompartidas) {
    // Pressing a button hides its hint, and entering it again shows the hint. A right press on the
    // pitch slider gives it the focus.
    v->scbNuevoMouseDown(v->scbHablar, Qt::LeftButton);
    EXPECT_FALSE(ui::ShowHint(v->scbHablar));
    v->scbNuevoMouseEnter(v->scbHablar);
    EXPECT_TRUE(ui::ShowHint(v->scbHablar));
    v->scbNuevoMouseDown(v->scgpsTono, Qt::RightButton);
    EXPECT_TRUE(v->scgpsTono->hasFocus());
}
