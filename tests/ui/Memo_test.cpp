// The memo counts a line break as two units (CR LF) in Text, SelStart, SelLength and SelText.
#include "platform/memo/PosicionesMemo.h"
#include "platform/memo/TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using vcl::TMemo;

TEST(Memo, SettingTextTurnsEveryLoneCrOrLfIntoALineBreak) {
    struct Caso { QString entrada, esperado; };
    const Caso casos[] = {
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},   // LF then CR: two breaks
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {"a\r", "a\r\n"},            // a lone CR at the very end
        {"sin saltos", "sin saltos"},
        {"", ""},
    };
    TMemo memo;
    for (const Caso& c : casos) {
        memo.SetText(c.entrada);
        EXPECT_EQ(memo.Text(), c.esperado) << c.entrada.toStdString();
        EXPECT_EQ(memo.TextLength(), c.esperado.size());
    }
}

TEST(Memo, SelStartRoundTripsAtEveryPositionOutsideALineBreak) {
    TMemo memo;
    const QString texto = QStringLiteral("ab\r\ncd\r\n\r\nef\r\n");
    memo.SetText(texto);
    for (int p = 0; p <= texto.size(); ++p) {
        const bool dentroDeSalto = p > 0 && texto.at(p - 1) == QLatin1Char('\r');
        memo.SetSelStart(p);
        if (dentroDeSalto) EXPECT_EQ(memo.SelStart(), p - 1) << p;  // between CR and LF: end of the line
        else EXPECT_EQ(memo.SelStart(), p) << p;
        EXPECT_EQ(memo.SelLength(), 0);
    }
}

TEST(Memo, SelectionAcrossBreaksGivesMemoLengthsAndText) {
    TMemo memo;
    memo.SetText(QStringLiteral("uno\ndos\rtres"));
    memo.SetSelStart(1);
    memo.SetSelLength(7);  // "no\r\ndos" is 2 + 2 + 3
    EXPECT_EQ(memo.SelStart(), 1);
    EXPECT_EQ(memo.SelLength(), 7);
    EXPECT_EQ(memo.SelText(), QStringLiteral("no\r\ndos"));

    memo.Seleccionar(5, 100);  // runs to the end
    EXPECT_EQ(memo.SelStart(), 5);
    EXPECT_EQ(memo.SelLength(), memo.TextLength() - 5);
    EXPECT_EQ(memo.SelText(), QStringLiteral("dos\r\ntres"));
}

TEST(Memo, SelTextReplacesTheSelectionAndKeepsPositionsInMemoUnits) {
    TMemo memo;
    memo.SetText(QStringLiteral("hola mundo"));
    memo.Seleccionar(4, 1);
    memo.SetSelText(QStringLiteral("\n"));  // a lone LF becomes a line break
    EXPECT_EQ(memo.Text(), QStringLiteral("hola\r\nmundo"));
    EXPECT_EQ(memo.SelStart(), 6);  // the caret after the inserted break
    memo.Seleccionar(6, 5);
    EXPECT_EQ(memo.SelText(), QStringLiteral("mundo"));
}

TEST(Memo, PositionsNearTheEnd) {
    TMemo memo;
    memo.SetText(QStringLiteral("ab\r\n"));
    EXPECT_EQ(memo.TextLength(), 4);
    memo.SetSelStart(4);
    EXPECT_EQ(memo.SelStart(), 4);
    memo.SetSelStart(50);  // beyond the end: at the end
    EXPECT_EQ(memo.SelStart(), 4);
    memo.SetSelStart(2);
    memo.SetSelLength(2);
    EXPECT_EQ(memo.SelText(), QStringLiteral("\r\n"));
    memo.SetSelStart(-3);
    EXPECT_EQ(memo.SelStart(), 0);
}

