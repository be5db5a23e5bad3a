// Speaking a text prepared on the engine's worker (SpeakPreparado): the caller's thread never
// does the preparation, the text is read as the one string opening markup + body + closing
// markup would be (same words at the same positions, the opening markup's volume), and a
// refusal ends the stream without a sound.
#include "AyudaVoz.h"
#include "platform/speech/LecturaHablada.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::SpVoice;
using platform::speech::HablaPreparada;
using prueba::EsperarQue;
using prueba::Registro;

namespace {

// Each test shares one voice; the stream numbers that SpeakPreparado returns are matched against
// those the Registro receives.
class HablaPreparadaTest : public ::testing::Test {
protected:
    void SetUp() override {
        prueba::UsarSalidaNula(20);
        voz.SetEventInterests(4 + 32 + 512);
    }

    // Speaks until the stream is over; the registro holds what came.
    void Esperar(Registro& r) {
        // A stream ends with either EndStream or Rehusada, so waiting for either one covers both a
        // spoken and a refused text.
        ASSERT_TRUE(EsperarQue([&] { return !r.finales.empty() || !r.rehusadas.empty(); }));
        // Waiting for the voice to go idle keeps one case's stream from overlapping the next.
        ASSERT_TRUE(EsperarQue([&] { return !voz.Ocupada(); }));
    }

    SpVoice voz;
};

// Opens volume, rate and pitch in that order; Cierre closes them in reverse, so the joined string
// is well formed.
QString Apertura(int volumen) {
    return QStringLiteral("<volume level=\"%1\"><rate absspeed=\"2\"><pitch absmiddle=\"-3\">").arg(volumen);
}
const QString Cierre = QStringLiteral("</pitch></rate></volume>");

// Keeps only each word's start and length, so two runs compare by where their words fall, not by
// stream numbers or stream positions.
std::vector<std::pair<int, int>> Posiciones(const Registro& r) {
    std::vector<std::pair<int, int>> v;
    for (const auto& p : r.palabras) v.emplace_back(p.inicio, p.largo);
    return v;
}

}  // namespace

TEST_F(HablaPreparadaTest, ReadsLikeTheJoinedStringAndPreparesOffTheCallersThread) {
    const QString cuerpos[] = {
        QStringLiteral("One two three. Four five six."),
        QStringLiteral("Fish &amp; chips <spell>ab</spell> and <silence msec=\"50\"/> peas &#x263A; end."),
    };
    for (const QString& cuerpo : cuerpos) {
        SCOPED_TRACE(cuerpo.toStdString());
        Registro unido(voz);
        voz.Speak(Apertura(100) + cuerpo + Cierre, platform::SVSFlagsAsync);
        Esperar(unido);
        // Disconnecting every slot from the voice stops unido from recording the next stream,
        // which then reaches only preparado.
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);

        Registro preparado(voz);
        std::atomic<bool> enOtroHilo{false};
        const auto llamador = std::this_thread::get_id();
        // The lambda runs where the voice prepares the text and records whether that thread
        // differs from the caller's; the returned stream number is the one EndStream should
        // report.
        const int corriente = voz.SpeakPreparado([&] {
            enOtroHilo = std::this_thread::get_id() != llamador;
            return HablaPreparada{Apertura(100), cuerpo, Cierre, false};
        });
        Esperar(preparado);
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);

        EXPECT_TRUE(enOtroHilo);
        EXPECT_EQ(preparado.finales, std::vector<int>{corriente});
        EXPECT_TRUE(preparado.rehusadas.empty());
        ASSERT_FALSE(preparado.palabras.empty());
        EXPECT_EQ(Posiciones(preparado), Posiciones(unido));
        ASSERT_FALSE(preparado.niveles.empty());
        // A level above 10 shows that the text was heard at volume 100, not only matched by
        // position.
        EXPECT_GT(*std::max_element(preparado.niveles.begin(), preparado.niveles.end()), 10);
    }
}

TEST_F(HablaPreparadaTest, TheOpeningMarkupGivesTheVolume) {
    for (const int volumen : {0, 100}) {
        SCOPED_TRACE(volumen);
        Registro r(voz);
        voz.SpeakPreparado([&] {
            return HablaPreparada{Apertura(volumen), QStringLiteral("A few words to hear."), Cierre, false};
        });
        Esperar(r);
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);
        ASSERT_FALSE(r.niveles.empty());
        const int mayor = *std::max_element(r.niveles.begin(), r.niveles.end());
        // Volume 0 must keep every reported level at 0; volume 100 must raise at least one level
        // above 10.
        if (volumen == 0) {
            EXPECT_EQ(mayor, 0);
        } else {
            EXPECT_GT(mayor, 10);
        }
    }
}

TEST_F(HablaPreparadaTest, ARefusalEndsTheStreamWithoutSoundAndTheVoiceGoesOn) {
    // Four kinds of refusal: a HablaPreparada with its last field true and no body, a
    // vcl::Exception, a thrown value that is no exception, and opening markup that cannot be
    // parsed.
    const std::function<HablaPreparada()> rehusos[] = {
        [] { return HablaPreparada{Apertura(100), QString(), Cierre, true}; },
        [] () -> HablaPreparada { throw vcl::Exception(QStringLiteral("out of memory")); },
        [] () -> HablaPreparada { throw 42; },
        // Opening markup that is no markup at all cannot be spoken either.
        [] { return HablaPreparada{QStringLiteral("<volume"), QStringLiteral("Words."), Cierre, false}; },
    };
    for (size_t i = 0; i < std::size(rehusos); ++i) {
        SCOPED_TRACE(i);
        Registro r(voz);
        const int corriente = voz.SpeakPreparado(rehusos[i]);
        Esperar(r);
        QObject::disconnect(&voz, nullptr, nullptr, nullptr);
        // Each refusal is reported once with its stream number, and no EndStream, word or level
        // follows it.
        EXPECT_EQ(r.rehusadas, std::vector<int>{corriente});
        EXPECT_TRUE(r.finales.empty());
        EXPECT_TRUE(r.palabras.empty());
        EXPECT_TRUE(r.niveles.empty());
    }
    // The next text is spoken as usual.
    Registro r(voz);
    // After four refusals in a row, the voice still speaks and ends its next stream normally.
    voz.SpeakPreparado([] { return HablaPreparada{Apertura(100), QStringLiteral("Still here."), Cierre, false}; });
    Esperar(r);
    EXPECT_EQ(r.finales.size(), 1u);
    EXPECT_FALSE(r.palabras.empty());
}
