// TfVnPrincipal: the about page's fixed texts and its two web links.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/shell/AbrirDireccion.h"
#include "platform/ui/Colores.h"

#include <QDate>

namespace {

// Stored scrambled (every code unit complemented); CifrarTexto gives them back.
const char16_t kTitular[] = {0xFFBD, 0xFF8D, 0xFF9A, 0xFF92, 0xFF8B, 0xFF9E, 0xFF93, 0xFFDF, 0xFFB3, 0xFF8B, 0xFF9B, 0};
const char16_t kEnlaceWeb[] = {0xFF88, 0xFF88, 0xFF88, 0xFFD1, 0xFF9D, 0xFF8D, 0xFF9A, 0xFF92, 0xFF8B, 0xFF9E, 0xFF93, 0xFFD1, 0xFF9A, 0xFF8C, 0};
const char16_t kWebInicio[] = {0xFF97, 0xFF8B, 0xFF8B, 0xFF8F, 0xFFC5, 0xFFD0, 0xFFD0, 0xFF9D, 0xFF8D, 0xFF9A, 0xFF92, 0xFF8B, 0xFF9E, 0xFF93, 0xFFD1, 0xFF9A, 0xFF8C, 0xFFD0, 0};
const char16_t kWebFin[] = {0xFFD1, 0xFF97, 0xFF8B, 0xFF92, 0xFF93, 0};
const char16_t kDonarInicio[] = {0xFF97, 0xFF8B, 0xFF8B, 0xFF8F, 0xFFC5, 0xFFD0, 0xFFD0, 0xFF9D, 0xFF8D, 0xFF9A, 0xFF92, 0xFF8B, 0xFF9E, 0xFF93, 0xFFD1, 0xFF9A, 0xFF8C, 0xFFD0, 0};
const char16_t kDonarFin[] = {0xFFD0, 0xFF9B, 0xFF90, 0xFF91, 0xFF9E, 0xFF8B, 0xFF9A, 0};

QString Texto(const char16_t* cifrado) {
    return CifrarTexto(QString::fromUtf16(cifrado));
}

bool IdiomaConPagina() {
    return IdiomaActual == QLatin1String("CA") || IdiomaActual == QLatin1String("EN") ||
           IdiomaActual == QLatin1String("ES");
}

}  // namespace

void TfVnPrincipal::EscribirCopyright() {
    const int y = QDate::currentDate().year();
    QString linea = lCpr->Caption();
    if (y > 2017) linea += QStringLiteral("- ") + QString::number(y) + u' ';
    lCpr->SetCaption(linea + Texto(kTitular));
    sclWeb->SetCaption(Texto(kEnlaceWeb));
}

void TfVnPrincipal::sclWebClick() {
    const QString direccion = IdiomaConPagina() ? Texto(kWebInicio) + IdiomaActual.toLower() + Texto(kWebFin)
                                                : Texto(kWebInicio);
    platform::AbrirDireccion(direccion);
}

void TfVnPrincipal::sclDonarClick() {
    const QString idioma = IdiomaConPagina() ? IdiomaActual.toLower() : QStringLiteral("en");
    platform::AbrirDireccion(Texto(kDonarInicio) + idioma + Texto(kDonarFin));
}

void TfVnPrincipal::sclWebMouseEnter(ui::TscLabel* Sender) {
    Sender->SetFontColor(ui::clGreen);
}

void TfVnPrincipal::sclWebMouseLeave(ui::TscLabel* Sender) {
    Sender->SetFontColor(ui::clBlue);
}
