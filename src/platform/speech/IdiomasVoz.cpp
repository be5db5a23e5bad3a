/*
 * Looks up the Windows language identifier of an espeak-ng language code in a fixed table built
 * once, on first use.
 */
#include "platform/speech/IdiomasVoz.h"

#include <QHash>

namespace platform::speech {

int IdentificadorDeIdioma(const QString& codigoEspeak) {
    // Regional and dialect variants of a language often share one identifier, for example "en" and
    // "en-gb". The table's keys are all lower case.
    static const QHash<QString, int> tabla = {
        {"af", 0x0436}, {"am", 0x045e}, {"ar", 0x0401}, {"as", 0x044d}, {"az", 0x042c},
        {"ba", 0x046d}, {"be", 0x0423}, {"bg", 0x0402}, {"bn", 0x0445}, {"bs", 0x141a},
        {"ca", 0x0403}, {"chr-us-qaaa-x-west", 0x045c}, {"cmn", 0x0804},
        {"cmn-latn-pinyin", 0x0804}, {"cs", 0x0405}, {"cy", 0x0452}, {"da", 0x0406},
        {"de", 0x0407}, {"el", 0x0408}, {"en", 0x0809}, {"en-029", 0x2409}, {"en-gb", 0x0809},
        {"en-gb-scotland", 0x0809}, {"en-gb-x-gbclan", 0x0809}, {"en-gb-x-gbcwmd", 0x0809},
        {"en-gb-x-rp", 0x0809}, {"en-us", 0x0409}, {"en-us-nyc", 0x0409}, {"es", 0x0c0a},
        {"es-419", 0x580a}, {"et", 0x0425}, {"eu", 0x042d}, {"fa", 0x0429}, {"fa-latn", 0x0429},
        {"fi", 0x040b}, {"fr", 0x040c}, {"fr-be", 0x080c}, {"fr-ch", 0x100c}, {"fr-fr", 0x040c},
        {"ga", 0x083c}, {"gd", 0x0491}, {"gn", 0x0474}, {"gu", 0x0447}, {"haw", 0x0475},
        {"he", 0x040d}, {"hi", 0x0439}, {"hr", 0x041a}, {"hu", 0x040e}, {"hy", 0x042b},
        {"hyw", 0x042b}, {"id", 0x0421}, {"is", 0x040f}, {"it", 0x0410}, {"ja", 0x0411},
        {"ka", 0x0437}, {"kk", 0x043f}, {"kl", 0x046f}, {"kn", 0x044b}, {"ko", 0x0412},
        {"kok", 0x0457}, {"ky", 0x0440}, {"lb", 0x046e}, {"lt", 0x0427}, {"lv", 0x0426},
        {"mi", 0x0481}, {"mk", 0x042f}, {"ml", 0x044c}, {"mr", 0x044e}, {"ms", 0x043e},
        {"mt", 0x043a}, {"my", 0x0455}, {"nb", 0x0414}, {"ne", 0x0461}, {"nl", 0x0413},
        {"om", 0x0472}, {"or", 0x0448}, {"pa", 0x0446}, {"pl", 0x0415}, {"pt", 0x0816},
        {"pt-br", 0x0416}, {"pt-pt", 0x0816}, {"qu", 0x046b}, {"quc", 0x0486}, {"ro", 0x0418},
        {"ru", 0x0419}, {"ru-lv", 0x0419}, {"sd", 0x0459}, {"si", 0x045b}, {"sk", 0x041b},
        {"sl", 0x0424}, {"smj", 0x103b}, {"sq", 0x041c}, {"sr", 0x0c1a}, {"sv", 0x041d},
        {"sw", 0x0441}, {"ta", 0x0449}, {"te", 0x044a}, {"th", 0x041e}, {"tk", 0x0442},
        {"tn", 0x0432}, {"tr", 0x041f}, {"tt", 0x0444}, {"ug", 0x0480}, {"uk", 0x0422},
        {"ur", 0x0420}, {"uz", 0x0443}, {"vi", 0x042a}, {"vi-vn-x-central", 0x042a},
        {"vi-vn-x-south", 0x042a}, {"yue", 0x0c04},
    };
    // The code is lowered first, so "EN-US" finds the same entry as "en-us". Any code missing from
    // the table gives 0.
    return tabla.value(codigoEspeak.toLower(), 0);
}

}  // namespace platform::speech
