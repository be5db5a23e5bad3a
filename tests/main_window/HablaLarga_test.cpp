// Speaking a long memo through the main window (real engine, null sink): speech starts, the
// words come in order across the pieces the engine reads, and the sentence skips, Pause and
// Stop behave as on a short text. And the markup rules as the user meets them: plain text
// with tag-like pieces is spoken, broken speech tags are refused at their memo position.
#include "EntornoHabla.h"

#include <QRegularExpression>
#include <QTest>

using namespace prueba;

namespace {

struct PalabraVista {
    int inicio;
    QString texto;
};

// About a megabyte of distinct sentences of ordinary words, five to a line.
QString MemoLargo() {
    const char* animales[] = {"cat", "dog", "horse", "bird", "fish", "goat", "mouse", "lion", "bear", "wolf"};
    const char* colores[] = {"red", "blue", "green", "black", "white", "brown", "grey", "pink", "gold", "yellow"};
    const char* cosas[] = {"ball", "house", "tree", "boat", "river", "garden", "window", "table", "road", "bridge"};
    QString texto;
    for (int i = 0; texto.size() < 1'000'000; ++i) {
        texto += QStringLiteral("The %1 saw the %2 %3 today.")
                     .arg(QLatin1String(animales[i % 10]), QLatin1String(colores[(i / 10) % 10]),
                          QLatin1String(cosas[(i / 100) % 10]));
        texto += (i % 5 == 4) ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    return texto;
}

}  // namespace

class HablaLarga : public EntornoHabla {
protected:
    void Preparar(int velocidad) {
        PrepararHabla(velocidad);
        TextosIdioma->append(QStringLiteral("SpeechErrorAt=The fault is at [POS]."));
        v = Crear();
        ASSERT_FALSE(VozSeleccionada.Idioma.isEmpty());
        QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [this](int, const QVariant&, int, int) {
            palabras.push_back({v->mTexto->SelStart(), v->mTexto->SelText()});
        });
    }

    void Hablar(const QString& texto) {
        v->mTexto->SetText(texto);
        v->mTexto->Seleccionar(0, 0);
        palabras.clear();
        QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    }

    // The start of the sentence `n` sentences from the one holding memo position p.
    int Oracion(int p, int n) const {
        int actual = 0;
        while (actual + 1 < int(oraciones.size()) && oraciones[actual + 1] <= p) ++actual;
        return oraciones[std::clamp(actual + n, 0, int(oraciones.size()) - 1)];
    }

    // The first word that arrives after `antes` words.
    PalabraVista Siguiente(size_t antes) {
        EXPECT_TRUE(EsperarQue([&] { return palabras.size() > antes; }, 20000));
        return palabras.size() > antes ? palabras[antes] : PalabraVista{-1, QString()};
    }

    TfVnPrincipal* v = nullptr;
    std::vector<PalabraVista> palabras;
    std::vector<int> oraciones;
};

TEST_F(HablaLarga, UnMemoLargoSeHablaConPalabrasSaltosPausaYDetenerComoSiempre) {
    Preparar(8);
    const QString memo = MemoLargo();
    for (int i = 0; i >= 0; i = int(memo.indexOf(QStringLiteral("The "), i + 1))) oraciones.push_back(i);
    Hablar(memo);
    EsperarEstadoHablando(v);

    // Words in order, one for each word of the memo, well past the first pieces.
    ASSERT_TRUE(EsperarQue([&] { return palabras.size() >= 90; }, 60000));
    QStringList esperadas;
    const QRegularExpression palabra(QStringLiteral("\\w+"));
    for (auto it = palabra.globalMatch(memo.left(2000)); it.hasNext();) esperadas << it.next().captured();
    for (size_t i = 0; i < 90; ++i) {
        ASSERT_EQ(palabras[i].texto, esperadas[int(i)]) << i;
        if (i > 0) ASSERT_GT(palabras[i].inicio, palabras[i - 1].inicio);
    }

    // Next sentence, then the previous one, from the sentence of the last word shown.
    int ultima = palabras.back().inicio;
    size_t antes = palabras.size();
    v->scbSiguienteClick();
    PalabraVista tras = Siguiente(antes);
    EXPECT_EQ(tras.inicio, Oracion(ultima, 1));
    EXPECT_EQ(tras.texto, QStringLiteral("The"));
    ASSERT_TRUE(EsperarQue([&] { return palabras.size() > antes + 3; }));
    ultima = palabras.back().inicio;
    antes = palabras.size();
    v->scbAnteriorClick();
    tras = Siguiente(antes);
    EXPECT_EQ(tras.inicio, Oracion(ultima, -1));

    // Pause holds the words; Resume lets them go on.
    QTest::mouseClick(v->scbPausar, Qt::LeftButton);
    ASSERT_TRUE(v->scbPausar->Down());
    QTest::qWait(100);
    const size_t enPausa = palabras.size();
    QTest::qWait(400);
    EXPECT_EQ(palabras.size(), enPausa);
    QTest::mouseClick(v->scbPausar, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return palabras.size() > enPausa + 3; }));
    for (size_t i = enPausa; i < palabras.size(); ++i) EXPECT_GT(palabras[i].inicio, palabras[i - 1].inicio);

    // Stop: idle again with the caret back, and no word after it.
    QTest::mouseClick(v->scbDetener, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }, 20000));
    EsperarEstadoReposo(v);
    EXPECT_EQ(v->mTexto->SelStart(), 0);
    EXPECT_EQ(v->mTexto->SelLength(), 0);
    const size_t alDetener = palabras.size();
    QTest::qWait(300);
    EXPECT_EQ(palabras.size(), alDetener);
}

TEST_F(HablaLarga, TextoConEtiquetasSeHablaYLasEtiquetasDeVozRotasAvisanDondeEstan) {
    Preparar(20);
    // Plain text with tag-like pieces is spoken, without a warning.
    Hablar(QStringLiteral("If x<y>z then use <br> for breaks."));
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    QStringList dichas;
    for (const PalabraVista& p : palabras) dichas << p.texto;
    EXPECT_TRUE(dichas.contains(QStringLiteral("then"))) << dichas.join(u' ').toStdString();
    EXPECT_TRUE(dichas.contains(QStringLiteral("breaks"))) << dichas.join(u' ').toStdString();

    // A broken speech tag: the warning names its memo position.
    const QString memo = QStringLiteral("Hello.\r\nThen <pitch middle=\"2\">x & y");
    PulsarResultadoEnModal(mrOk);
    Hablar(memo);
    // The refusal comes from the engine's worker, once it has looked at the text.
    const QString aviso =
        QStringLiteral("The text could not be read aloud.\r\n\r\nThe fault is at %1.").arg(memo.indexOf(u'<'));
    EsperarQue([&] { return UltimoTextoModal() == aviso; }, 10000);
    EXPECT_EQ(UltimoTextoModal(), aviso);
    EsperarEstadoReposo(v);
}
