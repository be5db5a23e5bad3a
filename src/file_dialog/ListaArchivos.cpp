/*
 * Builds the dialog's file list on a QFileSystemModel, seen through a proxy that puts a thumbnail
 * in place of a picture's icon. The proxy feeds a QListView (icon, small icon and list styles) and
 * a QTreeView (details), stacked so that only one is visible. Both views share the proxy and one
 * selection model, so selecting, reading the selection and scrolling work the same whichever view
 * is shown. SetPath changes folders: it moves the watcher, cancels queued thumbnails, sets the
 * model's root and raises PathChanged. A watcher with a 150 ms single-shot timer turns a burst of
 * disk changes into one reload, and TMiniaturas's Lista signal repaints the item whose thumbnail
 * has arrived.
 */
#include "file_dialog/ListaArchivos.h"

#include "file_dialog/IconosArchivo.h"
#include "file_dialog/Miniaturas.h"
#include "file_dialog/ReglasExplorador.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>

namespace explorador {

// ---- TModeloMiniaturas ----

TModeloMiniaturas::TModeloMiniaturas(TListaArchivos* lista, TMiniaturas* miniaturas)
    : QIdentityProxyModel(lista), lista_(lista), miniaturas_(miniaturas) {}

QVariant TModeloMiniaturas::data(const QModelIndex& indice, int rol) const {
    // The thumbnail is asked for only in column 0 of an item that is no folder, when its suffix is
    // a readable image format and thumbnails are shown. A cache miss queues the file and returns a
    // null pixmap, so the model's own icon is shown until the Lista signal repaints the item.
    if (rol == Qt::DecorationRole && indice.column() == 0 && lista_->MostrarMiniaturas()) {
        // The only source set on this proxy is the list's QFileSystemModel, so the cast holds.
        auto* fuente = static_cast<QFileSystemModel*>(sourceModel());
        const QModelIndex origen = mapToSource(indice);
        if (!fuente->isDir(origen)) {
            const QString ruta = fuente->filePath(origen);
            if (TMiniaturas::EsImagen(ruta)) {
                const QPixmap miniatura = miniaturas_->Miniatura(ruta, lista_->ThumbnailSize());
                if (!miniatura.isNull()) return QIcon(miniatura);
            }
        }
    }
    return QIdentityProxyModel::data(indice, rol);
}

Qt::ItemFlags TModeloMiniaturas::flags(const QModelIndex& indice) const {
    // Items are never renamed in place, and nothing is dragged out of the dialog.
    return QIdentityProxyModel::flags(indice) & ~(Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
}

// ---- TListaArchivos ----

namespace {

// Turns a mask into the model's name filters; an empty list means no filter at all. "*.wav;*.mp3"
// gives two filters, while "*.wav;*.*" and an empty mask both give an empty list, because an
// all-files pattern ends the loop at once.
QStringList FiltrosDeMascara(const QString& mascara) {
    QStringList filtros;
    for (const QString& patron : PatronesMascara(mascara)) {
        // "*.*" stands for every file, with or without a dot in its name.
        if (patron == QLatin1String("*.*") || patron == QLatin1String("*")) return QStringList();
        filtros << patron;
    }
    return filtros;
}

// Draws a selected item's picture as it is: the selection shows in the item's background, and
// a thumbnail keeps its true colours.
class TDelegadoSinTinte : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // Unselected items and items without a picture keep the style's default drawing.
        if (opcion->icon.isNull() || !(opcion->state & QStyle::State_Selected)) return;
        // The Normal pixmap at the decoration size also serves as the Selected one, so the style
        // has no tinted variant to draw.
        const QPixmap normal = opcion->icon.pixmap(opcion->decorationSize);
        QIcon icono;
        icono.addPixmap(normal, QIcon::Normal);
        icono.addPixmap(normal, QIcon::Selected);
        opcion->icon = icono;
    }
};

}  // namespace

