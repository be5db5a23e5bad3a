#include "app/ImportarDocumento.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "main_window/VnPrincipal.h"
#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <QFileInfo>

namespace {

void AvisoImportacion(const QString& ruta) {
    const QString mensaje = ReemplazarMarcador(TextoIdioma(QStringLiteral("ImportError1")), QStringLiteral("[FILE]"),
                                               ruta) +
                            TextoIdioma(QStringLiteral("ImportError2"));
    MensajeDlg(mensaje, mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, fVnPrincipal);
}

}  // namespace

void ImportarTextoPlano(const QString& ruta) {
    const QString texto = platform::LeerTexto(ruta);
    if (fVnPrincipal) fVnPrincipal->mTexto->SetText(texto);
}

void ImportarDocumento(const QString& ruta) {
    if (QFileInfo(ruta).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0) {
        AvisoImportacion(ruta);
        return;
    }
    try {
        ImportarTextoPlano(ruta);
    } catch (const vcl::EFileError&) {
        AvisoImportacion(ruta);
    }
}
