// The voice on the real espeak-ng engine and the null sink at high speed: events, their
// order and positions, end of stream, purge, pause, resume and sentence skip.
#include "AyudaVoz.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using platform::SpVoice;
using prueba::EsperarQue;
using prueba::Registro;

namespace {

// Every test here starts from the null sink set to 20, a faster pace than the 1 that the purge
// test calls real time. A test that needs another pace calls UsarSalidaNula again before making
// its voice.
class VozTest : public ::testing::Test {
protected:
    void SetUp() override { prueba::UsarSalidaNula(20); }
};

// Markup wrapped round each test text. Word positions count from the start of the whole string,
// this prefix included, so fuente.mid finds the words.
const QString Apertura = QStringLiteral("<volume level=\"100\"><rate absspeed=\"0\"><pitch absmiddle=\"0\">");
const QString Cierre = QStringLiteral("</pitch></rate></volume>");

}  // namespace

TEST_F(VozTest, SpeaksAllWordsInOrderAndEndsTheStream) {
    SpVoice voz;
    voz.SetEventInterests(4 + 32 + 512);
    const QString fuente = Apertura + QStringLiteral("One two three. Four five six.") + Cierre;
    // The engine's state after a purged text must not leak into the next one.
    {
        // A throwaway text is started and purged after its first word, so both measured rounds
        // begin just after a purge.
        Registro r(voz);
        voz.Speak(QStringLiteral("This sentence is rather long and keeps going. Another one follows."),
                  platform::SVSFlagsAsync);
        ASSERT_TRUE(EsperarQue([&] { return !r.palabras.empty(); }));
        // An empty text with the purge flag stops the current speech and queues nothing new.
        voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
        ASSERT_TRUE(EsperarQue([&] { return !voz.Ocupada(); }));
        // Drops every connection from voz's signals, so events from this block reach no recorder
        // of a later block.
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);
    }
    // Two rounds of the same text must give the same words and a single stream end each, showing
    // nothing carries over from one Speak to the next.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        Registro r(voz);
        const int corriente = voz.Speak(fuente, platform::SVSFlagsAsync);
        ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty(); }));
        // Exactly one end-of-stream event, and it carries the number Speak returned.
        EXPECT_EQ(r.finales, std::vector<int>{corriente});

        QStringList dichas;
        int anterior = -1;
        qlonglong anteriorFlujo = -1;
        for (const auto& p : r.palabras) {
            EXPECT_EQ(p.corriente, corriente);
            EXPECT_GT(p.inicio, anterior) << "word events go forward";
            EXPECT_GE(p.posicionFlujo, anteriorFlujo);
            anterior = p.inicio;
            anteriorFlujo = p.posicionFlujo;
            // Slicing fuente with each event's start and length must give the bare word; the full
            // stops stay outside the span, as the expected join shows.
            dichas << fuente.mid(p.inicio, p.largo);
        }
        EXPECT_EQ(dichas.join(u' '), QStringLiteral("One two three Four five six"));
        // Levels must arrive and stay within 0 to 100; a maximum above 10 shows real sound reached
        // the sink.
        ASSERT_FALSE(r.niveles.empty());
        for (int n : r.niveles) {
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 100);
        }
        EXPECT_GT(*std::max_element(r.niveles.begin(), r.niveles.end()), 10) << "speech is not silent";
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);
    }
}

TEST_F(VozTest, PurgeStopsQuicklyAndReportsTheEnd) {
    prueba::UsarSalidaNula(1);  // real time: the text would take minutes
    SpVoice voz;
    Registro r(voz);
    QString largo;
    for (int i = 0; i < 200; ++i) largo += QStringLiteral("This sentence is rather long and keeps going. ");
    // Two hundred sentences at real-time pace keep the voice busy well past the waits below.
    const int corriente = voz.Speak(Apertura + largo + Cierre, platform::SVSFlagsAsync);
    ASSERT_TRUE(EsperarQue([&] { return r.palabras.size() >= 2; }));
    QElapsedTimer reloj;
    reloj.start();
    voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
    // The purged stream still reports its end, once, within five seconds.
    ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty(); }, 5000));
    EXPECT_EQ(r.finales, std::vector<int>{corriente});
    const size_t palabras = r.palabras.size();
    EXPECT_TRUE(EsperarQue([&] { return !voz.Ocupada(); }, 5000));
    // Sleeping and then running the event loop lets any late word event arrive before the count is
    // compared.
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(r.palabras.size(), palabras) << "no word after the purge";
    EXPECT_EQ(r.finales.size(), 1u);
}

TEST_F(VozTest, SynchronousSpeakReturnsWhenSpoken) {
    prueba::UsarSalidaNula(0);
    SpVoice voz;
    Registro r(voz);
    // The end of the stream is not delivered inside Speak: r sees it only after the event loop
    // runs.
    voz.Speak(QStringLiteral("Short text."));
    // Spoken already: the end of the stream only waits for the event loop.
    EXPECT_TRUE(r.finales.empty());
    QCoreApplication::processEvents();
    ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty(); }, 1000));
}

