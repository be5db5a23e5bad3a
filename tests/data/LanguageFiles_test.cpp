// The installed data in data/ARC: the language list, one language file and one flag per listed
// language, the factory replacement lists and the volume test sound.
#include "app/QeFunciones.h"
#include "platform/text/TextoArchivo.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// Folder of the installed data, fixed at build time from PARLOMIR_SOURCE_DIR; it ends in a slash,
// so every file name below is appended to it directly.
const QString kArc = QStringLiteral(PARLOMIR_SOURCE_DIR "/data/ARC/");

// Every key the program reads from a language file.
constexpr const char* kClaves[] = {
    // Main window texts
    "AboutDonate", "AboutHideHint", "AboutVersion", "AboutWebHint", "ConfigCheckUpdate", "ConfigHide", "ConfigLang",
    "ConfigOK", "ConfigOptions", "ConfigTextCaseSensitive", "ConfigTextDelete", "ConfigTextImp", "ConfigTextImprove",
    "ConfigTextList", "ConfigTextNew", "ConfigTextOriginal", "ConfigTextSubstitute", "ConfigUndo", "ConfigVoice",
    "ConfigWinSize", "EditCopy", "EditCut", "EditDelete", "EditPaste", "EditSelAll", "EditSelFromUp",
    "EditSelUntilEnd", "EditUndo", "Export", "Import", "New", "Rate", "Rate0", "Rate1", "Rate2", "Rate3", "Rate4",
    "Rate5", "RateCurrent", "RateHideHint", "RateNoVotes", "RateRetry", "RateSend", "RateUsers", "RateUsersDownload",
    "RateVote", "RateVotes", "Speech", "SpeechNext", "SpeechPause", "SpeechPrior", "SpeechStop", "TextToSpeech",
    "TextToSpeechHelpHint", "VoiceEngineHint", "VoiceOutputPower", "VoicePitchHint", "VoiceSpeedHint", "VoiceVolume",
    "VoiceVolumeHint", "WindowAbout", "WindowClose", "WindowConfig", "WindowMax", "WindowMin", "WindowRate",
    // Message boxes, value labels, title bar
    "DlgWarning", "DlgError", "DlgInformation", "DlgConfirmation", "DlgOK", "DlgYes", "DlgNo", "DlgCancel",
    "VoiceSpeed", "VoicePitch", "WindowRes",
    // Update check, error handler, dropped files, speaking, text improvement, options
    "UpdateChekFail", "Internet", "UpdateRetry", "UpdateCancel", "UpdateNew", "UpdateDownload", "DlgErrorMsg1",
    "DlgErrorMsg2", "ImportTooManyFiles", "ImportIncompatibleFile", "NewConfirm", "SpeechError", "SpeechErrorAt",
    "ConfigTextImproving", "ConfigSave", "ConfigTextSaveError1", "ConfigTextSaveError2",
    // Import, WAV export, demonstration, rating, list editor, file dialog
    "ImportProcess", "ImportError1", "ImportErrorDOC", "ImportError2", "ImportTooSlow", "DlgTextFiles", "DlgWordFiles",
    "DlgRichTextFiles", "DlgPlainTextFiles", "DlgSaveReplace", "DlgAudioFiles", "TextToSpeechHelpConfirm",
    "RateSendConf", "RateSending", "RateSent", "RateSendFail", "RateSaveFail", "RateUsersGet", "RateUsersFail",
    "ConfigTextNewCaption", "ConfigTextNewDesc", "ConfigTextNewError1", "ConfigTextNewError2",
    "ConfigTextDeleteConfirm", "ConfigTextNewError3", "ConfigTextWriteError", "DlgOpen", "DlgSave", "DlgOpenFile", "DlgSaveFile", "DlgFile", "DlgFileTypes",
    "DlgFileWavFormat",
    // No voice, no sound output, a failed export
    "SpeechNoVoice", "SpeechNoAudio", "VoiceNone", "ExportError",
    // The system's reason when a file cannot be written
    "ErrorAccessDenied", "ErrorDiskFull", "ErrorReadOnly", "ErrorOther",
    // Hints of the controls whose caption comes from a key
    "AboutDonateHint", "ConfigCheckUpdateHint", "ConfigHideHint", "ConfigLangHint", "ConfigOKHint",
    "ConfigTextCaseSensitiveHint", "ConfigTextDeleteHint", "ConfigTextImproveHint", "ConfigTextNewHint",
    "ConfigTextOriginalHint", "ConfigTextSubstituteHint", "ConfigUndoHint", "ConfigVoiceHint", "ConfigWinSizeHint",
    "EditCopyHint", "EditCutHint", "EditDeleteHint", "EditPasteHint", "EditSelAllHint", "EditSelFromUpHint",
    "EditSelUntilEndHint", "EditUndoHint", "ExportHint", "ImportHint", "NewHint", "RateRetryHint", "RateSendHint",
    "SpeechHint", "SpeechNextHint", "SpeechPauseHint", "SpeechPriorHint", "SpeechStopHint", "TextToSpeechHint",
    // Sentences of the speech-markup demonstration
    "TextHelp1", "TextHelp2", "TextHelp3", "TextHelp4", "TextHelp5", "TextHelp6", "TextHelp7", "TextHelp8",
    "TextHelp9", "TextHelp10", "TextHelp11", "TextHelp12", "TextHelp13"};
