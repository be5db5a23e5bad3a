/*
 * Maps a QLocale's language, and for some languages its territory, to a Windows language
 * identifier through a fixed table; the user's identifier is the one for the system locale.
 */
#include "platform/text/Idioma.h"

#include <QLocale>

namespace platform {

int IdentificadorIdioma(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Spanish:
        // Spanish territories that are not listed, Spain among them, fall back to 0x0c0a.
        switch (locale.territory()) {
        case QLocale::Mexico: return 0x080a;
        case QLocale::Guatemala: return 0x100a;
        case QLocale::CostaRica: return 0x140a;
        case QLocale::Panama: return 0x180a;
        case QLocale::DominicanRepublic: return 0x1c0a;
        case QLocale::Venezuela: return 0x200a;
        case QLocale::Colombia: return 0x240a;
        case QLocale::Peru: return 0x280a;
        case QLocale::Argentina: return 0x2c0a;
        case QLocale::Ecuador: return 0x300a;
        case QLocale::Chile: return 0x340a;
        case QLocale::Uruguay: return 0x380a;
        case QLocale::Paraguay: return 0x3c0a;
        case QLocale::Bolivia: return 0x400a;
        case QLocale::ElSalvador: return 0x440a;
        case QLocale::Honduras: return 0x480a;
        case QLocale::Nicaragua: return 0x4c0a;
        case QLocale::PuertoRico: return 0x500a;
        case QLocale::UnitedStates: return 0x540a;
        default: return 0x0c0a;
        }
    case QLocale::Catalan: return 0x0403;
    case QLocale::English:
        // English territories that are not listed, the United States among them, fall back to
        // 0x0409.
        switch (locale.territory()) {
        case QLocale::UnitedKingdom: return 0x0809;
        case QLocale::Australia: return 0x0c09;
        case QLocale::Canada: return 0x1009;
        case QLocale::Ireland: return 0x1809;
        default: return 0x0409;
        }
    // French and Portuguese choose between two identifiers by territory alone.
    case QLocale::French: return locale.territory() == QLocale::Canada ? 0x0c0c : 0x040c;
    case QLocale::German: return 0x0407;
    case QLocale::Italian: return 0x0410;
    case QLocale::Portuguese: return locale.territory() == QLocale::Brazil ? 0x0416 : 0x0816;
    case QLocale::Basque: return 0x042d;
    case QLocale::Galician: return 0x0456;
    case QLocale::Dutch: return 0x0413;
    case QLocale::Russian: return 0x0419;
    case QLocale::Polish: return 0x0415;
    // Every language that is not in the table is reported as 0x0409, the same as US English.
    default: return 0x0409;
    }
}

int IdentificadorIdiomaUsuario() {
    return IdentificadorIdioma(QLocale::system());
}

}  // namespace platform
