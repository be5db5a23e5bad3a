/*
 * Opens a ZIP package with libzip, either from a byte buffer that the object keeps or from a file
 * path, and returns the inflated bytes of named parts within size limits. Every failure becomes a
 * vcl::Exception that carries the libzip message. Contiene and Leer both find parts through
 * Indice, and the archive is closed when the object is destroyed.
 */
#include "platform/documents/PaqueteZip.h"

#include "platform/vcl/Excepciones.h"

#include <QFile>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

QString TextoError(zip_error_t* error) {
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

[[noreturn]] void Fallo(const QString& que) {
    throw vcl::Exception(QStringLiteral("The document package cannot be read: %1.").arg(que));
}

}  // namespace

// datos_ is copied first because the buffer source reads those bytes in place for as long as the
// archive is open; freep 0 keeps libzip from freeing them.
PaqueteZip::PaqueteZip(const QByteArray& datos) : datos_(datos) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* fuente = zip_source_buffer_create(datos_.constData(), datos_.size(), 0, &error);
    if (fuente) {
        zip_ = zip_open_from_source(fuente, ZIP_RDONLY, &error);
        // After a successful open the archive owns the source; after a failure the source still
        // belongs to the caller, so it is freed here.
        if (!zip_) zip_source_free(fuente);
    }
    if (!zip_) {
        const QString texto = TextoError(&error);
        zip_error_fini(&error);
        Fallo(texto);
    }
    zip_error_fini(&error);
}

PaqueteZip::PaqueteZip(const QString& ruta) {
    int codigo = 0;
    zip_ = zip_open(QFile::encodeName(ruta).constData(), ZIP_RDONLY, &codigo);
    if (!zip_) {
        zip_error_t error;
        zip_error_init_with_code(&error, codigo);
        const QString texto = TextoError(&error);
        zip_error_fini(&error);
        Fallo(texto);
    }
}

PaqueteZip::~PaqueteZip() {
    if (zip_) zip_discard(zip_);
}

qint64 PaqueteZip::Indice(const QString& nombre) const {
    // Returns -1 when no part matches; ZIP_FL_NOCASE lets "Word/Document.xml" find
    // "word/document.xml".
    return zip_name_locate(zip_, nombre.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

bool PaqueteZip::Contiene(const QString& nombre) const {
    return Indice(nombre) >= 0;
}

QByteArray PaqueteZip::Leer(const QString& nombre, qint64 limite) const {
    const qint64 indice = Indice(nombre);
    if (indice < 0) Fallo(QStringLiteral("the part \"%1\" is missing").arg(nombre));
    zip_stat_t estado;
    zip_stat_init(&estado);
    if (zip_stat_index(zip_, indice, 0, &estado) != 0)
        Fallo(QStringLiteral("the part \"%1\" is damaged").arg(nombre));
    if ((estado.valid & ZIP_STAT_ENCRYPTION_METHOD) && estado.encryption_method != ZIP_EM_NONE)
        Fallo(QStringLiteral("the part \"%1\" is encrypted").arg(nombre));
    const qint64 guardado = (estado.valid & ZIP_STAT_COMP_SIZE) ? qint64(estado.comp_size) : 0;
    // The declared size is capped by limite and is used only to size the first reservation, never
    // to decide where the data ends.
    const qint64 declarado = (estado.valid & ZIP_STAT_SIZE) ? qint64(std::min<zip_uint64_t>(estado.size, limite)) : 0;

    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> archivo(zip_fopen_index(zip_, indice, 0), zip_fclose);
    if (!archivo) Fallo(QStringLiteral("the part \"%1\" cannot be opened (%2)").arg(nombre, QString::fromLocal8Bit(zip_strerror(zip_))));

    // The sizes in the archive may lie: what counts is what inflates.
    constexpr qint64 kUmbralProporcion = 8 * 1024 * 1024;
    constexpr qint64 kBloque = 256 * 1024;
    QByteArray bytes;
    bytes.reserve(std::min(declarado, limite) + 1);
    for (;;) {
        const qint64 antes = bytes.size();
        // Each pass grows the buffer by 256 KiB, reads into the new room and shrinks back to what
        // arrived, so a part of 600 KiB takes three reads and then a fourth that returns 0.
        bytes.resize(antes + kBloque);
        const zip_int64_t leidos = zip_fread(archivo.get(), bytes.data() + antes, kBloque);
        if (leidos < 0) Fallo(QStringLiteral("the part \"%1\" is damaged (%2)").arg(nombre, QString::fromLocal8Bit(zip_file_strerror(archivo.get()))));
        bytes.resize(antes + leidos);
        if (leidos == 0) break;
        if (bytes.size() > limite) Fallo(QStringLiteral("the part \"%1\" is too large").arg(nombre));
        // The ratio counts only once more than 8 MiB has inflated: a part that stores 100 KiB
        // fails beyond 50,000 KiB, and one with no recorded stored size counts as 1 byte and fails
        // as soon as it passes 8 MiB.
        if (bytes.size() > kUmbralProporcion && bytes.size() > kProporcionMaxima * std::max<qint64>(guardado, 1))
            Fallo(QStringLiteral("the part \"%1\" inflates far beyond its stored size").arg(nombre));
    }
    return bytes;
}

}  // namespace platform