TEST_F(VozTest, MalformedMarkupRaisesAndSpeaksNothing) {
    SpVoice voz;
    Registro r(voz);
    // A closing tag that does not match the open one raises at once.
    EXPECT_THROW(voz.Speak(QStringLiteral("<volume level=\"50\">Hello</rate>"), platform::SVSFlagsAsync),
                 vcl::Exception);
    // A bare ampersand inside the markup also raises.
    EXPECT_THROW(voz.Speak(Apertura + QStringLiteral("Tom & Jerry") + Cierre, platform::SVSFlagsAsync),
                 vcl::Exception);
    // Neither rejected text left the voice busy.
    EXPECT_FALSE(voz.Ocupada());
}

TEST_F(VozTest, PauseHoldsTheSpeechAndResumeGoesOn) {
    prueba::UsarSalidaNula(4);
    SpVoice voz;
    Registro r(voz);
    QString texto;
    for (int i = 0; i < 6; ++i) texto += QStringLiteral("Words go on and on here. ");
    // Six repeated sentences give enough words to tell a stalled voice from a moving one.
    voz.Speak(texto, platform::SVSFlagsAsync);
    ASSERT_TRUE(EsperarQue([&] { return r.palabras.size() >= 2; }));
    voz.Pause();
    QCoreApplication::processEvents();
    const size_t alPausar = r.palabras.size();
    // Half a second of pause is two seconds of speech at this speed: nothing may move.
    QElapsedTimer reloj;
    reloj.start();
    EsperarQue([&] { return reloj.elapsed() > 500; });
    EXPECT_LE(r.palabras.size(), alPausar + 1) << "at most a word already due when pausing";
    EXPECT_TRUE(r.finales.empty());
    voz.Resume();
    ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty(); }));
    // After Resume the speech runs to its end, with more than five words past the point of the
    // pause.
    EXPECT_GT(r.palabras.size(), alPausar + 5);
}

TEST_F(VozTest, SkipMovesBetweenSentences) {
    prueba::UsarSalidaNula(2);
    SpVoice voz;
    Registro r(voz);
    const QString fuente = Apertura +
                           QStringLiteral("Alpha one one one one one one. Bravo two two two two two two. "
                                          "Charlie three three three three. Delta four four four four.") +
                           Cierre;
    voz.Speak(fuente, platform::SVSFlagsAsync);
    ASSERT_TRUE(EsperarQue([&] { return !r.palabras.empty(); }));
    // Skip answers the number of sentences it moved; two on from inside Alpha's sentence passes
    // over Bravo and lands on Charlie.
    EXPECT_EQ(voz.Skip(QStringLiteral("Sentence"), 2), 2);
    // Waits for a word other than Alpha, since events from the first sentence can still arrive
    // after the skip.
    ASSERT_TRUE(EsperarQue([&] { return fuente.mid(r.palabras.back().inicio, r.palabras.back().largo) != u"Alpha" &&
                                        r.palabras.size() >= 2; }));
    const auto& tras = r.palabras.back();
    EXPECT_EQ(fuente.mid(tras.inicio, tras.largo), QStringLiteral("Charlie"));

    // A skip of -1 from inside Charlie's sentence lands on Bravo, the sentence before it, not at
    // Charlie's start.
    EXPECT_EQ(voz.Skip(QStringLiteral("Sentence"), -1), -1);
    ASSERT_TRUE(EsperarQue([&] { return fuente.mid(r.palabras.back().inicio, r.palabras.back().largo) == u"Bravo"; }));

    // Past the last sentence the stream ends.
    voz.Skip(QStringLiteral("Sentence"), 10);
    ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty(); }, 5000));
    EXPECT_EQ(r.finales.size(), 1u);
    // Asking to skip by Word at this point raises a vcl::Exception.
    EXPECT_THROW(voz.Skip(QStringLiteral("Word"), 1), vcl::Exception);
}

TEST_F(VozTest, VoicesHaveDescriptionsAndLanguages) {
    SpVoice voz;
    const platform::SpObjectTokens voces = voz.GetVoices();
    // The engine must offer more than a hundred voices, each described with the eSpeak NG prefix.
    ASSERT_GT(voces.Count(), 100);
    bool espanol = false, catalan = false;
    for (int i = 0; i < voces.Count(); ++i) {
        const platform::SpObjectToken t = voces.Item(i);
        EXPECT_TRUE(t.GetDescription(0).startsWith(QStringLiteral("eSpeak NG - ")));
        if (t.GetDescription(0) == u"eSpeak NG - Spanish (Spain)") {
            espanol = true;
            EXPECT_EQ(t.GetAttribute(QStringLiteral("Language")), QStringLiteral("c0a"));
        }
        if (t.GetDescription(0) == u"eSpeak NG - Catalan") {
            catalan = true;
            EXPECT_EQ(t.GetAttribute(QStringLiteral("Language")), QStringLiteral("403"));
        }
    }
    EXPECT_TRUE(espanol);
    EXPECT_TRUE(catalan);
    // A fresh GetVoices lists the voices in the same order.
    EXPECT_EQ(voz.GetVoices().Item(7).GetDescription(0), voces.Item(7).GetDescription(0));
    // Item takes indexes from 0 to Count() - 1; Count() itself raises.
    EXPECT_THROW(voces.Item(voces.Count()), vcl::Exception);
    // SetVoice takes a token from the list, and Voice reports the same description back.
    voz.SetVoice(voces.Item(3));
    EXPECT_EQ(voz.Voice().GetDescription(0), voces.Item(3).GetDescription(0));
}
