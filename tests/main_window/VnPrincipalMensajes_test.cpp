// The message hook: files dropped on the main page and the clicks near a window's top-left
// corner on the caption bar.
#include "EntornoVentana.h"
#include "app/Ventanas.h"
#include "main_window/ReglasMensajes.h"
#include "support/Modal.h"

#include <QDialog>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

using namespace prueba;

TEST(ReglasSoltar, Extensiones) {
    const struct {
        const char* nombre;
        bool aceptado;
    } casos[] = {{"report.docx", true}, {"REPORT.TXT", true},  {"notes.rtf", true},      {"notes.document", true},
                 {"a.docm", true},      {"notes.text", false}, {"notes.htm", false},     {"noextension", false},
                 {"dir.d/file", false}, {"x.RtF", true},       {"archive.txt.zip", false}};
    for (const auto& c : casos) EXPECT_EQ(ExtensionImportable(QString::fromLatin1(c.nombre)), c.aceptado) << c.nombre;
}

TEST(ReglasTitulo, EsquinasYFranja) {
    const QRect w(100, 50, 800, 600);
    EXPECT_TRUE(EsEsquinaCerrar({115, 65}, w));
    EXPECT_FALSE(EsEsquinaCerrar({125, 65}, w));
    EXPECT_FALSE(EsEsquinaCerrar({115, 71}, w));
    EXPECT_TRUE(EsFranjaMenuDerecho({700, 83}, w));
    EXPECT_FALSE(EsFranjaMenuDerecho({700, 84}, w));
    EXPECT_TRUE(EsEsquinaMenuIzquierdo({133, 83}, w));
    EXPECT_FALSE(EsEsquinaMenuIzquierdo({140, 60}, w));
}

class Mensajes : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        v = Crear();
    }

    QString Archivo(const QString& nombre, const QString& texto = QStringLiteral("dropped text")) {
        const QString ruta = CarpetaUsuario + nombre;
        EscribirArchivo(ruta, texto);
        return ruta;
    }

    // Drops files on a control of the main page as the desktop does, and answers the box
    // that follows (if any) with OK. Returns the box's text, empty when none came.
    QString Soltar(QWidget* destino, const QStringList& rutas) {
        QList<QUrl> urls;
        for (const QString& r : rutas) urls << QUrl::fromLocalFile(r);
        QMimeData datos;
        datos.setUrls(urls);
        QDragEnterEvent entrar(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(destino, &entrar);
        if (!entrar.isAccepted()) return QStringLiteral("<refused>");
        QDropEvent soltar(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(destino, &soltar);
        // The drop is handled from the event queue; a box it opens is answered from its own loop.
        auto caja = std::make_shared<bool>(false);
        AlAparecerModal([caja](QWidget* m) {
            *caja = true;
            static_cast<QDialog*>(m)->done(mrOk);
        }, 0);
        QCoreApplication::processEvents();
        QTest::qWait(30);
        return *caja ? UltimoTextoModal() : QString();
    }
    TfVnPrincipal* v = nullptr;
};

TEST_F(Mensajes, ArchivosSoltados) {
    const QString incompatible = QStringLiteral("This kind of file cannot be imported.");
    EXPECT_EQ(Soltar(v->sctsPrincipal, {Archivo("a.txt"), Archivo("b.txt")}), QStringLiteral("Drop one file only."));
    EXPECT_EQ(v->mTexto->Text(), QString());
    for (const char* nombre : {"notes.text", "notes.htm", "noextension"})
        EXPECT_EQ(Soltar(v->sctsPrincipal, {Archivo(QString::fromLatin1(nombre))}), incompatible) << nombre;
    // Accepted files go to the import (which for now reads plain text only).
    for (const char* nombre : {"report.docx", "notes.rtf", "notes.document"})
        EXPECT_NE(Soltar(v->sctsPrincipal, {Archivo(QString::fromLatin1(nombre))}), incompatible) << nombre;
    // Dropped on the memo, which sits on the main page.
    EXPECT_EQ(Soltar(v->mTexto->viewport(), {Archivo(QStringLiteral("REPORT.TXT"), QStringLiteral("Line 1\nLine 2"))}),
              QString());
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Line 1\r\nLine 2"));
    EXPECT_TRUE(v->scbHablar->isEnabled());
}

TEST_F(Mensajes, SinAceptarArrastresNadaEntra) {
    v->sctsPrincipal->setAcceptDrops(false);  // as while speaking
    EXPECT_EQ(Soltar(v->sctsPrincipal, {Archivo(QStringLiteral("x.txt"))}), QStringLiteral("<refused>"));
    EXPECT_EQ(v->mTexto->Text(), QString());
}

TEST_F(Mensajes, DobleClicEnLaEsquinaCierra) {
    const QRect marco = v->frameGeometry();
    // 25 pixels right of the corner: passed on (the bar maximises), the window stays.
    QTest::mouseDClick(v->scsfVentana, Qt::LeftButton, {}, v->scsfVentana->mapFromGlobal(marco.topLeft() + QPoint(25, 10)));
    EXPECT_TRUE(v->isVisible());
    if (v->isMaximized()) {
        v->showNormal();
        QTRY_VERIFY(!v->isMaximized());
    }
    QTest::mouseDClick(v->scsfVentana, Qt::LeftButton, {}, v->scsfVentana->mapFromGlobal(v->frameGeometry().topLeft() + QPoint(15, 15)));
    QTRY_VERIFY(!v->isVisible());
}

TEST_F(Mensajes, DobleClicEnLaEsquinaDeUnDialogoLoCancela) {
    QDialog dlg(v);
    dlg.resize(300, 200);
    auto* barra = new ui::TscStyledForm(&dlg);
    barra->setGeometry(0, 0, 300, ui::TscStyledForm::AltoBarra);
    AlAparecerModal([&](QWidget*) {
        QTest::mouseDClick(barra, Qt::LeftButton, {}, barra->mapFromGlobal(dlg.frameGeometry().topLeft() + QPoint(15, 15)));
    });
    EXPECT_EQ(dlg.exec(), int(QDialog::Rejected));
}
