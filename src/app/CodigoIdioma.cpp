/*
 * Maps a four-digit language identifier to a two-letter language code by scanning a fixed table,
 * and falls back to English.
 */
#include "app/CodigoIdioma.h"

namespace {

struct tIdiomaIdentificadores {
    const char16_t* Codigo;
    const char16_t* Identificadores;  // blank-separated
};

// Every identifier appears once, so the order of the rows decides nothing.
constexpr tIdiomaIdentificadores Tabla[] = {
    {u"DE", u"0c07 0407 1407 1007 0807"},
    {u"AR", u"1401 3c01 0c01 0801 2c01 3401 3001 1001 1801 2001 4001 0401 2801 1c01 3801 2401"},
    {u"BG", u"0402"},
    {u"CA", u"0403"},
    {u"CS", u"0405"},
    {u"ZH", u"0c04 1404 1004 0004 7c04"},
    {u"KO", u"0412"},
    {u"HR", u"001a 101a 041a"},
    {u"DA", u"0406"},
    {u"SK", u"041b"},
    {u"SL", u"0424"},
    {u"ES", u"040a 0456 080a 0803 0c0a 100a 140a 180a 1c0a 200a 240a 280a 2c0a 300a 340a 380a "
            u"3c0a 400a 440a 480a 4c0a 500a 540a"},
    {u"FR", u"080c 0c0c 040c 140c 180c 100c"},
    {u"FI", u"040b"},
    {u"EL", u"0408"},
    {u"HE", u"040d"},
    {u"HI", u"0439"},
    {u"NL", u"0813 0413"},
    {u"HU", u"040e"},
    {u"ID", u"0421"},
    {u"IT", u"0410 0810"},
    {u"JA", u"0411"},
    {u"MS", u"083e 043e"},
    {u"NO", u"0414 0814"},
    {u"PL", u"0415"},
    {u"PT", u"0416 0816"},
    {u"RO", u"0418"},
    {u"RU", u"0419"},
    {u"SV", u"081d 041d"},
    {u"TH", u"041e"},
    {u"TA", u"0449 0849"},
    {u"TR", u"041f"},
    {u"VI", u"042a"},
};

// Lower-cases the letters A to Z only, as the comparison asks.
QString MinusculasAsciiSolo(QString s) {
    // Other letters, non-ASCII ones included, stay as they are; every table entry is lower case,
    // so this alone makes the match ignore case.
    for (QChar& c : s)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return s;
}

}  // namespace

QString CodigoIdioma(const QString& identificador) {
    const QString buscado = MinusculasAsciiSolo(identificador);
    // Text of any other length cannot equal one four-character entry, so it goes straight to the
    // fallback.
    if (buscado.size() == 4) {
        for (const auto& fila : Tabla) {
            const QStringView ids(fila.Identificadores);
            // Entries are four characters with one blank between them, so a step of five lands on
            // each entry's start. For "0C0A", the lowered "0c0a" matches in the ES row and gives
            // ES.
            for (qsizetype i = 0; i + 4 <= ids.size(); i += 5)
                if (ids.mid(i, 4) == buscado) return QString::fromUtf16(fila.Codigo);
        }
    }
    return QStringLiteral("EN");
}
