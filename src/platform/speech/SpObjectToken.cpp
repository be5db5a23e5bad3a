/*
 * Hands out voice tokens that hold an index into MotorEspeak's voice list plus the voice
 * identifier. Each query looks the voice up again through Datos, which waits until the engine has
 * started. A default token, or one whose index is out of range, gives empty results.
 */
#include "platform/speech/SpObjectToken.h"

#include "platform/speech/IdiomasVoz.h"
#include "platform/speech/MotorEspeak.h"
#include "platform/text/Idioma.h"
#include "platform/vcl/Excepciones.h"

namespace platform {

namespace {

// Returns null for an index outside the voice list; the default index of -1 is one such case.
const speech::DatosVoz* Datos(int indice) {
    const auto& voces = speech::MotorEspeak::Instancia().Voces();
    if (indice < 0 || indice >= static_cast<int>(voces.size())) return nullptr;
    return &voces[static_cast<size_t>(indice)];
}

}  // namespace

SpObjectToken SpObjectToken::DeVoz(int indice) {
    SpObjectToken t;
    if (const speech::DatosVoz* d = Datos(indice)) {
        t.indice_ = indice;
        t.identificador_ = d->identificador;
    }
    return t;
}

QString SpObjectToken::GetDescription(int) const {
    const speech::DatosVoz* d = Datos(indice_);
    return d ? QStringLiteral("eSpeak NG - ") + d->nombre : QString();
}

QString SpObjectToken::GetAttribute(const QString& AttributeName) const {
    const speech::DatosVoz* d = Datos(indice_);
    if (!d) return {};
    const QString nombre = AttributeName.toLower();
    if (nombre == u"language") {
        const int id = speech::IdentificadorDeIdioma(d->idioma);
        // Hexadecimal without a prefix: an identifier of 0x0c0a gives "c0a". An identifier of 0
        // gives an empty string.
        return id ? QString::number(id, 16) : QString();
    }
    if (nombre == u"name") return QStringLiteral("eSpeak NG - ") + d->nombre;
    // Any gender value other than 2 is reported as Male.
    if (nombre == u"gender") return d->genero == 2 ? QStringLiteral("Female") : QStringLiteral("Male");
    if (nombre == u"age") return QStringLiteral("Adult");
    if (nombre == u"vendor") return QStringLiteral("eSpeak NG");
    return {};
}

SpObjectToken SpObjectTokens::Item(int Index) const {
    if (Index < 0 || Index >= Count())
        throw vcl::Exception(QStringLiteral("There is no voice number %1.").arg(Index));
    return tokens_[static_cast<size_t>(Index)];
}

SpObjectTokens TodasLasVoces() {
    const int n = static_cast<int>(speech::MotorEspeak::Instancia().Voces().size());
    std::vector<SpObjectToken> tokens;
    tokens.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) tokens.push_back(SpObjectToken::DeVoz(i));
    return SpObjectTokens(std::move(tokens));
}

SpObjectToken VozPredeterminada() {
    const auto& voces = speech::MotorEspeak::Instancia().Voces();
    if (voces.empty()) return {};
    const int usuario = IdentificadorIdiomaUsuario();
    auto buscar = [&](auto coincide) {
        for (size_t i = 0; i < voces.size(); ++i) {
            if (coincide(speech::IdentificadorDeIdioma(voces[i].idioma)))
                return static_cast<int>(i);
        }
        return -1;
    };
    int indice = buscar([&](int id) { return id == usuario; });
    // The low 10 bits of a Windows language identifier are its primary language, so this matches
    // the same language in another region. Voices with identifier 0 are excluded.
    if (indice < 0) indice = buscar([&](int id) { return id != 0 && (id & 0x3ff) == (usuario & 0x3ff); });
    // Falls back to English (United States), then to any English voice, then to the first voice.
    if (indice < 0) indice = buscar([](int id) { return id == 0x0409; });
    if (indice < 0) indice = buscar([](int id) { return (id & 0x3ff) == 0x09; });
    return SpObjectToken::DeVoz(indice < 0 ? 0 : indice);
}

}  // namespace platform