TEST(Memo, LargeTextConvertsBothWaysLikeTheText) {
    QString texto;
    QRandomGenerator azar(7);
    while (texto.size() < 1'000'000) {
        const int largo = int(azar.bounded(0, 120));
        texto += QString(largo, QChar(u'a' + int(azar.bounded(0, 26))));
        texto += azar.bounded(0, 3) == 0 ? QStringLiteral("\r") : QStringLiteral("\n");
    }
    TMemo memo;
    memo.SetText(texto);
    const QString memoTexto = memo.Text();
    ASSERT_EQ(memo.TextLength(), memoTexto.size());
    for (int i = 0; i < 300; ++i) {
        int p = int(azar.bounded(0, int(memoTexto.size())));
        if (p > 0 && memoTexto.at(p - 1) == QLatin1Char('\r')) --p;
        const int largo = int(azar.bounded(0, 400));
        memo.Seleccionar(p, largo);
        ASSERT_EQ(memo.SelStart(), p);
        const QString esperado = memoTexto.mid(p, largo);
        // A selection cannot end between CR and LF: it stops at the end of that line.
        const QString obtenido = memo.SelText();
        ASSERT_TRUE(esperado.startsWith(obtenido)) << p << " " << largo;
        ASSERT_GE(obtenido.size(), esperado.size() - 1);
        ASSERT_EQ(memo.SelLength(), obtenido.size());
    }
}

TEST(Memo, ChangeSignalUndoAndClipboardCommands) {
    TMemo memo;
    QSignalSpy cambios(&memo, &TMemo::OnChange);
    memo.SetText(QStringLiteral("abc"));
    EXPECT_GE(cambios.count(), 1);
    EXPECT_FALSE(memo.CanUndo());

    memo.SetSelStart(3);
    QTest::keyClicks(&memo, QStringLiteral("d"));
    EXPECT_EQ(memo.Text(), QStringLiteral("abcd"));
    EXPECT_TRUE(memo.CanUndo());
    memo.Undo();
    EXPECT_EQ(memo.Text(), QStringLiteral("abc"));

    memo.Seleccionar(1, 1);
    memo.CutToClipboard();
    EXPECT_EQ(memo.Text(), QStringLiteral("ac"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));

    QApplication::clipboard()->setText(QStringLiteral("x\ry"));
    memo.SetSelStart(2);
    memo.PasteFromClipboard();
    EXPECT_EQ(memo.Text(), QStringLiteral("acx\r\ny"));

    memo.SelectAll();
    EXPECT_EQ(memo.SelLength(), memo.TextLength());
    memo.ClearSelection();
    EXPECT_EQ(memo.Text(), QString());

    memo.SetText(QStringLiteral("fijo"));
    memo.SetReadOnly(true);
    memo.SelectAll();
    memo.ClearSelection();
    EXPECT_EQ(memo.Text(), QStringLiteral("fijo"));
}

// Between BeginUpdate and the last EndUpdate the memo keeps showing what it showed before,
// frame and scroll bars included, whatever is painted meanwhile; then it shows its text.
TEST(Memo, DuringAnUpdateTheMemoKeepsShowingItsOldContent) {
    TMemo memo;
    memo.resize(320, 160);
    memo.SetText(QStringLiteral("The text before the update\r\nsecond line"));
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    const QImage antes = memo.grab().toImage();

    memo.BeginUpdate();
    memo.BeginUpdate();
    memo.SetText(QStringLiteral("Another text, long enough to scroll\r\n").repeated(40));
    memo.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.grab().toImage(), antes);
    memo.EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.grab().toImage(), antes);  // one update is still open

    memo.EndUpdate();
    const QImage despues = memo.grab().toImage();
    EXPECT_NE(despues, antes);
    memo.EndUpdate();  // unbalanced: harmless
    memo.SetText(QStringLiteral("Yet another text"));
    EXPECT_NE(memo.grab().toImage(), despues);  // painting follows the text again
}

// Tab is left to focus navigation; Ctrl+Tab types a tab where the caret is.
TEST(Memo, CtrlTabTypesATabAndTabDoesNot) {
    TMemo memo;
    memo.SetText(QStringLiteral("ab"));
    memo.SetSelStart(1);
    QTest::keyClick(&memo, Qt::Key_Tab);
    EXPECT_EQ(memo.Text(), QStringLiteral("ab"));
    QTest::keyClick(&memo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(memo.Text(), QStringLiteral("a\tb"));
    EXPECT_EQ(memo.SelStart(), 2);
    memo.Undo();
    EXPECT_EQ(memo.Text(), QStringLiteral("ab"));

    memo.SetReadOnly(true);
    QTest::keyClick(&memo, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(memo.Text(), QStringLiteral("ab"));
}
