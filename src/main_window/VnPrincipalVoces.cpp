// TfVnPrincipal: the voices. The voice menu built once at creation with the remembered voice,
// volume, rate and pitch; choosing a voice; the voice button's caption and hint.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "platform/ui/Hint.h"
#include "platform/vcl/Componentes.h"
#include "speech/Voces.h"

#include <QAction>
#include <QMenu>

void TfVnPrincipal::CrearMenuVoces() {
    VozSeleccionada = {};
    // 15. The events speaking needs: end of stream, word boundary, audio level.
    spvVoz->SetEventInterests(platform::SVEEndInputStream | platform::SVEWordBoundary | platform::SVEAudioLevel);
    // 16. Every installed voice, in the engine's order.
    const platform::SpObjectTokens voces = spvVoz->GetVoices(QString(), QString());
    // 17. The voice to look for, and the remembered values when the option says so.
    const bool voiceLast = Config->ReadBool(SeccionConfig, QStringLiteral("VoiceLast"), true);
    const QString buscada = VozBuscada(voiceLast, Config->ReadString(SeccionConfig, QStringLiteral("Voice"), QString()),
                                       spvVoz->Voice().GetDescription(0));
    if (voiceLast) {
        scgpdVolumen->SetValue(Config->ReadInteger(SeccionConfig, QStringLiteral("VoiceVolume"), 100));
        scgpsVelocidad->SetValue(Config->ReadInteger(SeccionConfig, QStringLiteral("VoiceSpeed"), 0));
        scgpsTono->SetValue(Config->ReadInteger(SeccionConfig, QStringLiteral("VoicePitch"), 0));
    }
    // 18. One item per voice (item k + 1 stands for voice k).
    QStringList descripciones;
    QList<QAction*> elementos;
    for (int i = 0; i < voces.Count(); ++i) {
        const QString d = DescripcionMenuVoz(voces.Item(i).GetDescription(0));
        QAction* a = pmVoz->addAction(olIconos16x16->Icon(19), d);
        vcl::SetTag(a, i);
        connect(a, &QAction::triggered, &contextoHabla_, [this, a] { miVozClick(a); });
        descripciones << d;
        elementos << a;
    }
    // The remembered voice (the last item with its caption), else (19.) the first voice.
    const int elegida = VozInicial(descripciones, buscada);
    if (elegida >= 0) elementos[elegida]->trigger();
    // Without any voice the menu says so in one entry that cannot be chosen, rather than
    // opening as an empty sliver. TextosVoz writes its text.
    if (voces.Count() == 0) {
        QAction* ninguna = pmVoz->addAction(QString());
        ninguna->setObjectName(QStringLiteral("miSinVoz"));
        ninguna->setEnabled(false);
    }
    TextosVoz();
}

void TfVnPrincipal::miVozClick(QAction* Sender) {
    // 1. The clicked item's voice speaks from now on.
    const platform::SpObjectTokens voces = spvVoz->GetVoices(QString(), QString());
    spvVoz->SetVoice(voces.Item(vcl::Tag(Sender)));
    // 2. Name and language on two lines of the button.
    PonerCaption(scbVoz, TituloBotonVoz(Sender->text()));
    // 3.-6. The chosen voice: its caption and the code of its language.
    VozSeleccionada = VozElegida(Sender->text(), spvVoz->Voice().GetAttribute(QStringLiteral("Language")));
}

void TfVnPrincipal::TextosVoz() {
    QString hint = TextoIdioma(QStringLiteral("VoiceEngineHint"));
    // Speech that nobody hears must not look like a fault of the program.
    if (spvVoz && !spvVoz->SalidaAudible())
        hint += QStringLiteral("\r\n\r\n") + TextoIdioma(QStringLiteral("SpeechNoAudio"));
    ui::SetHint(scbVoz, hint.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (!HayVozElegida(VozSeleccionada) && spvVoz && spvVoz->GetVoices().Count() == 0)
        PonerCaption(scbVoz, TextoIdioma(QStringLiteral("VoiceNone")));
    auto* ninguna = pmVoz->findChild<QAction*>(QStringLiteral("miSinVoz"), Qt::FindDirectChildrenOnly);
    if (ninguna) ninguna->setText(TextoIdioma(QStringLiteral("VoiceNone")));
}