// Ties the key list to a fixed count, so adding or dropping a key also means changing this number,
// and a slip in the list shows up at build time.
static_assert(std::size(kClaves) == 181, "the program reads 181 language keys");

// One line of LgAll.ini: the name is the text before the first '=' and the code the text after it.
struct Idioma {
    QString nombre;
    QString codigo;
};

// Returns an empty array when the file cannot be opened, so a file that is not there fails the
// byte checks that follow instead of stopping the run.
QByteArray LeerBytes(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// True for a UTF-8 mark (EF BB BF), a UTF-16 little-endian mark (FF FE) or a UTF-16 big-endian
// mark (FE FF) at the very start of the bytes.
bool TieneMarcaDeOrden(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// Splits each line read from LgAll.ini at its first '='. "Name=XX" gives {"Name", "XX"}, while a
// line with no '=' is kept as a name with an empty code, so it fails the two-capital-letter check
// later rather than being dropped quietly.
std::vector<Idioma> IdiomasListados() {
    std::vector<Idioma> idiomas;
    for (const QString& linea : platform::LeerLineas(kArc + QStringLiteral("LgAll.ini"))) {
        const qsizetype igual = linea.indexOf(u'=');
        idiomas.push_back(igual < 0 ? Idioma{linea, QString()} : Idioma{linea.left(igual), linea.mid(igual + 1)});
    }
    return idiomas;
}

// Puts one language file into the program's text list for the length of a scope.
class TextosDe {
public:
    // Keeps the pointer that TextosIdioma held and installs a newly allocated list read from
    // Lg<code>.ini. TextoIdioma and the other program functions then read this language until the
    // object goes out of scope.
    explicit TextosDe(const QString& codigo) {
        previos_ = TextosIdioma;
        TextosIdioma = new QStringList(platform::LeerLineas(kArc + QStringLiteral("Lg%1.ini").arg(codigo)));
    }
    // Deletes only the list this object allocated, then puts the earlier pointer back, so a
    // following test sees what was there before.
    ~TextosDe() {
        delete TextosIdioma;
        TextosIdioma = previos_;
    }
    // The list that TextosIdioma points at now, which is this object's own list as long as no
    // other list is installed after it.
    const QStringList& Lineas() const { return *TextosIdioma; }

private:
    // The pointer held before construction; it is restored by the destructor and never deleted
    // here.
    QStringList* previos_;
};

// Each test gets the language list read afresh. Every check below walks all listed languages.
class InstalledData : public ::testing::Test {
protected:
    void SetUp() override {
        idiomas_ = IdiomasListados();
        // A failed assertion in SetUp keeps the test body from running, so no test walks an empty
        // list.
        ASSERT_FALSE(idiomas_.empty()) << "LgAll.ini lists no language";
    }
    std::vector<Idioma> idiomas_;
};

// Checks the list file's mark, then each name, code, language file and flag, and finally the
// fallback flag.
TEST_F(InstalledData, LanguageListNamesEachLanguageOnceWithItsFileAndFlag) {
    EXPECT_TRUE(TieneMarcaDeOrden(LeerBytes(kArc + QStringLiteral("LgAll.ini"))))
        << "language names hold accented letters: the list needs a byte-order mark";

    QSet<QString> nombres, codigos;
    for (const Idioma& i : idiomas_) {
        // Every failure inside the loop is reported with the name=code line it came from.
        SCOPED_TRACE(i.nombre.toStdString() + "=" + i.codigo.toStdString());
        EXPECT_FALSE(i.nombre.trimmed().isEmpty()) << "every line of the list is a language; no blank lines";
        // A name with blanks before or after it fails here.
        EXPECT_EQ(i.nombre, i.nombre.trimmed());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(i.codigo).hasMatch())
            << "a code is two capital letters";
        // Names are compared in lower case, so "English" and "english" count as the same name. The
        // sets are filled only after the checks, so an entry is never compared with itself.
        EXPECT_FALSE(nombres.contains(i.nombre.toLower())) << "a name repeated in any letter case takes the first code";
        EXPECT_FALSE(codigos.contains(i.codigo)) << "each code once";
        nombres.insert(i.nombre.toLower());
        codigos.insert(i.codigo);

        EXPECT_TRUE(QFile::exists(kArc + QStringLiteral("Lg%1.ini").arg(i.codigo)));
        const QImage bandera(kArc + QStringLiteral("Lg%1.png").arg(i.codigo));
        // ASSERT ends the whole test at the first unreadable flag, because the pixel read below
        // needs a valid image.
        ASSERT_FALSE(bandera.isNull()) << "flag missing or not a picture";
        EXPECT_EQ(bandera.size(), QSize(64, 45));
        EXPECT_TRUE(bandera.hasAlphaChannel());
        // (32, 22) is the middle pixel of the 64×45 picture.
        EXPECT_EQ(qAlpha(bandera.pixel(32, 22)), 255) << "the flag's middle is opaque";
    }
    // The languages a first start can choose from the system language must be listed.
    for (const char* codigo : {"ES", "CA", "EN"}) EXPECT_TRUE(codigos.contains(QString::fromLatin1(codigo))) << codigo;

    // Only the size of the fallback flag is checked: neither its alpha channel nor its middle
    // pixel.
    const QImage comodin(kArc + QStringLiteral("LgALL.png"));
    ASSERT_FALSE(comodin.isNull()) << "LgALL.png, the flag of languages without one";
    EXPECT_EQ(comodin.size(), QSize(64, 45));
}

// Checks each language file for its mark, for keys that are unknown or repeated, for blanks around
// texts, and for a text under every key.
TEST_F(InstalledData, LanguageFilesHoldEveryKeyOnceWithAText) {
    QSet<QString> conocidas;
    // Keys are stored in lower case, so a key that differs only in letter case still counts as
    // known, and also counts as a repeat of itself.
    for (const char* c : kClaves) conocidas.insert(QString::fromLatin1(c).toLower());

    for (const Idioma& i : idiomas_) {
        SCOPED_TRACE("Lg" + i.codigo.toStdString() + ".ini");
        EXPECT_TRUE(TieneMarcaDeOrden(LeerBytes(kArc + QStringLiteral("Lg%1.ini").arg(i.codigo))));
        TextosDe textos(i.codigo);

        QSet<QString> vistas;
        for (const QString& linea : textos.Lineas()) {
            const qsizetype igual = linea.indexOf(u'=');
            // Lines without '=' are skipped: they are neither checked nor rejected.
            if (igual < 0) continue;
            const QString clave = linea.left(igual);
            const QString texto = linea.mid(igual + 1);
            EXPECT_TRUE(conocidas.contains(clave.toLower())) << "unknown key (misspelt?): " << clave.toStdString();
            EXPECT_FALSE(vistas.contains(clave.toLower())) << "key twice: " << clave.toStdString();
            EXPECT_EQ(texto, texto.trimmed()) << "blanks around the text of " << clave.toStdString();
            vistas.insert(clave.toLower());
        }
        // Each key must have a text both when read straight from the lines and when read through
        // TextoIdioma, which reads the list that textos installed.
        for (const char* c : kClaves) {
            const QString clave = QString::fromLatin1(c);
            EXPECT_FALSE(BuscarTextoEnLineas(textos.Lineas(), clave).isEmpty()) << "no text for " << c;
            EXPECT_FALSE(TextoIdioma(clave).isEmpty()) << c;
        }
    }
}

// For each language, every key whose text the program fills in must hold exactly its own
// placeholders, and every other key must hold none.
TEST_F(InstalledData, PlaceholdersStandExactlyWhereTheyAreFilledIn) {
    struct Uso {
        const char* clave;
        QStringList marcadores;
    };
    // Keys with the placeholders filled into their texts; each key appears at most once here.
    const Uso usos[] = {
        {"UpdateNew", {QStringLiteral("[VER1]"), QStringLiteral("[VER2]")}},
        {"ImportError1", {QStringLiteral("[FILE]")}},
        {"DlgSaveReplace", {QStringLiteral("[FILE]")}},
        {"ExportError", {QStringLiteral("[FILE]")}},
        {"ConfigTextNewError2", {QStringLiteral("[EXP]")}},
        {"ConfigTextDeleteConfirm", {QStringLiteral("[EXP]")}},
        {"ConfigTextNewError3", {QStringLiteral("[EXP]")}},
        {"ConfigTextWriteError", {QStringLiteral("[EXP]")}},
        {"ErrorOther", {QStringLiteral("[CODE]")}},
    };
    // The five placeholders checked against every key's text.
    const QStringList todos = {QStringLiteral("[VER1]"), QStringLiteral("[VER2]"), QStringLiteral("[FILE]"),
                               QStringLiteral("[EXP]"), QStringLiteral("[CODE]")};

    for (const Idioma& i : idiomas_) {
        SCOPED_TRACE("Lg" + i.codigo.toStdString() + ".ini");
        TextosDe textos(i.codigo);
        for (const char* c : kClaves) {
            QStringList esperados;
            for (const Uso& u : usos)
                if (qstrcmp(u.clave, c) == 0) esperados = u.marcadores;
            const QString texto = TextoIdioma(QString::fromLatin1(c));
            // A required placeholder that is absent fails, and so does one that nobody fills. For
            // "ErrorOther", for example, [CODE] must appear and [VER1], [VER2], [FILE] and [EXP]
            // must not. The search ignores case, so "[file]" counts as [FILE].
            for (const QString& m : todos)
                EXPECT_EQ(texto.contains(m, Qt::CaseInsensitive), esperados.contains(m))
                    << c << (esperados.contains(m) ? " lacks " : " holds a placeholder nobody fills: ")
                    << m.toStdString();
        }
        // Filled in as the program does it, the versions land in the text.
        const QString oferta = ReemplazarMarcador(ReemplazarMarcador(TextoIdioma(QStringLiteral("UpdateNew")),
                                                                     QStringLiteral("[VER1]"), QStringLiteral("1.0")),
                                                  QStringLiteral("[VER2]"), QStringLiteral("1.7"));
        // Both numbers must survive the two replacements, which shows that the [VER1] step leaves
        // [VER2] in place for the second step.
        EXPECT_TRUE(oferta.contains(QStringLiteral("1.0")) && oferta.contains(QStringLiteral("1.7")));
        // The import message is three texts joined without separators: each carries its own breaks.
        EXPECT_TRUE(TextoIdioma(QStringLiteral("ImportError1")).endsWith(QStringLiteral("\r\n")));
        // Without a closing CR LF, the next of the three joined texts would run on within the same
        // line.
        EXPECT_TRUE(TextoIdioma(QStringLiteral("ImportErrorDOC")).endsWith(QStringLiteral("\r\n")));
    }
}

// For each language, checks that the thirteen demonstration sentences hold no forbidden characters
// or markers, and that TextHelp11 is a date in the order TextHelp10 names.
TEST_F(InstalledData, DemonstrationSentencesFitInsideTheSpeechMarkup) {
    for (const Idioma& i : idiomas_) {
        SCOPED_TRACE("Lg" + i.codigo.toStdString() + ".ini");
        TextosDe textos(i.codigo);
        // k runs over TextHelp1 to TextHelp13, the same thirteen keys listed at the end of
        // kClaves.
        for (int k = 1; k <= 13; ++k) {
            // Read raw, as the demonstration does: markers stay, and the text goes into XML unescaped.
            const QString frase = BuscarTextoEnLineas(textos.Lineas(), QStringLiteral("TextHelp%1").arg(k));
            // The first four are the characters that have special meaning in XML; the search
            // ignores case, so "[spc]" is refused as well.
            for (const QString& prohibido : {QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("&"),
                                             QStringLiteral("\""), QStringLiteral("^"), QStringLiteral("[SPC]")})
                EXPECT_FALSE(frase.contains(prohibido, Qt::CaseInsensitive))
                    << "TextHelp" << k << " holds " << prohibido.toStdString();
        }
        // TextHelp10 names the date order (context "date_" + it) in which TextHelp11 is written.
        const QString orden = BuscarTextoEnLineas(textos.Lineas(), QStringLiteral("TextHelp10"));
        const QString fecha = BuscarTextoEnLineas(textos.Lineas(), QStringLiteral("TextHelp11"));
        // Maps each accepted order to a QDate format. With "ymd", for example, TextHelp11 must
        // parse as yyyy/MM/dd with slashes between the parts.
        const QHash<QString, QString> formatos = {{QStringLiteral("dmy"), QStringLiteral("dd/MM/yyyy")},
                                                  {QStringLiteral("mdy"), QStringLiteral("MM/dd/yyyy")},
                                                  {QStringLiteral("ymd"), QStringLiteral("yyyy/MM/dd")}};
        // ASSERT ends the test at the first language with an order other than dmy, mdy or ymd.
        ASSERT_TRUE(formatos.contains(orden)) << "unknown date order " << orden.toStdString();
        EXPECT_TRUE(QDate::fromString(fecha, formatos.value(orden)).isValid())
            << fecha.toStdString() << " is no date in the order " << orden.toStdString();
    }
}

// Measures each caption, filled in as it is shown, against the pixels its control leaves for it.
// The test is skipped where the font is not available.
TEST_F(InstalledData, CaptionsFitTheirControls) {
    // The window is laid out for Tahoma 11 px; Liberation Sans at the same size is a close stand-in.
    QFont normal(QStringLiteral("Liberation Sans"));
    normal.setPixelSize(11);
    // QFontInfo reports the family that was actually matched, so a fallback font is detected here
    // instead of producing false widths.
    if (QFontInfo(normal).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is not installed";
    // Bold at 11 px is used for the rating bars and totals, and bold at 12 px for the rating
    // titles.
    QFont negrita = normal;
    negrita.setBold(true);
    QFont titulo = negrita;
    titulo.setPixelSize(12);

    struct Medida {
        QString texto;  // "%1" stands for the key's text
        const char* clave;
        const QFont* fuente;
        int ancho;  // room for the caption in pixels
        bool mayusculas = false;
    };
    // A template that gives the key's text alone.
    const QString solo = QStringLiteral("%1");
    const std::vector<Medida> medidas = {
        // 73-pixel buttons of the main page, picture above the caption
        {solo, "Speech", &normal, 65}, {solo, "SpeechPrior", &normal, 65}, {solo, "SpeechNext", &normal, 65},
        {solo, "SpeechStop", &normal, 65}, {solo, "SpeechPause", &normal, 65}, {solo, "Export", &normal, 65},
        {solo, "New", &normal, 65}, {solo, "Import", &normal, 65},
        // value labels, with the widest value they show
        {QStringLiteral("%1 -10"), "VoiceSpeed", &normal, 73}, {QStringLiteral("%1 -10"), "VoicePitch", &normal, 73},
        {QStringLiteral("%1 100%"), "VoiceVolume", &normal, 127}, {solo, "VoiceOutputPower", &normal, 153},
        // 97-pixel buttons: with a 16-pixel picture, and without
        {solo, "ConfigOK", &normal, 67}, {solo, "ConfigUndo", &normal, 67}, {solo, "ConfigHide", &normal, 67},
        {solo, "RateRetry", &normal, 85}, {solo, "RateSend", &normal, 85},
        // list editor: 144-pixel buttons with a picture, labels over 281-pixel edits, count over the list
        {solo, "ConfigTextNew", &normal, 110}, {solo, "ConfigTextDelete", &normal, 110},
        {solo, "ConfigTextOriginal", &normal, 281}, {solo, "ConfigTextSubstitute", &normal, 281},
        {QStringLiteral("%1 (999)"), "ConfigTextList", &normal, 289},
        // file dialog: 91-pixel buttons, labels left of the fields at 128
        {solo, "DlgOpen", &normal, 81}, {solo, "DlgSave", &normal, 81}, {solo, "DlgCancel", &normal, 81},
        {solo, "DlgFile", &normal, 100}, {solo, "DlgFileTypes", &normal, 100},
        {solo, "DlgFileWavFormat", &normal, 100},
        // rating page: bar names before the counts, the totals line, the status lines
        {solo, "Rate1", &negrita, 150}, {solo, "Rate2", &negrita, 150}, {solo, "Rate3", &negrita, 150},
        {solo, "Rate4", &negrita, 150}, {solo, "Rate5", &negrita, 150}, {solo, "RateNoVotes", &negrita, 238},
        {QStringLiteral("123,456 %1"), "RateVotes", &negrita, 238}, {solo, "RateUsersDownload", &normal, 577},
        {solo, "RateUsersGet", &normal, 577}, {solo, "RateUsersFail", &normal, 577},
        {solo, "RateSending", &normal, 577}, {solo, "RateSent", &normal, 577}, {solo, "RateSendFail", &normal, 577},
        {solo, "RateSaveFail", &normal, 577},
        {solo, "Internet", &normal, 577},
    };

    for (const Idioma& i : idiomas_) {
        SCOPED_TRACE("Lg" + i.codigo.toStdString() + ".ini");
        TextosDe textos(i.codigo);
        for (const Medida& m : medidas) {
            // Puts the key's text into the template. "%1 -10" with a VoiceSpeed text "Speed", for
            // example, gives "Speed -10", so the widest value is measured together with the label.
            const QString texto = m.texto.arg(TextoIdioma(QString::fromLatin1(m.clave)));
            EXPECT_FALSE(texto.contains(u'\n')) << m.clave << " is shown on one line";
            // horizontalAdvance is the width of the whole single-line string in the given font,
            // compared with the room in ancho.
            EXPECT_LE(QFontMetrics(*m.fuente).horizontalAdvance(texto), m.ancho) << m.clave << ": " << texto.toStdString();
        }
        // The rating titles: upper-cased "Rate: " + the star name, in a 250-pixel bold label.
        for (int k = 0; k <= 5; ++k) {
            const QString texto = (TextoIdioma(QStringLiteral("Rate")) + QStringLiteral(": ") +
                                   TextoIdioma(QStringLiteral("Rate%1").arg(k)))
                                      .toUpper();
            EXPECT_LE(QFontMetrics(titulo).horizontalAdvance(texto), 250) << texto.toStdString();
        }
    }
}

// ---- Factory replacement lists ----

struct Entrada {
    // The text to find, the part before '='.
    QString original;
    // The replacement, with its -[C]- markers already turned back into commas.
    QString reemplazo;
    // The flag, "0" or "1"; "1" makes the search case-sensitive.
    QString mayusculas;
};

// The text before the first '='. For a line without '=', indexOf gives -1 and left(-1) returns the
// whole line.
QString OriginalDe(const QString& linea) {
    return linea.left(linea.indexOf(u'='));
}

// Each language has two lists: Rp<code>.ed.ini in editing order and Rp<code>.ini in applying
// order. Both must be UTF-16LE with CR LF line ends; the editing copy's entries are checked one by
// one, and the applying copy must hold the same lines sorted.
TEST_F(InstalledData, FactoryReplacementListsReadBackInBothOrders) {
    for (const Idioma& i : idiomas_) {
        const QString edicion = kArc + QStringLiteral("Rp%1.ed.ini").arg(i.codigo);
        const QString aplicacion = kArc + QStringLiteral("Rp%1.ini").arg(i.codigo);
        SCOPED_TRACE("Rp" + i.codigo.toStdString());
        ASSERT_TRUE(QFile::exists(edicion));
        ASSERT_TRUE(QFile::exists(aplicacion)) << "the applying-order copy goes with the editing-order one";

        // Encoding and line-end checks apply to both copies.
        for (const QString& ruta : {edicion, aplicacion}) {
            const QByteArray bytes = LeerBytes(ruta);
            ASSERT_TRUE(bytes.startsWith("\xFF\xFE")) << "UTF-16LE with its mark";
            const QString texto = platform::DecodificarTexto(bytes);
            EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n"))) << "the last line ends with CR LF too";
            // The counts of LF, CR and CR LF must all be equal, so no LF or CR appears alone:
            // "a\r\nb\n" has two LFs but only one CR LF, and fails.
            EXPECT_EQ(texto.count(u'\n'), texto.count(QStringLiteral("\r\n")));
            EXPECT_EQ(texto.count(u'\r'), texto.count(QStringLiteral("\r\n")));
        }

        // Entry checks run on the editing copy only; the applying copy is compared with it whole
        // at the end.
        const QStringList lineas = platform::LeerLineas(edicion);
        ASSERT_FALSE(lineas.isEmpty());
        QSet<QString> originales;
        for (const QString& linea : lineas) {
            SCOPED_TRACE(linea.toStdString());
            // A position above 0 means there is an '=' and it is not the first character, so the
            // text to find is never empty.
            ASSERT_GT(linea.indexOf(u'='), 0) << "text to find, '=', replacement, ',', flag";
            const QString valor = linea.mid(linea.indexOf(u'=') + 1);
            // A value must split into exactly two fields at its commas: "for example-[C]-,0" gives
            // "for example-[C]-" and "0". A literal comma in the replacement would make three.
            EXPECT_EQ(ContarCampos(valor, QStringLiteral(",")), 2) << "commas of a replacement are written -[C]-";
            // Fields are numbered from 1 here. The marker is replaced without regard to case, so
            // "for example-[C]-" becomes "for example,".
            const Entrada e{OriginalDe(linea),
                            ObtenerCampo(valor, QStringLiteral(","), 1).replace(QStringLiteral("-[C]-"),
                                                                                 QStringLiteral(","),
                                                                                 Qt::CaseInsensitive),
                            ObtenerCampo(valor, QStringLiteral(","), 2)};
            EXPECT_EQ(e.original, e.original.trimmed());
            // The text to find may be up to 50 characters long.
            EXPECT_LE(e.original.size(), 50);
            EXPECT_FALSE(originales.contains(e.original)) << "one entry per text to find";
            originales.insert(e.original);
            EXPECT_TRUE(e.mayusculas == QStringLiteral("0") || e.mayusculas == QStringLiteral("1"));
            // What the options page would refuse on saving.
            EXPECT_FALSE(e.reemplazo.isEmpty());
            EXPECT_NE(e.reemplazo, e.original);
            // A replacement holding its own text to find would be found again after every insertion.
            EXPECT_FALSE(e.reemplazo.contains(e.original, e.mayusculas == QStringLiteral("1") ? Qt::CaseSensitive
                                                                                              : Qt::CaseInsensitive));
        }

        // Applying order: the same lines, longest text to find first, equal lengths in editing order.
        QStringList esperado = lineas;
        // stable_sort by falling length of the text to find keeps lines of equal length in their
        // editing order. An entry with a 6-character text to find moves ahead of two 4-character
        // ones, which keep their order.
        std::stable_sort(esperado.begin(), esperado.end(), [](const QString& a, const QString& b) {
            return OriginalDe(a).size() > OriginalDe(b).size();
        });
        // Both sides are joined into one std::string, so a failure prints the two whole lists for
        // comparison.
        EXPECT_EQ(platform::LeerLineas(aplicacion).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
    }
}

TEST(FactoryReplacementLists, CommaInAReplacementIsStoredAsItsMarker) {
    const QStringList lineas = platform::LeerLineas(kArc + QStringLiteral("RpEN.ed.ini"));
    // BuscarTextoEnLineas returns the value after the key "e.g." as it is stored, with the marker
    // still in it.
    const QString linea = BuscarTextoEnLineas(lineas, QStringLiteral("e.g."));
    EXPECT_EQ(linea, QStringLiteral("for example-[C]-,0"));
}

// ---- Test sound ----

TEST(TestSound, IsAShortRiffWaveInTheEngineFormat) {
    const QByteArray b = LeerBytes(kArc + QStringLiteral("WV.wav"));
    // 44 bytes is the smallest file holding the 12-byte RIFF header, a 24-byte fmt chunk and an
    // 8-byte data chunk header.
    ASSERT_GE(b.size(), 44);
    // Little-endian readers at a byte offset into the file, used for the header fields and the
    // chunk headers.
    auto u32 = [&](qsizetype p) { return qFromLittleEndian<quint32>(b.constData() + p); };
    auto u16 = [&](qsizetype p) { return qFromLittleEndian<quint16>(b.constData() + p); };
    ASSERT_EQ(b.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out its own 8 bytes: "RIFF" and the size field.
    EXPECT_EQ(u32(4), quint32(b.size() - 8));
    ASSERT_EQ(b.mid(8, 4), QByteArray("WAVE"));

    // Chunks start right after "RIFF", the size and "WAVE".
    qsizetype p = 12;
    bool formato = false;
    QByteArray datos;
    // Walks the chunks while a whole 8-byte header (id and length) still fits. Chunks other than
    // fmt and data are stepped over.
    while (p + 8 <= b.size()) {
        const QByteArray id = b.mid(p, 4);
        const quint32 largo = u32(p + 4);
        // ASSERT stops the test at the first chunk whose declared length runs past the end of the
        // file.
        ASSERT_LE(p + 8 + qsizetype(largo), b.size()) << "chunk " << id.toStdString() << " runs past the end";
        if (id == "fmt ") {
            formato = true;
            // Fields at fixed offsets after the chunk header: format, channels, rate, byte rate,
            // block align and bits. They agree with each other: 22050 samples/s × 2 bytes = 44100
            // bytes/s.
            EXPECT_EQ(u16(p + 8), 1) << "PCM";
            EXPECT_EQ(u16(p + 10), 1) << "mono";
            EXPECT_EQ(u32(p + 12), 22050u);
            EXPECT_EQ(u32(p + 16), 44100u) << "bytes per second";
            EXPECT_EQ(u16(p + 20), 2) << "block align";
            EXPECT_EQ(u16(p + 22), 16) << "bits per sample";
        } else if (id == "data") {
            // If there is more than one data chunk, the last one is the one kept.
            datos = b.mid(p + 8, largo);
        }
        // A chunk of odd length is followed by one pad byte: a 9-byte chunk moves p on by 8 + 9 +
        // 1 = 18.
        p += 8 + largo + (largo & 1);
    }
    ASSERT_TRUE(formato);
    ASSERT_FALSE(datos.isEmpty());
    // 16-bit mono samples take 2 bytes each.
    const qsizetype muestras = datos.size() / 2;
    // 22050 / 5 = 4410 samples, a fifth of a second at 22050 Hz; the upper bound of 22050 samples
    // is one second.
    EXPECT_GE(muestras, 22050 / 5) << "at least 0.2 s";
    EXPECT_LE(muestras, 22050) << "at most a second: the window waits while it plays";

    int pico = 0;
    for (qsizetype i = 0; i < muestras; ++i)
        pico = std::max(pico, std::abs(int(qFromLittleEndian<qint16>(datos.constData() + 2 * i))));
    EXPECT_GT(pico, 8000) << "loud enough to judge the volume by";
    EXPECT_LT(pico, 32767) << "not clipped";
    auto muestra = [&](qsizetype i) { return std::abs(int(qFromLittleEndian<qint16>(datos.constData() + 2 * i))); };
    // The first and last samples must both be near silence.
    EXPECT_LT(muestra(0), 500) << "fades in: no click at the start";
    EXPECT_LT(muestra(muestras - 1), 500) << "fades out: no click at the end";
}

}  // namespace