TListaArchivos::TListaArchivos(QWidget* padre) : QWidget(padre) {
    // The icon provider draws from the dialog's resources, so they are made available before it is
    // created.
    IniciarRecursos();
    modelo_ = new QFileSystemModel(this);
    // The provider has no Qt parent; the destructor deletes it after the model.
    iconos_ = new TIconosArchivo;
    modelo_->setIconProvider(iconos_);
    modelo_->setReadOnly(true);
    // With AllDirs, folders are listed whatever the name filters say, so the mask never hides a
    // folder.
    modelo_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
    // Files that fail the mask are left out of the list rather than shown greyed.
    modelo_->setNameFilterDisables(false);
    miniaturas_ = new TMiniaturas(this);
    proxy_ = new TModeloMiniaturas(this, miniaturas_);
    proxy_->setSourceModel(modelo_);

    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("vistaLista"));
    detalles_ = new QTreeView;
    detalles_->setObjectName(QStringLiteral("vistaDetalles"));
    for (QAbstractItemView* vista : {static_cast<QAbstractItemView*>(lista_), static_cast<QAbstractItemView*>(detalles_)}) {
        vista->setModel(proxy_);
        vista->setSelectionMode(QAbstractItemView::SingleSelection);
        // One selection serves both views, so both select whole rows.
        vista->setSelectionBehavior(QAbstractItemView::SelectRows);
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        vista->setDragEnabled(false);
        vista->setContextMenuPolicy(Qt::NoContextMenu);
        vista->setFrameShape(QFrame::NoFrame);
        vista->setItemDelegate(new TDelegadoSinTinte(vista));
        vista->installEventFilter(this);
        vista->viewport()->installEventFilter(this);
        connect(vista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
            // Opened once the double click has been handled everywhere.
            QPersistentModelIndex p(i);
            // A persistent index is still valid after the model changes, or becomes invalid if its
            // row goes away, and AbrirIndice ignores an invalid one.
            QTimer::singleShot(0, this, [this, p] { AbrirIndice(p); });
        });
    }
    // Both views share one selection.
    QItemSelectionModel* viejo = detalles_->selectionModel();
    // setSelectionModel does not delete the replaced model, so the old one is deleted by hand once
    // the tree uses the list's model.
    detalles_->setSelectionModel(lista_->selectionModel());
    delete viejo;
    // Connecting to the list's selection model is enough: the details view now uses the same
    // object.
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TListaArchivos::Change);

    detalles_->setRootIsDecorated(false);
    detalles_->setItemsExpandable(false);
    detalles_->setUniformRowHeights(true);
    detalles_->setSortingEnabled(true);
    // Column 0 is the name, so the details start sorted by name, A to Z.
    detalles_->sortByColumn(0, Qt::AscendingOrder);
    // Size, kind and date as wide as their texts; the name takes the rest of the width, so
    // that the date column is never cut at the right edge.
    QHeaderView* cabecera = detalles_->header();
    cabecera->setStretchLastSection(false);
    cabecera->setMinimumSectionSize(60);
    cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns 1 to 3 of a QFileSystemModel are size, type and date modified.
    for (int columna = 1; columna <= 3; ++columna) cabecera->setSectionResizeMode(columna, QHeaderView::ResizeToContents);

    pila_ = new QStackedLayout(this);
    pila_->setContentsMargins(0, 0, 0, 0);
    pila_->addWidget(lista_);
    pila_->addWidget(detalles_);

    vigia_ = new QFileSystemWatcher(this);
    recarga_ = new QTimer(this);
    recarga_->setSingleShot(true);
    recarga_->setInterval(150);
    // Each directoryChanged restarts the single-shot timer, so a burst of changes gives one reload
    // 150 ms after the last one; qOverload<> picks start() without arguments.
    connect(vigia_, &QFileSystemWatcher::directoryChanged, recarga_, qOverload<>(&QTimer::start));
    connect(recarga_, &QTimer::timeout, this, &TListaArchivos::CarpetaCambiadaEnDisco);
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this](const QString& ruta) {
        // Stored as canonical paths, like carpeta_, so that Cargada can compare the two directly.
        cargadas_.insert(QFileInfo(ruta).canonicalFilePath());
    });
    connect(miniaturas_, &TMiniaturas::Lista, this, [this](const QString& ruta, int lado) {
        // A thumbnail made for another size, or one that arrives when thumbnails are no longer
        // shown, repaints nothing.
        if (!MostrarMiniaturas() || lado != ladoMiniatura_) return;
        const QModelIndex i = proxy_->mapFromSource(modelo_->index(ruta));
        if (!i.isValid()) return;
        // The view repaints only the item's new place, which is narrower than the file icon
        // for a portrait picture: the old place is repainted too, or the icon's edges stay.
        emit proxy_->dataChanged(i, i, {Qt::DecorationRole});
        lista_->viewport()->update();
    });

    AplicarEstilo();
    // The style is applied before the first folder is set, and the list starts in the home folder.
    SetPath(QDir::homePath());
}

