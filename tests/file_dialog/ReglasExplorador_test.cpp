/*
 * Exercises the file dialog's pure rules and its thumbnail loading without showing a dialog. It
 * covers name completion against a filter mask and the OK check on the completed name, which names
 * count as relative, and dialog size clamping. It also covers result path joining, the WAV format
 * labels, and pictures written into a temporary folder and read back as thumbnails.
 */
#include "file_dialog/Miniaturas.h"
#include "file_dialog/ReglasExplorador.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace explorador;

TEST(ReglasExplorador, CompletionAndValidityOfTheOkCheck) {
    // One row per typed name and filter mask, giving the name completion must produce and whether
    // the OK check accepts that completed name.
    struct Caso {
        const char* nombre;
        const char* mascara;
        const char* completado;
        bool valido;
    } casos[] = {
        {"song", "*.wav", "song.wav", true},
        {"song.mp3", "*.wav", "song.mp3", false},
        {"my.song", "*.wav", "my.song", false},  // has an extension: not completed
        {"notes", "*.doc;*.docx;*.rtf;*.txt", "notes", false},  // several patterns: not completed
        {"notes.docx", "*.doc;*.docx;*.rtf;*.txt", "notes.docx", true},
        {"NOTES.TXT", "*.txt", "NOTES.TXT", true},  // letter case ignored, as in the list
        {"a.b.Wav", "*.wav", "a.b.Wav", true},
        {"song.", "*.wav", "song.", false},
        {"x", "*.*", "x.x", false},  // "*.*" completes literally but confirms nothing
        {"x", "pre_*.wav", "pre_x.wav", false},  // only "*" + extension patterns confirm
        {"dir.v/song", "*.wav", "dir.v/song.wav", true},  // the extension follows the last "/"
    };
    for (const auto& c : casos) {
        const QString nombre = QString::fromUtf8(c.nombre), mascara = QString::fromUtf8(c.mascara);
        const QString completado = CompletarNombre(nombre, mascara);
        EXPECT_EQ(completado, QString::fromUtf8(c.completado)) << c.nombre << " " << c.mascara;
        // Validity is judged on the completed name, so "song" with "*.wav" passes only because
        // completion turned it into "song.wav".
        EXPECT_EQ(NombreValido(completado, mascara), c.valido) << c.nombre << " " << c.mascara;
    }
    // A dot before the last "/" belongs to a folder, so this name has no extension at all.
    EXPECT_EQ(ExtensionNombre(QStringLiteral("a.dir/file")), QString());
    // Names are taken from the folder shown; a sub-folder may be part of them, an absolute path not.
    const struct {
        const char* nombre;
        // A leading ".." is accepted, while a trailing "/", a bare ".." or ".", a path ending in
        // "..", an absolute path and an empty name are all refused.
        bool relativo;
    } nombres[] = {{"take 1.wav", true}, {"a/b.wav", true},  {"../b.wav", true}, {"/tmp/b.wav", false},
                   {"a/", false},        {"..", false},      {"a/..", false},    {".", false},
                   {"", false}};
    for (const auto& n : nombres) EXPECT_EQ(NombreRelativo(QString::fromUtf8(n.nombre)), n.relativo) << n.nombre;
}

TEST(ReglasExplorador, SizeIsClampedToTheWorkAreaButNotBelowTheMinimum) {
    const QSize minimo(600, 450);
    // The wanted 1200x900 exceeds the work area, so the expected size is 16 less than the work
    // area in each dimension: 1024-16=1008 and 728-16=712.
    EXPECT_EQ(TamanoDialogo(1200, 900, QSize(1024, 728), minimo), QSize(1008, 712));
    EXPECT_EQ(TamanoDialogo(700, 500, QSize(1024, 728), minimo), QSize(700, 500));
    // Here the work area less 16 would be 594x444, which is below the minimum, so the minimum
    // wins.
    EXPECT_EQ(TamanoDialogo(1200, 900, QSize(610, 460), minimo), QSize(600, 450));
    EXPECT_EQ(TamanoDialogo(100, 100, QSize(1920, 1080), minimo), QSize(600, 450));
}

TEST(ReglasExplorador, ResultPathAndFormatNames) {
    EXPECT_EQ(RutaResultado(QStringLiteral("/tmp/a"), QStringLiteral("b.wav")), QStringLiteral("/tmp/a/b.wav"));
    EXPECT_EQ(RutaResultado(QStringLiteral("/"), QStringLiteral("b.wav")), QStringLiteral("/b.wav"));
    // An empty name still gets the separator, leaving the folder path with a trailing "/".
    EXPECT_EQ(RutaResultado(QStringLiteral("/tmp/a"), QString()), QStringLiteral("/tmp/a/"));
    const QStringList& f = NombresFormatoWav();
    ASSERT_EQ(f.size(), 18);
    EXPECT_EQ(f[0], QStringLiteral("  8  kHz -   8  Bit"));
    EXPECT_EQ(f[9], QStringLiteral("22  kHz - 16  Bit"));
    EXPECT_EQ(f[14], QStringLiteral("44  kHz -   8  Bit"));
    EXPECT_EQ(f[17], QStringLiteral("48  kHz - 16  Bit"));
}

TEST(Miniaturas, PicturesAreScaledToFitTheSquareAndNeverEnlarged) {
    QTemporaryDir dir;
    QImage grande(400, 300, QImage::Format_RGB32);
    grande.fill(Qt::red);
    ASSERT_TRUE(grande.save(dir.filePath(QStringLiteral("grande.png"))));
    QImage pequena(20, 40, QImage::Format_RGB32);
    pequena.fill(Qt::blue);
    ASSERT_TRUE(pequena.save(dir.filePath(QStringLiteral("pequena.jpg"))));
    // 400x300 fits the 96 square at scale 96/400, giving 96x72 with the aspect ratio kept; the
    // 20x40 picture already fits and keeps its size.
    EXPECT_EQ(TMiniaturas::LeerMiniatura(dir.filePath(QStringLiteral("grande.png")), 96).size(), QSize(96, 72));
    EXPECT_EQ(TMiniaturas::LeerMiniatura(dir.filePath(QStringLiteral("pequena.jpg")), 96).size(), QSize(20, 40));
    QFile roto(dir.filePath(QStringLiteral("roto.png")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("not a picture");
    roto.close();
    // A picture extension with unreadable content yields a null image rather than an exception.
    EXPECT_TRUE(TMiniaturas::LeerMiniatura(roto.fileName(), 96).isNull());
    EXPECT_TRUE(TMiniaturas::EsImagen(QStringLiteral("/x/A.PNG")));
    EXPECT_FALSE(TMiniaturas::EsImagen(QStringLiteral("/x/a.wav")));
}
