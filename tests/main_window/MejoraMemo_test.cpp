// Text improvement on the main window's memo: when it runs, what it does to the memo, the
// saved selection and TextoMejorado, and the busy state it shows while it runs.
#include "EntornoOpciones.h"

#include <QGuiApplication>

using namespace prueba;

class MejoraMemo : public EntornoOpciones {
protected:
    void SetUp() override {
        PrepararOpciones();
        // The applying-order user list of English: "Sr" ignores letter case, "km" matches it.
        EscribirListaEn(CarpetaComun, QStringLiteral("EN"),
                        {{QStringLiteral("Sr"), QStringLiteral("Señor"), false},
                         {QStringLiteral("km"), QStringLiteral("kilómetros"), true}});
        v = Crear();
        VozSeleccionada = {QStringLiteral("eSpeak NG - English"), QStringLiteral("en")};
        TextoMejorado.clear();
        QObject::connect(v->mTexto, &vcl::TMemo::OnChange, [this] {
            ++escrituras;
            durante.marca = vcl::Tag(v->mTexto);
            durante.reloj = QGuiApplication::overrideCursor() &&
                            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            durante.proceso = v->lTextoProceso->isVisible() && v->lTexto->isHidden();
            durante.texto = v->lTextoProceso->Caption();
        });
    }
    void TearDown() override {
        VozSeleccionada = {};
        TextoMejorado.clear();
        EntornoOpciones::TearDown();
    }

    // Puts the text in the memo as the user would have it, with Speak's saved selection.
    void Memo(const QString& texto, int inicio, int longitud) {
        v->mTexto->SetText(texto);
        InicioSeleccion = inicio;
        LongitudSeleccion = longitud;
        escrituras = 0;
        durante = {};
    }

    struct Durante {
        int marca = -1;
        bool reloj = false;
        bool proceso = false;
        QString texto;
    } durante;
    int escrituras = 0;
    TfVnPrincipal* v = nullptr;
};

TEST_F(MejoraMemo, ReemplazaPalabrasEnterasYEscribeElMemoUnaVez) {
    const QString texto = QStringLiteral("SR Pérez: 3km, Akm\r\nkm KM sr.");
    Memo(texto, 0, 0);
    // How many change events one write of the memo gives.
    vcl::TMemo otro;
    int unaEscritura = 0;
    QObject::connect(&otro, &vcl::TMemo::OnChange, [&] { ++unaEscritura; });
    otro.SetText(texto);

    v->MejorarTexto();
    const QString esperado = QStringLiteral("Señor Pérez: 3kilómetros, Akm\r\nkilómetros KM Señor.");
    EXPECT_EQ(v->mTexto->Text(), esperado);
    EXPECT_EQ(TextoMejorado, esperado);
    EXPECT_EQ(escrituras, unaEscritura);
    // While the memo was written: its marker, the hourglass and the progress label.
    EXPECT_EQ(durante.marca, vcl::MarcaTag);
    EXPECT_TRUE(durante.reloj);
    EXPECT_TRUE(durante.proceso);
    EXPECT_EQ(durante.texto, QStringLiteral("Improving..."));
    // Afterwards all of it is gone.
    EXPECT_EQ(vcl::Tag(v->mTexto), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(v->lTextoProceso->isHidden());
    EXPECT_FALSE(v->lTexto->isHidden());
    // The memo's own change handler stood aside: the buttons are as the text left them.
    EXPECT_TRUE(v->scbHablar->isEnabled());

    // The same memo again: nothing runs.
    escrituras = 0;
    durante = {};
    v->MejorarTexto();
    EXPECT_EQ(escrituras, 0);
    EXPECT_EQ(durante.marca, -1);
}

TEST_F(MejoraMemo, LaSeleccionGuardadaSigueALasPalabras) {
    // "Sr" (2 units) becomes "Señor" (5): d = 3.
    struct Caso {
        int p;  // where "Sr" stands
        int inicio, longitud;
        int nuevoInicio, nuevaLongitud;
    };
    const Caso casos[] = {
        {2, 10, 5, 13, 5},   // before the selection: it shifts
        {9, 10, 5, 9, 9},    // covering its start: starts at the word, keeps its end after it
        {12, 10, 5, 10, 8},  // inside: it grows
        {15, 10, 5, 10, 5},  // after it: nothing
        {4, 5, 0, 4, 0},     // the caret inside the word goes to its start
        {5, 5, 0, 5, 0},     // the caret before the word stays there
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.p);
        QString texto(24, u'.');
        texto.replace(c.p, 2, QStringLiteral("Sr"));
        Memo(texto, c.inicio, c.longitud);
        v->MejorarTexto();
        EXPECT_EQ(v->mTexto->Text().indexOf(QStringLiteral("Señor")), c.p);
        EXPECT_EQ(InicioSeleccion, c.nuevoInicio);
        EXPECT_EQ(LongitudSeleccion, c.nuevaLongitud);
        EXPECT_EQ(v->mTexto->SelStart(), c.nuevoInicio);
        EXPECT_EQ(v->mTexto->SelLength(), c.nuevaLongitud);
    }
}