TListaArchivos::~TListaArchivos() {
    // The views go before the models, and the model (whose reader thread asks the icon
    // provider) before the provider.
    delete lista_;
    delete detalles_;
    delete proxy_;
    delete modelo_;
    delete iconos_;
}

bool TListaArchivos::SetPath(const QString& carpeta) {
    const QFileInfo info(carpeta);
    // The folder must exist, be a folder and be executable (enterable); otherwise nothing changes.
    if (carpeta.isEmpty() || !info.isDir() || !info.isExecutable()) return false;
    // The canonical path resolves links and "..", so carpeta_, the watcher and cargadas_ all hold
    // the same form of one folder.
    QString ruta = info.canonicalFilePath();
    if (ruta.isEmpty()) return false;
    // The watcher holds the shown folder only: the old one is dropped before the new one is added.
    if (!vigia_->directories().isEmpty()) vigia_->removePaths(vigia_->directories());
    vigia_->addPath(ruta);
    // Queued thumbnails of the old folder are not made.
    miniaturas_->CancelarPendientes();
    carpeta_ = ruta;
    // setRootPath starts loading the folder; its source index is mapped into the proxy, which is
    // what both views show.
    const QModelIndex raiz = proxy_->mapFromSource(modelo_->setRootPath(ruta));
    // Clearing the selection drops a row of the old folder; if one was selected, Change is raised
    // through selectionChanged.
    lista_->selectionModel()->clear();
    lista_->setRootIndex(raiz);
    detalles_->setRootIndex(raiz);
    lista_->scrollToTop();
    detalles_->scrollToTop();
    emit PathChanged();
    return true;
}

void TListaArchivos::TreeUpdate(const QString& carpeta) {
    // The canonical form is compared, so a path spelt differently from the folder shown does not
    // reload it or raise PathChanged.
    if (QFileInfo(carpeta).canonicalFilePath() == carpeta_) return;
    SetPath(carpeta);
}

void TListaArchivos::Back() {
    QDir d(carpeta_);
    // At the file-system root cdUp fails and nothing changes; "/home/user" goes to "/home".
    if (d.cdUp()) SetPath(d.absolutePath());
}

void TListaArchivos::Refresh() {
    // The model follows the folder through its own watch; a reload here re-reads thumbnails
    // and tells the listeners, as a change on disk does.
    miniaturas_->Vaciar();
    // Column 0 of the rows under the root is marked changed, so the views ask again for
    // decorations and names.
    proxy_->dataChanged(proxy_->index(0, 0, lista_->rootIndex()),
                        proxy_->index(std::max(0, proxy_->rowCount(lista_->rootIndex()) - 1), 0, lista_->rootIndex()));
    emit PathChanged();
}

