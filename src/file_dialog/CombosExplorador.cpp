/*
 * Provides the folder and file-type combo boxes of a file dialog. TComboCarpetas lists the home
 * folder with the user's standard folders, then the root, with the chain down to the shown folder,
 * each entry indented by depth. Through SetLista it follows a TListaArchivos, rebuilding on each
 * path change and sending the user's choice back. TComboFiltro turns a "caption|mask|..." filter
 * into entries whose data is the mask.
 */
#include "file_dialog/CombosExplorador.h"

#include "file_dialog/IconosArchivo.h"
#include "file_dialog/ListaArchivos.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyledItemDelegate>

namespace explorador {

namespace {

// Per-entry data: the full path, and the depth that sets the indent.
constexpr int RolRuta = Qt::UserRole + 1;
constexpr int RolNivel = Qt::UserRole + 2;

// Indents the entries of the dropped-down list by their depth.
class TSangria : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
        QStyleOptionViewItem o(opcion);
        // The indent is 4 + 14 pixels per level, so level 2 starts 32 pixels in.
        o.rect.adjust(4 + 14 * i.data(RolNivel).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(p, o, i);
    }
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(opcion, i);
        return QSize(s.width() + 4 + 14 * i.data(RolNivel).toInt(), std::max(s.height(), 22));
    }
};

// The folders from `desde` (excluded) down to `hasta` (included); empty when `hasta` is not below.
QStringList Cadena(const QString& desde, const QString& hasta) {
    QStringList cadena;
    const QString base = desde.endsWith(QLatin1Char('/')) ? desde : desde + QLatin1Char('/');
    // The trailing slash keeps "/home/u2" from counting as below "/home/u", and a folder from
    // counting as below itself. Example: from "/home/u" to "/home/u/a/b" gives "/home/u/a" and
    // "/home/u/a/b".
    if (!hasta.startsWith(base)) return cadena;
    // From the root the slash is not doubled, so "/usr/lib" gives "/usr" and "/usr/lib".
    QString ruta = desde == QLatin1String("/") ? QString() : desde;
    for (const QString& parte : hasta.mid(base.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        ruta += QLatin1Char('/') + parte;
        cadena << ruta;
    }
    return cadena;
}

}  // namespace

TComboCarpetas::TComboCarpetas(QWidget* padre) : QComboBox(padre) {
    setItemDelegate(new TSangria(this));
    setMaxVisibleItems(30);
    setIconSize(QSize(16, 16));
    // activated comes only from a choice the user makes, never from SetCarpeta's own refills.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        const QString ruta = CarpetaDe(i);
        if (!ruta.isEmpty()) emit CarpetaElegida(ruta);
    });
}

void TComboCarpetas::SetLista(TListaArchivos* lista) {
    lista_ = lista;
    connect(lista, &TListaArchivos::PathChanged, this, [this] { SetCarpeta(lista_->GetSelectedPath()); });
    connect(this, &TComboCarpetas::CarpetaElegida, lista, [this](const QString& ruta) {
        // A folder that cannot be shown leaves the list where it is; the box follows it back.
        if (!lista_->SetPath(ruta)) SetCarpeta(lista_->GetSelectedPath());
    });
    SetCarpeta(lista->GetSelectedPath());
}

void TComboCarpetas::Agregar(const QString& ruta, const QString& texto, int nivel) {
    TIconosArchivo iconos;
    addItem(iconos.icon(QFileInfo(ruta)), texto);
    setItemData(count() - 1, ruta, RolRuta);
    setItemData(count() - 1, nivel, RolNivel);
    // The tool tip carries the full path, since the entry shows only the last name.
    setItemData(count() - 1, ruta, Qt::ToolTipRole);
}

void TComboCarpetas::SetCarpeta(const QString& carpeta) {
    const QString casa = QDir::homePath();
    const QString raiz = QStringLiteral("/");
    QStringList lugares;
    for (auto tipo : {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation,
                      QStandardPaths::DownloadLocation, QStandardPaths::MusicLocation,
                      QStandardPaths::PicturesLocation, QStandardPaths::MoviesLocation}) {
        const QString lugar = QFileInfo(QStandardPaths::writableLocation(tipo)).canonicalFilePath();
        // Each standard folder counts once, by its resolved path, and only when it exists as a
        // folder and differs from the home path.
        if (!lugar.isEmpty() && lugar != casa && QFileInfo(lugar).isDir() && !lugares.contains(lugar))
            lugares << lugar;
    }
    const QString casaReal = QFileInfo(casa).canonicalFilePath();

    // No signal leaves the box while it is emptied and refilled.
    blockSignals(true);
    clear();
    Agregar(casaReal, QFileInfo(casaReal).fileName(), 0);
    const QStringList bajoCasa = Cadena(casaReal, carpeta);
    QStringList primerNivel = lugares;
    // The first folder on the way down from home joins the standard ones if it is not one of them,
    // and the rest of the way goes right under it. Example: "/home/u/Documents/cartas" puts
    // "cartas" at level 2 under Documents.
    if (!bajoCasa.isEmpty() && !primerNivel.contains(bajoCasa.first())) primerNivel << bajoCasa.first();
    for (const QString& lugar : primerNivel) {
        Agregar(lugar, QFileInfo(lugar).fileName(), 1);
        if (!bajoCasa.isEmpty() && lugar == bajoCasa.first())
            for (int n = 1; n < bajoCasa.size(); ++n) Agregar(bajoCasa[n], QFileInfo(bajoCasa[n]).fileName(), n + 1);
    }
    Agregar(raiz, raiz, 0);
    // A folder outside home is shown as its chain under the root, starting at level 1.
    if (bajoCasa.isEmpty() && carpeta != casaReal) {
        const QStringList cadena = Cadena(raiz, carpeta);
        for (int n = 0; n < cadena.size(); ++n) Agregar(cadena[n], QFileInfo(cadena[n]).fileName(), n + 1);
    }
    // The match is on the exact path text; with no match, index -1 leaves no entry selected.
    setCurrentIndex(findData(carpeta, RolRuta));
    blockSignals(false);
}

QString TComboCarpetas::CarpetaDe(int indice) const {
    // An index with no data, such as -1, gives an empty path, which the activated handler ignores.
    return itemData(indice, RolRuta).toString();
}

// ---- TComboFiltro ----

TComboFiltro::TComboFiltro(QWidget* padre) : QComboBox(padre) {
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &TComboFiltro::Change);
}

void TComboFiltro::SetFilter(const QString& filtro) {
    filtro_ = filtro;
    const QStringList campos = filtro.split(QLatin1Char('|'));
    blockSignals(true);
    clear();
    // Fields pair up as caption and mask: "Text|*.txt|All|*.*" gives two entries, and a caption
    // without a mask gets "*.*". The empty-filter test is needed because splitting "" still yields
    // one field.
    for (int i = 0; i + 1 <= campos.size() && !filtro.isEmpty(); i += 2) {
        const QString mascara = i + 1 < campos.size() ? campos[i + 1] : QStringLiteral("*.*");
        addItem(campos[i], mascara);
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
    blockSignals(false);
    // Change is sent once, after the rebuild, with the first entry current.
    emit Change();
}

QString TComboFiltro::CurrentMask() const {
    // With no entry (an empty filter), every file matches: "*.*".
    if (currentIndex() < 0) return QStringLiteral("*.*");
    return currentData().toString();
}

}  // namespace explorador
