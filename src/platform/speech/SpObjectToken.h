#pragma once
// Voice tokens as the speech API hands them out: one per installed espeak-ng voice, with
// its description ("eSpeak NG - " + the voice's name) and attributes ("Language": the
// Windows language identifier in hexadecimal, "" when there is none; "Name", "Gender",
// "Age", "Vendor").
#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

class SpObjectToken {
public:
    SpObjectToken() = default;   // no voice

    QString GetDescription(int Locale = 0) const;
    QString GetAttribute(const QString& AttributeName) const;
    // The token's identifier: the espeak-ng voice identifier ("roa/es").
    QString Id() const { return QString::fromUtf8(identificador_); }
    bool EsNulo() const { return identificador_.isEmpty(); }
    bool operator==(const SpObjectToken& otro) const { return identificador_ == otro.identificador_; }

    // Internal: the token of espeak-ng voice number indice.
    static SpObjectToken DeVoz(int indice);
    QByteArray Identificador() const { return identificador_; }

private:
    int indice_ = -1;
    QByteArray identificador_;
};

// ISpeechObjectTokens: the voices in the engine's order, the same every time.
class SpObjectTokens {
public:
    SpObjectTokens() = default;
    explicit SpObjectTokens(std::vector<SpObjectToken> tokens) : tokens_(std::move(tokens)) {}
    int Count() const { return static_cast<int>(tokens_.size()); }
    // Raises vcl::Exception for an index out of range.
    SpObjectToken Item(int Index) const;

private:
    std::vector<SpObjectToken> tokens_;
};

// All installed voices.
SpObjectTokens TodasLasVoces();
// The default voice: the one of the user's locale language, else English, else the first.
SpObjectToken VozPredeterminada();

}  // namespace platform