void TListaArchivos::CarpetaCambiadaEnDisco() {
    if (!QFileInfo(carpeta_).isDir()) {
        // The folder shown went away: show the nearest folder above it that still exists.
        QDir d(carpeta_);
        // Climbs while the folder is missing and cdUp succeeds; if SetPath rejects where it stops,
        // the home folder is shown.
        while (!d.exists() && d.cdUp()) {
        }
        if (!SetPath(d.absolutePath())) SetPath(QDir::homePath());
        return;
    }
    // The path is added again when the watcher no longer holds it, so that later changes keep
    // arriving.
    if (!vigia_->directories().contains(carpeta_)) vigia_->addPath(carpeta_);
    emit PathChanged();
}

void TListaArchivos::SetMask(const QString& mascara) {
    // The mask's text is kept as given for Mask(); only the model gets the split filter list.
    mascara_ = mascara;
    modelo_->setNameFilters(FiltrosDeMascara(mascara));
}

void TListaArchivos::SetViewStyle(TViewStyle estilo) {
    estilo_ = estilo;
    AplicarEstilo();
}

void TListaArchivos::SetThumbnailOptions(bool activas, int lado) {
    // Queued requests are dropped only when the setting or the size really changes; setting the
    // same options again keeps them.
    if (activas != miniaturasActivas_ || lado != ladoMiniatura_) miniaturas_->CancelarPendientes();
    miniaturasActivas_ = activas;
    ladoMiniatura_ = lado;
    AplicarEstilo();
}

void TListaArchivos::UpdateThumbnails() {
    // The cache is not emptied here; decorations for column 0 of the rows under the root are asked
    // for again, and no signal goes out for an empty folder.
    AplicarEstilo();
    const QModelIndex raiz = lista_->rootIndex();
    const int filas = proxy_->rowCount(raiz);
    if (filas > 0) emit proxy_->dataChanged(proxy_->index(0, 0, raiz), proxy_->index(filas - 1, 0, raiz), {Qt::DecorationRole});
}

void TListaArchivos::AplicarEstilo() {
    // The current item is remembered so that the view shown after the change scrolls to it.
    const QModelIndex actual = lista_->currentIndex();
    if (estilo_ == vsReport) {
        pila_->setCurrentWidget(detalles_);
        detalles_->setIconSize(QSize(16, 16));
    } else {
        pila_->setCurrentWidget(lista_);
        // One QListView serves three styles, so the settings they share are reset each time before
        // a style sets its own.
        lista_->setUniformItemSizes(false);
        lista_->setWordWrap(false);
        lista_->setSpacing(0);
        lista_->setMovement(QListView::Static);
        lista_->setResizeMode(QListView::Adjust);
        lista_->setWrapping(true);
        switch (estilo_) {
        case vsList:
            lista_->setViewMode(QListView::ListMode);
            lista_->setFlow(QListView::TopToBottom);
            lista_->setIconSize(QSize(16, 16));
            lista_->setGridSize(QSize());
            // Each column as wide as its longest name: uniform sizes would cut every name
            // to the width of the first one.
            lista_->setSpacing(1);
            break;
        case vsSmallIcon:
            lista_->setViewMode(QListView::ListMode);
            lista_->setFlow(QListView::LeftToRight);
            lista_->setIconSize(QSize(16, 16));
            // Each small-icon cell is 200 by 22 pixels, so longer names are cut to fit.
            lista_->setGridSize(QSize(200, 22));
            break;
        // Here only vsIcon remains, since vsReport takes the other branch.
        default: {
            lista_->setViewMode(QListView::IconMode);
            lista_->setFlow(QListView::LeftToRight);
            lista_->setWordWrap(true);
            lista_->setTextElideMode(Qt::ElideMiddle);
            const int lado = MostrarMiniaturas() ? ladoMiniatura_ : 32;
            lista_->setIconSize(QSize(lado, lado));
            // With thumbnails at 96, the icon is 96 and the grid cell max(96, 124) = 124 by 142;
            // without thumbnails the icon is 32 and the cell max(96, 60) = 96 by 78.
            lista_->setGridSize(QSize(std::max(96, lado + 28), lado + 46));
            break;
        }
        }
    }
    if (actual.isValid()) VistaActual()->scrollTo(actual);
    VistaActual()->viewport()->update();
}

