// The memo's Text: handed out as it was set when that is possible, kept between reads, and
// always the document's text in memo form, whatever edits came in between.
#include "platform/memo/PosicionesMemo.h"
#include "platform/memo/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using vcl::TMemo;

namespace {

// Lines of words joined by CR LF, or by line breaks of every other kind.
QString Lineas(QRandomGenerator& azar, qsizetype largo, bool formaMemo) {
    const QString saltos[] = {QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\r\n"),
                              QString(QChar::ParagraphSeparator)};
    QString texto;
    while (texto.size() < largo) {
        texto += QStringLiteral("línea %1 de prueba").arg(azar.bounded(1000));
        texto += formaMemo ? QStringLiteral("\r\n") : saltos[azar.bounded(4)];
    }
    return texto;
}

QString Pieza(QRandomGenerator& azar) {
    const QString piezas[] = {
        QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\n\r"),
        QStringLiteral("\r\r\n\n"), QString(QChar::ParagraphSeparator), QString(QChar(0xFDD0)),
        QString(QChar(0xFDD1)), QString(QChar(0x2028)), QString::fromUtf16(u"\U0001F600"),
        QStringLiteral("palabra"), QStringLiteral(" y más "), QStringLiteral("\t"),
    };
    QString pieza;
    for (int i = int(azar.bounded(1, 4)); i > 0; --i) pieza += piezas[azar.bounded(int(std::size(piezas)))];
    return pieza;
}

int Posicion(QRandomGenerator& azar, const TMemo& memo) { return int(azar.bounded(memo.TextLength() + 1)); }

void Seleccionar(QRandomGenerator& azar, TMemo& memo) { memo.Seleccionar(Posicion(azar, memo), int(azar.bounded(12))); }

struct Paso {
    const char* nombre;
    std::function<void(TMemo&, QRandomGenerator&)> hacer;
};

}  // namespace

// Random edits of every kind, a few at a time between reads; after each read the text is the
// document's, and a text read earlier and still held has not changed.
TEST(MemoTexto, TextFollowsEveryKindOfEdit) {
    const Paso pasos[] = {
        {"insert", [](TMemo& m, QRandomGenerator& a) { m.SetSelStart(Posicion(a, m)); m.SetSelText(Pieza(a)); }},
        {"replace selection", [](TMemo& m, QRandomGenerator& a) { Seleccionar(a, m); m.SetSelText(Pieza(a)); }},
        {"delete range", [](TMemo& m, QRandomGenerator& a) { Seleccionar(a, m); m.ClearSelection(); }},
        {"undo", [](TMemo& m, QRandomGenerator&) { m.Undo(); }},
        {"redo", [](TMemo& m, QRandomGenerator&) { m.redo(); }},
        {"type", [](TMemo& m, QRandomGenerator& a) {
             Seleccionar(a, m);
             QTest::keyClicks(&m, QStringLiteral("ab c"));
             QTest::keyClick(&m, Qt::Key_Return);
             QTest::keyClick(&m, a.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
         }},
        {"ctrl+tab", [](TMemo& m, QRandomGenerator& a) { Seleccionar(a, m); QTest::keyClick(&m, Qt::Key_Tab, Qt::ControlModifier); }},
        {"paste", [](TMemo& m, QRandomGenerator& a) {
             QApplication::clipboard()->setText(Pieza(a));
             Seleccionar(a, m);
             m.PasteFromClipboard();
         }},
        {"cut", [](TMemo& m, QRandomGenerator& a) { Seleccionar(a, m); m.CutToClipboard(); }},
        {"drop", [](TMemo& m, QRandomGenerator& a) {
             QMimeData datos;
             datos.setText(Pieza(a));
             const QPoint punto(int(a.bounded(m.viewport()->width())), int(a.bounded(m.viewport()->height())));
             QDragEnterEvent entrar(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(m.viewport(), &entrar);
             QDropEvent soltar(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(m.viewport(), &soltar);
         }},
        {"set text in memo form", [](TMemo& m, QRandomGenerator& a) { m.SetText(Lineas(a, a.bounded(400), true)); }},
        {"set text with other breaks", [](TMemo& m, QRandomGenerator& a) { m.SetText(Lineas(a, a.bounded(400), false)); }},
        {"set a long text with other breaks", [](TMemo& m, QRandomGenerator& a) { m.SetText(Lineas(a, 100'000, false)); }},
        {"clear", [](TMemo& m, QRandomGenerator&) { m.Clear(); }},
    };
    for (const quint32 semilla : {1u, 2u, 3u}) {
        QRandomGenerator azar(semilla);
        TMemo memo;
        memo.resize(300, 200);
        memo.SetText(Lineas(azar, 300, true));
        QString leido, copiaDeLeido;
        for (int i = 0; i < 300; ++i) {
            const Paso& paso = pasos[azar.bounded(int(std::size(pasos)))];
            paso.hacer(memo, azar);
            if (azar.bounded(3) == 0) continue;  // some edits pile up before the next read
            const QString texto = memo.Text();
            ASSERT_EQ(texto, vcl::TextoMemo(*memo.document())) << "seed " << semilla << ", step " << i << ": " << paso.nombre;
            ASSERT_EQ(leido, copiaDeLeido) << "seed " << semilla << ", step " << i << ": " << paso.nombre;
            if (azar.bounded(2) == 0) {  // hold on to this one through the next edits
                leido = texto;
                copiaDeLeido = QString(texto.constData(), texto.size());
            }
        }
    }
}

// A text set in memo form is handed back as it is; in any other form it comes back converted
// (every kind of line break made CR LF) and then kept: the next read is the same string.
TEST(MemoTexto, TextSetInMemoFormIsHandedBackWithoutACopy) {
    QRandomGenerator azar(11);
    const QString largoMemo = Lineas(azar, 300'000, true);
    QString largoLf = largoMemo;
    largoLf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    struct Caso { QString entrada, esperado; };
    const Caso casos[] = {
        {QStringLiteral("uno\r\ndos"), QStringLiteral("uno\r\ndos")},
        {QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("a\u2028b"), QStringLiteral("a\u2028b")},  // a line separator stays in its line
        {QString::fromUtf16(u"\U0001F600\r\n"), QString::fromUtf16(u"\U0001F600\r\n")},
        {largoMemo, largoMemo},
        {QStringLiteral("a\u2029b"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\uFDD0b"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\uFDD1b"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a\r"), QStringLiteral("a\r\n")},
        {QStringLiteral("\nb\r\n\n"), QStringLiteral("\r\nb\r\n\r\n")},
        {largoLf, largoMemo},
    };
    TMemo memo;
    for (const Caso& c : casos) {
        const std::string nombre = c.entrada.left(12).toStdString();
        memo.SetText(c.entrada);
        const QString texto = memo.Text();
        EXPECT_EQ(texto, c.esperado) << nombre;
        if (c.entrada == c.esperado) EXPECT_EQ(texto.constData(), c.entrada.constData()) << nombre;
        EXPECT_EQ(memo.Text().constData(), texto.constData()) << nombre;
    }
}
