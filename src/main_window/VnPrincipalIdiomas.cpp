// TfVnPrincipal: the language list with its flags, and the replacement-list pages cloned from
// the designed page 1, one per language.
#include "main_window/Anclas.h"
#include "main_window/ListaIdiomas.h"
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/text/TextoArchivo.h"
#include "platform/ui/Eventos.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

// The flag of a language: its own picture, else the common one. A missing or unreadable
// picture is an error of the creation.
QPixmap Bandera(const QString& codigo) {
    QString ruta = CarpetaARC + QStringLiteral("Lg") + codigo + QStringLiteral(".png");
    if (codigo.isEmpty() || !QFileInfo::exists(ruta)) ruta = CarpetaARC + QStringLiteral("LgALL.png");
    QPixmap imagen;
    if (!imagen.load(ruta, "PNG"))
        throw vcl::EFileError(QStringLiteral("Cannot open the picture \"%1\".").arg(ruta));
    return imagen;
}

}  // namespace

void TfVnPrincipal::CargarListaIdiomas() {
    // 8. The language list.
    const QVector<tIdiomaLista> idiomas =
        LeerListaIdiomas(platform::LeerLineas(CarpetaARC + QStringLiteral("LgAll.ini")));
    // 9. One chooser item, flag and list page per line.
    for (int i = 0; i < idiomas.size(); ++i) {
        const tIdiomaLista& idioma = idiomas.at(i);
        scgpcbIdioma->AddItem(idioma.Nombre, idioma.Codigo, i);
        ilIdiomas->Add(Bandera(idioma.Codigo));
        if (IdiomaActual == idioma.Codigo) vcl::SetTag(scgpcbIdioma, i);
        if (i > 0) CrearPestanaMejora(i);
        scpcConfigTexto->Pages(i)->SetCaption(idioma.Nombre);
    }
    // 10. The chooser's change handler fixes the language and puts the texts on the window.
    scgpcbIdioma->SetItemIndex(vcl::Tag(scgpcbIdioma));
}

void TfVnPrincipal::CrearPestanaMejora(int Indice) {
    const QString n = QString::number(Indice + 1);
    auto nombre = [&n](const char* tallo) { return QString::fromLatin1(tallo) + n; };

    // 1. The page.
    auto* pagina = new ui::TscTabSheet(scpcConfigTexto);
    pagina->setObjectName(nombre("sctsConfigTexto"));
    pagina->SetCaption(pagina->objectName());
    pagina->SetImageIndex(scgpcbIdioma->ItemImageIndex(Indice));
    vcl::SetTag(pagina, 1);
    pagina->resize(disenoPaginaLista_);

    auto colocar = [](QWidget* control, const QString& n, QWidget* plantilla) {
        control->setObjectName(n);
        control->setGeometry(plantilla->geometry());
    };
    auto sugerencias = [this](QWidget* control) {
        connect(ui::Eventos::De(control), &ui::Eventos::OnMouseDown, this,
                [this](QWidget* s, Qt::MouseButton b, QPoint) { scbNuevoMouseDown(s, b); });
        connect(ui::Eventos::De(control), &ui::Eventos::OnMouseEnter, this, &TfVnPrincipal::scbNuevoMouseEnter);
    };

    // 2. The list caption.
    auto* lista = new ui::TscLabel(pagina);
    lista->setObjectName(nombre("lConfigTextoLista"));
    lista->move(lConfigTextoLista1->pos());
    lista->SetAutoSize(true);
    // 3. The list box, 8 pixels taller than the template.
    auto* caja = new ui::TscAdvancedListBox(pagina);
    colocar(caja, nombre("scalbConfigTexto"), scalbConfigTexto1);
    caja->resize(caja->width(), scalbConfigTexto1->height() + 8);
    caja->SetItemHeight(scalbConfigTexto1->ItemHeight());
    caja->SetImages(scalbConfigTexto1->Images());
    caja->SetShowItemDetails(true);
    Anclar(caja, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge, disenoPaginaLista_);
    // 4.-5. New and Delete, 8 pixels lower than the template's, without captions.
    auto boton = [&](const char* tallo, ui::TscButton* plantilla) {
        auto* b = new ui::TscButton(pagina);
        colocar(b, nombre(tallo), plantilla);
        b->move(plantilla->x(), plantilla->y() + 8);
        b->SetImages(plantilla->Images());
        b->SetImageIndex(plantilla->ImageIndex());
        b->SetLayout(plantilla->Layout());
        b->SetTransparent(plantilla->Transparent());
        b->SetSpacing(8);
        Anclar(b, Qt::LeftEdge | Qt::BottomEdge, disenoPaginaLista_);
        sugerencias(b);
        return b;
    };
    auto* crear = boton("scbConfigTextoCrear", scbConfigTextoCrear1);
    auto* eliminar = boton("scbConfigTextoEliminar", scbConfigTextoEliminar1);
    // 6. The original-text label.
    auto* lOriginal = new ui::TscLabel(pagina);
    lOriginal->setObjectName(nombre("lConfigTextoOriginal"));
    lOriginal->move(lConfigTextoOriginal1->pos());
    lOriginal->SetAutoSize(true);
    // 7. The original-text edit, read-only.
    auto* original = new ui::TscGPEdit(pagina);
    colocar(original, nombre("scgpeConfigTextoOriginal"), scgpeConfigTextoOriginal1);
    ui::SetPopupMenu(original, pmEdicion);
    sugerencias(original);
    original->SetReadOnly(true);
    // 8. The match-case box.
    auto* mayMin = new ui::TscCheckBox(pagina);
    colocar(mayMin, nombre("sccbConfigTextoMayMin"), sccbConfigTextoMayMin1);
    mayMin->SetCustomImages(scgpicImagenes, 2, 3);
    sugerencias(mayMin);
    // 9. The replacement label.
    auto* lNueva = new ui::TscLabel(pagina);
    lNueva->setObjectName(nombre("lConfigTextoNueva"));
    lNueva->move(lConfigTextoNueva1->pos());
    lNueva->SetAutoSize(true);
    // 10. The replacement edit.
    auto* nueva = new ui::TscGPEdit(pagina);
    colocar(nueva, nombre("scgpeConfigTextoNueva"), scgpeConfigTextoNueva1);
    ui::SetPopupMenu(nueva, pmEdicion);
    sugerencias(nueva);
    nueva->SetMaxLength(scgpeConfigTextoNueva1->MaxLength());

    // The list editor's handlers: the list's click and mouse-up, New, Delete, and the
    // match-case box's click and the replacement edit's change.
    Q_UNUSED(crear);
    Q_UNUSED(eliminar);
    ConectarPestanaMejora(Indice + 1);
}