QAbstractItemView* TListaArchivos::VistaActual() const {
    return estilo_ == vsReport ? static_cast<QAbstractItemView*>(detalles_) : static_cast<QAbstractItemView*>(lista_);
}

QModelIndex TListaArchivos::IndiceSeleccionado() const {
    // Rows are selected whole, so every column of the row is among the indexes; column 0 is the
    // one whose data is the name and whose source gives the path.
    for (const QModelIndex& i : lista_->selectionModel()->selectedIndexes())
        if (i.column() == 0) return i;
    return QModelIndex();
}

QString TListaArchivos::RutaDe(const QModelIndex& indice) const {
    return modelo_->filePath(proxy_->mapToSource(indice));
}

bool TListaArchivos::HaySeleccion() const {
    return IndiceSeleccionado().isValid();
}

QString TListaArchivos::GetSelectedFile() const {
    const QModelIndex i = IndiceSeleccionado();
    // A selected folder gives an empty string, like no selection.
    if (!i.isValid() || modelo_->isDir(proxy_->mapToSource(i))) return QString();
    return RutaDe(i);
}

QString TListaArchivos::SelectedCaption() const {
    const QModelIndex i = IndiceSeleccionado();
    return i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
}

bool TListaArchivos::Muestra(const QString& nombre) const {
    const QModelIndex raiz = lista_->rootIndex();
    // Only rows the model has loaded and not filtered out are searched, and names are compared
    // exactly, letter case included.
    for (int f = 0; f < proxy_->rowCount(raiz); ++f)
        if (proxy_->index(f, 0, raiz).data(Qt::DisplayRole).toString() == nombre) return true;
    return false;
}

bool TListaArchivos::Seleccionar(const QString& nombre) {
    const QModelIndex raiz = lista_->rootIndex();
    for (int f = 0; f < proxy_->rowCount(raiz); ++f) {
        const QModelIndex i = proxy_->index(f, 0, raiz);
        if (i.data(Qt::DisplayRole).toString() == nombre) {
            // ClearAndSelect with Rows replaces any selection with this whole row, and Change is
            // raised through selectionChanged.
            lista_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            VistaActual()->scrollTo(i);
            return true;
        }
    }
    return false;
}

void TListaArchivos::AbrirIndice(const QModelIndex& indice) {
    if (!indice.isValid()) return;
    const QModelIndex origen = proxy_->mapToSource(indice);
    // Only folders are opened; opening a file is left to listeners of DblClick or KeyPress.
    if (modelo_->isDir(origen)) SetPath(modelo_->filePath(origen));
}

bool TListaArchivos::eventFilter(QObject* objeto, QEvent* evento) {
    const bool esVista = objeto == lista_ || objeto == detalles_;
    const bool esArea = objeto == lista_->viewport() || objeto == detalles_->viewport();
    if (esVista && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // A key with Ctrl, Alt or Meta is left to the view untouched; Shift and the keypad do not
        // count.
        if (tecla->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Listeners hear Enter first; on a folder the list opens it and keeps the key, and
            // otherwise the key goes on to the view.
            emit KeyPress(13);
            const QModelIndex i = IndiceSeleccionado();
            if (i.isValid() && modelo_->isDir(proxy_->mapToSource(i))) {
                AbrirIndice(i);
                return true;
            }
            return false;
        }
        case Qt::Key_Backspace:
            Back();
            return true;
        case Qt::Key_F5:
            Refresh();
            return true;
        default:
            // Other keys are reported by the Unicode code of their first character and still go on
            // to the view.
            if (!tecla->text().isEmpty()) emit KeyPress(tecla->text().at(0).unicode());
            return false;
        }
    }
    // DblClick is raised for the left button only, while MouseUp is raised for a release of any
    // button.
    if (esArea && evento->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) emit DblClick();
    } else if (esArea && evento->type() == QEvent::MouseButtonRelease) {
        emit MouseUp();
    }
    // The base filter lets the event go on to the view.
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace explorador