TEST_F(MejoraMemo, LosCuatroCasos) {
    // Option off: TextoMejorado emptied, the memo untouched.
    TextoMejorado = QStringLiteral("earlier");
    Memo(QStringLiteral("Sr Smith"), 3, 5);
    v->sccbCorreccion->SetChecked(false);
    v->MejorarTexto();
    EXPECT_EQ(TextoMejorado, QString());
    EXPECT_EQ(escrituras, 0);
    EXPECT_EQ(InicioSeleccion, 3);
    v->sccbCorreccion->SetChecked(true);

    // No list for the voice's language: nothing, TextoMejorado kept.
    TextoMejorado = QStringLiteral("earlier");
    VozSeleccionada.Idioma = QStringLiteral("fr");
    v->MejorarTexto();
    EXPECT_EQ(TextoMejorado, QStringLiteral("earlier"));
    EXPECT_EQ(escrituras, 0);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Sr Smith"));

    // The list of the voice's language, named in upper case.
    VozSeleccionada.Idioma = QStringLiteral("en");
    v->MejorarTexto();
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Señor Smith"));
    EXPECT_EQ(InicioSeleccion, 6);

    // Improved once, then a voice of a language without list: unchanged text, nothing runs.
    escrituras = 0;
    VozSeleccionada.Idioma = QStringLiteral("es");
    EscribirListaEn(CarpetaComun, QStringLiteral("ES"), {{QStringLiteral("Smith"), QStringLiteral("Herrero"), false}});
    v->MejorarTexto();
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Señor Smith"));
    EXPECT_EQ(escrituras, 0);

    // A list with no entries: the memo as it was, TextoMejorado its text.
    EscribirListaEn(CarpetaComun, QStringLiteral("ES"), {});
    Memo(QStringLiteral("Smith"), 0, 0);
    v->MejorarTexto();
    EXPECT_EQ(escrituras, 0);
    EXPECT_EQ(TextoMejorado, QStringLiteral("Smith"));
}

TEST_F(MejoraMemo, UnaListaIlegibleNoDejaElMemoOcupado) {
    // The list file of the voice's language is a folder: reading it fails.
    QFile::remove(ArchivoListaAplicacion(CarpetaComun, QStringLiteral("EN")));
    ASSERT_TRUE(QDir().mkdir(ArchivoListaAplicacion(CarpetaComun, QStringLiteral("EN"))));
    Memo(QStringLiteral("Sr"), 0, 0);
    EXPECT_THROW(v->MejorarTexto(), vcl::Exception);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Sr"));
    EXPECT_EQ(vcl::Tag(v->mTexto), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(v->lTextoProceso->isHidden());
    EXPECT_FALSE(v->lTexto->isHidden());
}
